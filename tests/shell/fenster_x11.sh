#!/usr/bin/env bash
# The game's windows on a real X server, once under openbox set not to focus
# new windows and once with no window manager at all:
#  - the options dialog opens by itself when the main window first appears,
#    its frame 180, 80 right of and below the main window's, with a dialog's
#    hints (no close, minimise or maximise function);
#  - Escape there ends the program (status 0) although the meadow was clicked;
#  - the music's error box lands at + (150, 180), the about box centred over
#    the main window, at every opening;
#  - SIGTERM ends the program with status 0;
#  - on a display of 8 bits per pixel the requirements message is readable,
#    its corner at the screen's centre, and Enter ends the program;
#  - a screen shown at 200 % passes the requirements check by its real pixels.
# Usage: fenster_x11.sh <fesko program>. Exits 77 (skipped) without the tools.
set -uo pipefail
# The player's kept choices and record stay out of the test, and it out of them.
export XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_DATA_HOME="$XDG_CONFIG_HOME"

fesko="$(realpath "$1")"
# The window titles looked for are the German ones, whatever the caller's locale.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
for werkzeug in Xvfb openbox xdotool xprop xwininfo xwd; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "$werkzeug fehlt: Test übersprungen"
        exit 77
    fi
done

tmp="$(mktemp -d)"
pids=()
aufraeumen() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap aufraeumen EXIT

fehler=0
pruefe() { # name erwartet ist
    if [[ "$2" != "$3" ]]; then
        echo "FEHLER $lauf: $1: erwartet '$2', ist '$3'"
        fehler=1
    fi
}

# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$tmp/display" ]] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$tmp/display")"
display24="$DISPLAY"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
# No session bus here: without this, libdbus forks a helper to start one (from
# Qt's and SDL's threads), and in the sanitizer build that child can hang on
# the allocator's lock, taking the game with it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/kein-bus"
# In the sanitizer build: leaks of the libraries at the end, not the game's.
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cat >"$tmp/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>no</focusNew></focus>
</openbox_config>
EOF

# The start folder holds a "tune" that is no MIDI file: "Sound Nr. 1" fails.
mkdir -p "$tmp/start"
echo "keine Musik" >"$tmp/start/harm.mid"

# Top-left corner and size of a window's frame: its client area grown by the
# frame the window manager reports (none without a window manager).
rahmen() {
    local info x y b h rand l r o u
    info="$(xwininfo -id "$1")"
    x=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    b=$(awk '/Width:/{print $2}' <<<"$info")
    h=$(awk '/Height:/{print $2}' <<<"$info")
    rand="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
    IFS=, read -r l r o u <<<"${rand:-0,0,0,0}"
    echo "$((x - l)) $((y - o)) $((b + l + r)) $((h + o + u))"
}

# The frame once it has stopped moving.
ruhiger_rahmen() {
    local vorher="" jetzt
    for _ in $(seq 50); do
        jetzt="$(rahmen "$1")"
        [[ "$jetzt" == "$vorher" ]] && break
        vorher="$jetzt"
        sleep 0.2
    done
    echo "$jetzt"
}

# The window named exactly $1, waiting up to 20 seconds for it.
fenster() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# The offset of window $1's frame from the main window's frame.
abstand() {
    local a m
    read -r -a a <<<"$(ruhiger_rahmen "$1")"
    read -r -a m <<<"$(ruhiger_rahmen "$haupt")"
    echo "$((a[0] - m[0])) $((a[1] - m[1]))"
}

# Keys to a window, one by one with time for the menus between them (the
# sanitizer build is slow to open a menu).
taste() { # window keys...
    local ziel="$1"
    shift
    xdotool windowfocus --sync "$ziel" 2>/dev/null
    xdotool key --clearmodifiers --delay 500 "$@"
}

# Waits up to 20 seconds until no window named exactly $1 is visible.
weg() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return
        sleep 0.1
    done
}

# Waits up to 60 seconds for the program to end (the sanitizer build checks
# its whole heap on the way out, slowly on a busy machine); its exit status
# goes into $status ("läuft noch" when it did not end).
beendet() {
    status="läuft noch"
    for _ in $(seq 600); do
        if ! kill -0 "$spiel" 2>/dev/null; then
            wait "$spiel"
            status=$?
            return
        fi
        sleep 0.1
    done
}

starte() {
    (cd "$tmp/start" && exec "$fesko") 2>/dev/null &
    spiel=$!
    optionen="$(fenster Optionen)"
    haupt="$(timeout 5 xdotool search --name '^Fesko $' | head -n1)"
}

for lauf in openbox ohne-fenstermanager; do
    if [[ "$lauf" == openbox ]]; then
        openbox --config-file "$tmp/rc.xml" 2>/dev/null &
        wm=$!
        pids+=($wm)
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    fi

    # The dialog of the first showing, and Escape ends the program before a
    # single move, although the meadow was clicked while the dialog was open.
    starte
    pruefe "Optionen öffnet sich beim ersten Zeigen" ja "$([[ -n "$optionen" && -n "$haupt" ]] && echo ja)"
    if [[ -n "$optionen" && -n "$haupt" ]]; then
        pruefe "Optionen bei Hauptfenster + (180, 80)" "180 80" "$(abstand "$optionen")"
        read -r flags funktionen _ <<<"$(xprop -id "$optionen" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',')"
        # Functions given (flag 1); none of "all" (1), minimise (8),
        # maximise (16), close (32).
        pruefe "Motif-Hinweise des Dialogs" "1 0" "$((flags & 1)) $((funktionen & 0x39))"
        pruefe "Dialog gehört zum Hauptfenster" "$haupt" \
            "$(($(xprop -id "$optionen" WM_TRANSIENT_FOR | sed -n 's/.*# //p')))"
        if [[ "$lauf" == openbox ]]; then
            erlaubt="$(xprop -id "$optionen" _NET_WM_ALLOWED_ACTIONS)"
            pruefe "openbox bietet kein Maximieren an" "" "$(grep -o MAXIMIZE <<<"$erlaubt" | head -n1)"
        fi
        read -r hx hy _ <<<"$(rahmen "$haupt")"
        xdotool mousemove $((hx + 300)) $((hy + 520)) click 1
        taste "$optionen" Escape
    fi
    beendet
    pruefe "Escape im ersten Dialog beendet das Programm" 0 "$status"

    # Confirm the dialog, then the music's error box and the about box.
    starte
    if [[ -n "$optionen" && -n "$haupt" ]]; then
        taste "$optionen" Return
        weg Optionen
        taste "$haupt" alt+o u 1
        meldung="$(fenster Fehler)"
        pruefe "Fehlerbox der Musik erscheint" ja "$([[ -n "$meldung" ]] && echo ja)"
        if [[ -n "$meldung" ]]; then
            pruefe "Fehlerbox bei Hauptfenster + (150, 180)" "150 180" "$(abstand "$meldung")"
            taste "$meldung" Return
            weg Fehler
        fi
        read -r _ _ hb hh <<<"$(ruhiger_rahmen "$haupt")"
        for oeffnung in 1 2; do
            taste "$haupt" alt+i
            info="$(fenster 'Info über Fesko')"
            pruefe "Infobox $oeffnung über der Mitte" "$(((hb - 285) / 2)) $(((hh - 350) / 2))" \
                "$([[ -n "$info" ]] && abstand "$info")"
            [[ -n "$info" ]] && taste "$info" Return
            weg 'Info über Fesko'
        done
    fi
    kill -TERM "$spiel" 2>/dev/null
    beendet
    pruefe "SIGTERM beendet das Programm" 0 "$status"

    if [[ "$lauf" == openbox ]]; then
        kill "$wm"
        wait "$wm" 2>/dev/null
    fi
done

# A display of 8 bits per pixel, which Qt cannot paint.
lauf=8bit
Xvfb -displayfd 4 -screen 0 1024x768x8 -nolisten tcp 4>"$tmp/display8" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$tmp/display8" ]] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$tmp/display8")"
(cd "$tmp/start" && exec "$fesko") >/dev/null 2>&1 &
spiel=$!
meldung="$(fenster Fehler)"
pruefe "Anforderungsmeldung erscheint" ja "$([[ -n "$meldung" ]] && echo ja)"
if [[ -n "$meldung" ]]; then
    read -r mx my mb mh <<<"$(ruhiger_rahmen "$meldung")"
    pruefe "Ecke der Meldung in der Bildschirmmitte" "512 384" "$mx $my"
    # The picture's pixels (the last rows of the dump, 4-byte aligned rows):
    # a black box has one value, a readable one many.
    werte=$(xwd -silent -id "$meldung" | tail -c $((((mb + 3) / 4 * 4) * mh)) |
        od -An -tu1 -v | tr -s ' ' '\n' | grep . | sort -u | wc -l)
    pruefe "Meldung lesbar (Farbwerte: $werte)" ja "$( ((werte > 3)) && echo ja)"
    taste "$meldung" Return
fi
beendet
pruefe "Enter auf der Meldung beendet das Programm" 0 "$status"

# The 1280 x 1024 screen at 200 %: Qt sees 640 x 512 of its pixels, but the
# screen has enough real ones, so the game starts.
lauf=skaliert
export DISPLAY="$display24"
(cd "$tmp/start" && QT_SCALE_FACTOR=2 exec "$fesko") >/dev/null 2>&1 &
spiel=$!
optionen="$(fenster Optionen)"
pruefe "Optionen erscheinen bei Skala 2" ja "$([[ -n "$optionen" ]] && echo ja)"
pruefe "keine Anforderungsmeldung bei Skala 2" "" "$(xdotool search --onlyvisible --name '^Fehler$' 2>/dev/null)"
kill -TERM "$spiel" 2>/dev/null
beendet
pruefe "SIGTERM beendet das Programm bei Skala 2" 0 "$status"

exit $fehler
