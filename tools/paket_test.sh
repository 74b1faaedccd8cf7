#!/usr/bin/env bash
# The Debian package as a new user meets it, without installing anything on
# this machine:
#  - builds it (tools/paket.sh) and checks the package and its unpacked files
#    with lintian, desktop-file-validate, appstreamcli and man;
#  - installs it with apt-get into a fresh Debian 12 minbase root, once with
#    its recommendations: every library of the game resolves, SDL2 and
#    SDL2_mixer came with its dependencies, and the game, started by its
#    desktop entry's command under Xvfb and openbox with SDL's disk audio
#    driver, really sounds: "Sound Nr. 1" writes a non-silent tune, and an
#    accepted colour with the music off writes the effect;
#    Then two installed games play an encrypted duel on the root's loopback
#    address: the guest joins with the host's invite code, read from the
#    clipboard, and sees the host's move;
#  - and once without recommendations: the libraries again, then, with the
#    soundfont that Debian's FluidSynth depends on removed again, "Sound
#    Nr. 1" shows the error box of a tune that cannot be played (its text
#    read through AT-SPI) while the game goes on.
# The test's own tools (Xvfb, openbox, xdotool, xwd, AT-SPI) go into each root only
# after the package's dependencies have been checked, so they cannot stand in
# for a missing one.
#
# The pristine root is made by debootstrap from this machine's apt mirror and
# kept, with the downloaded packages, in /var/cache/fesko-pakettest (another
# folder with FESKO_PAKETTEST_CACHE); it is made anew when the mirror changes,
# when it is broken or older than 30 days. Each run unpacks it into fresh
# folders and mounts /proc, /dev and /tmp inside a mount and PID namespace of
# its own, so nothing stays mounted or running when the test ends.
#
# Prints nothing on success. Exits 77 (skipped) with one line of reason where
# no root can be made: not root, no debootstrap, no network, no namespace,
# mount or chroot. Run by ctest (label paket).
set -euo pipefail

# Exit status of a check that failed inside the root.
readonly FEHLGESCHLAGEN=1
# A sample of the 16-bit mixed stream counts as sound above this magnitude
# (about -36 dBFS); the disk driver writes exact zeros for silence.
readonly SCHWELLE=500

# ---------------------------------------------------------------------------
# Inside the root, under xvfb-run: plays the installed game.
# $2 variant (mit: with recommendations, ohne: without), $3 program command,
# $4 folder for the logs.
if [[ "${1:-}" == "--im-x" ]]; then
    variante=$2 programm=$3 protokoll=$4
    audio=$protokoll/audio.raw
    openbox >/dev/null 2>&1 &
    wm=$!
    pid=
    beenden() {
        [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null
        kill "$wm" 2>/dev/null || true
    }
    trap beenden EXIT
    sleep 1

    fehler=0
    fehlt() {
        echo "$*"
        fehler=1
    }
    # Samples above the threshold in the stream from byte $1 on (16-bit, as
    # the game opens the device; silence is zeros in any sample format).
    laute_werte() {
        [[ -f "$audio" ]] || {
            echo 0
            return
        }
        tail -c "+$(($1 + 1))" "$audio" | od -An -v -t d2 |
            awk -v s="$SCHWELLE" '{ for (i = 1; i <= NF; i++) if ($i > s || $i < -s) n++ }
                                  END { print n + 0 }'
    }
    groesse() { stat -c %s "$audio" 2>/dev/null || echo 0; }
    # Waits up to $2 seconds until `laute_werte $1` reaches $3.
    warte_auf_klang() {
        local ende=$((SECONDS + $2))
        while ((SECONDS <= ende)); do
            (($(laute_werte "$1") >= $3)) && return 0
            sleep 0.2
        done
        return 1
    }
    # Waits up to 5 s until the last quarter second written is silent.
    warte_auf_stille() {
        local ende=$((SECONDS + 5)) ab
        while ((SECONDS <= ende)); do
            ab=$(($(groesse) - 44100))
            (($(laute_werte $((ab > 0 ? ab : 0))) == 0)) && return 0
            sleep 0.2
        done
        return 1
    }
    fenster_da() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
    # Waits up to $2 seconds for a visible window titled $1. Asked again and
    # again: one search fails as a whole when a window vanishes during it.
    warte_auf_fenster() {
        local ende=$((SECONDS + $2))
        while ((SECONDS <= ende)); do
            fenster_da "$1" && return 0
            sleep 0.2
        done
        return 1
    }
    menue() { # Optionen > Sound an > the item with access key $1
        xdotool key alt+o
        sleep 0.3
        xdotool key u
        sleep 0.3
        xdotool key "$1"
    }

    # The desktop entry's command, its words split as the desktop does.
    read -ra befehl <<<"$programm"
    umgebung=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$audio")
    if [[ "$variante" == ohne ]]; then
        # The error box's text is read through the accessibility bus, which
        # runs before the game starts so that Qt finds it.
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null
        umgebung+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    fi
    env "${umgebung[@]}" "${befehl[@]}" >"$protokoll/ausgabe" 2>&1 &
    pid=$!
    # The options dialog opens at start; Enter takes "Übernehmen".
    if ! warte_auf_fenster '^Optionen$' 60; then
        echo "Der Optionen-Dialog erscheint nicht."
        cat "$protokoll/ausgabe"
        exit "$FEHLGESCHLAGEN"
    fi
    sleep 0.5
    xdotool key Return
    if ! warte_auf_fenster '^Fesko $' 20; then
        echo "Das Hauptfenster erscheint nicht. Sichtbare Fenster:"
        for f in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
            echo "  $f \"$(xdotool getwindowname "$f" 2>/dev/null)\""
        done
        cat "$protokoll/ausgabe"
        exit "$FEHLGESCHLAGEN"
    fi
    sleep 1
    fenster_da '^Optionen$' && fehlt "Der Optionen-Dialog schließt auf Enter nicht."

    menue 1
    if [[ "$variante" == mit ]]; then
        # A tune: at least a second of stereo samples above the threshold
        # within 15 s (FluidSynth needs a moment to load the soundfont).
        warte_auf_klang 0 15 88200 ||
            fehlt "Sound Nr. 1 schreibt keinen hörbaren Klang ($(laute_werte 0) laute Werte in $(groesse) Bytes)."
        fenster_da '^Fehler$' && fehlt "Sound Nr. 1 zeigt ein Fehlerfenster."

        # The effect of an accepted colour, heard with the music off. The
        # player's colour and the computer's are refused, with another sound
        # and no change on the screen: the flowers are tried from the left
        # until the screen changes (the move and the computer's answer).
        menue k
        warte_auf_stille || fehlt "Nach Kein Sound bleibt der Klang nicht stumm."
        eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Fesko $' 2>/dev/null | head -n 1)")"
        angenommen=0
        for ((slot = 0; slot < 8 && !angenommen; ++slot)); do
            # Eight colours in play: the palette's flowers 45 px apart from
            # x 208, at y 452 to 485 of the client area under the menu bar.
            xdotool mousemove --window "$WINDOW" $((228 + 45 * slot)) $((HEIGHT - 510 + 469))
            sleep 0.3
            xwd -root -silent >"$protokoll/vorher.xwd"
            vorher=$(groesse)
            xdotool click 1
            sleep 1.5
            xwd -root -silent >"$protokoll/nachher.xwd"
            if ! cmp -s "$protokoll/vorher.xwd" "$protokoll/nachher.xwd"; then
                angenommen=1
                # A device closed and opened again starts its file anew.
                ((vorher > $(groesse))) && vorher=0
                # The chime: a tenth of a second of samples above the threshold.
                warte_auf_klang "$vorher" 3 4410 ||
                    fehlt "Nach dem Zug erklingt kein Effekt ($(laute_werte "$vorher") laute Werte ab Byte $vorher)."
            else
                warte_auf_stille || true
            fi
        done
        ((angenommen)) || fehlt "Keine Blume der Palette wird als Zug angenommen."
        fenster_da '^Fehler$' && fehlt "Ein Fehlerfenster ist erschienen."
    else
        # No soundfont: the tune cannot be played, the error box says so
        # with the tune's full path, in the game's data folder.
        erwartet="Datei $(dpkg -L fesko | grep '/harm\.mid$')

konnte nicht gefunden werden."
        if warte_auf_fenster '^Fehler$' 15; then
            kill -0 "$pid" 2>/dev/null || fehlt "Das Spiel endet mit dem Fehlerfenster."
            text=
            for _ in $(seq 20); do
                text=$(timeout 20 python3 - Fehler 2>>"$protokoll/atspi" <<'PYTHON'
# Prints the labels of the dialog whose title is argv[1], as the
# accessibility bus shows them.
import sys
import pyatspi


def alle(objekt):
    yield objekt
    for i in range(objekt.childCount):
        kind = objekt.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


for programm in pyatspi.Registry.getDesktop(0):
    if programm is None:
        continue
    for objekt in alle(programm):
        if objekt.name == sys.argv[1] and objekt.getRole() in (pyatspi.ROLE_DIALOG,
                                                                pyatspi.ROLE_ALERT):
            for teil in alle(objekt):
                if teil.getRole() == pyatspi.ROLE_LABEL and teil.name:
                    print(teil.name)
PYTHON
                ) || true
                [[ -n "$text" ]] && break
                sleep 0.5
            done
            [[ "$text" == "$erwartet" ]] ||
                fehlt "Das Fehlerfenster sagt \"$text\" statt \"$erwartet\"."
            xdotool key Return
            sleep 1
            fenster_da '^Fehler$' && fehlt "Das Fehlerfenster schließt auf Enter nicht."
        else
            fehlt "Ohne Soundfont zeigt Sound Nr. 1 kein Fehlerfenster."
        fi
    fi

    if ! kill -0 "$pid" 2>/dev/null; then
        fehlt "Das Spiel läuft nicht mehr."
    else
        kill -TERM "$pid"
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        if kill -0 "$pid" 2>/dev/null; then
            fehlt "Das Spiel endet nicht auf SIGTERM."
        else
            status=0
            wait "$pid" || status=$?
            pid=
            ((status == 0)) || fehlt "Das Spiel endet auf SIGTERM mit Status $status."
        fi
    fi
    # Under an English locale the installed game speaks English: its catalogue
    # is built into the program, its English help text installed beside the
    # German one.
    dpkg -L fesko | grep -q '/fesko-help\.html$' || fehlt "Das Paket bringt keine englische Hilfe."
    # The game above was ended by SIGTERM in its middle, so it was kept and
    # its start would first offer to continue it; this start is about the
    # options dialog's language, from the start without a kept game.
    if ((${angenommen:-0})); then
        [[ -f "$HOME/.local/share/Fesko/Fesko/partie.fesko" ]] ||
            fehlt "Das abgebrochene Spiel wurde nicht aufbewahrt."
    fi
    rm -f "$HOME/.local/share/Fesko/Fesko/partie.fesko"
    env "${umgebung[@]}" LANG=en_US.UTF-8 "${befehl[@]}" >"$protokoll/ausgabe-englisch" 2>&1 &
    pid=$!
    if warte_auf_fenster '^Options$' 60; then
        kill -TERM "$pid"
        wait "$pid" || true
    else
        fehlt "Unter LANG=en_US.UTF-8 erscheint kein englischer Optionen-Dialog."
        cat "$protokoll/ausgabe-englisch"
        kill -KILL "$pid" 2>/dev/null
    fi
    pid=

    # Two installed games play an encrypted duel on the loopback address.
    if [[ "$variante" == mit ]]; then
        duell=$(bash /var/tmp/paket_test.sh --duell "$programm" "$protokoll/duell" 2>&1) ||
            fehlt "$duell"
    fi

    if ((fehler)); then
        echo "--- Ausgabe des Spiels:"
        cat "$protokoll/ausgabe"
    fi
    exit "$fehler"
fi

# ---------------------------------------------------------------------------
# Under a running X server and window manager: an encrypted duel between two
# games started by the command $2 (words split), each with a home folder of
# its own, on the loopback address. The host offers on a free port and copies
# its invite code; the guest types that code, with the loopback address and
# the port (the code's own addresses are this machine's, which a test does not
# call), and joins; then a move of the host's must reach the guest's screen.
# $3 folder for the logs. Prints nothing on success.
if [[ "${1:-}" == "--duell" ]]; then
    read -ra befehl <<<"$2"
    protokoll=$3
    pids=()
    beenden() {
        for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    }
    trap beenden EXIT
    scheitert() {
        echo "Netzwerkspiel: $* (Bildschirm: $protokoll/bildschirm.xwd)"
        xwd -root -silent >"$protokoll/bildschirm.xwd" 2>/dev/null || true
        for f in "$protokoll"/duell-*.log; do
            echo "--- $f:"
            cat "$f"
        done
        exit "$FEHLGESCHLAGEN"
    }
    # The visible window of process $1 titled $2, waited for up to $3 seconds.
    fenster_von() {
        local ende=$((SECONDS + $3)) w
        while ((SECONDS <= ende)); do
            w=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1) || true
            [[ -n "$w" ]] && {
                echo "$w"
                return 0
            }
            sleep 0.2
        done
        return 1
    }
    # Waits up to $3 seconds until process $1 has no visible window titled $2.
    fenster_weg() {
        local ende=$((SECONDS + $3))
        while ((SECONDS <= ende)); do
            xdotool search --all --onlyvisible --pid "$1" --name "$2" >/dev/null 2>&1 || return 0
            sleep 0.2
        done
        return 1
    }
    tasten() { # window, keys...
        xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
        sleep 0.3
        shift
        xdotool key --delay 80 "$@"
        sleep 0.3
    }
    tippe() { # window, text
        xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
        xdotool type --delay 30 "$2"
        sleep 0.3
    }
    starte() { # name; prints the process and its main window
        local heim pid w
        heim=$(mktemp -d "$protokoll/heim-$1.XXXX")
        HOME=$heim SDL_AUDIODRIVER=dummy "${befehl[@]}" >"$protokoll/duell-$1.log" 2>&1 &
        pid=$!
        pids+=("$pid")
        w=$(fenster_von "$pid" '^Optionen$' 60) && tasten "$w" Return &&
            w=$(fenster_von "$pid" '^Fesko $' 20) || w=
        echo "$pid $w"
    }
    dialog() { # process, main window; opens "Spiel → Netzwerkspiel …"
        tasten "$2" alt+s t
        fenster_von "$1" '^Netzwerkspiel$' 10
    }

    mkdir -p "$protokoll"
    read -r host hostfenster < <(starte host)
    pids+=("$host")
    [[ -n "${hostfenster:-}" ]] || scheitert "Das Hauptfenster des Gastgebers erscheint nicht."
    read -r gast gastfenster < <(starte gast)
    pids+=("$gast")
    [[ -n "${gastfenster:-}" ]] || scheitert "Das Hauptfenster des Gastes erscheint nicht."
    port=$((40000 + RANDOM % 20000))

    angebot=$(dialog "$host" "$hostfenster") || scheitert "Der Gastgeber öffnet keinen Dialog Netzwerkspiel."
    tasten "$angebot" alt+p ctrl+a
    tippe "$angebot" "$port"
    tasten "$angebot" alt+a
    sleep 1
    tasten "$angebot" alt+k
    code=$(xclip -o -selection clipboard 2>/dev/null) || true
    [[ "$code" =~ ^[0-9A-Z*~\$=-]{10,}$ ]] || scheitert "Kein Einladungscode in der Zwischenablage (\"$code\")."

    beitritt=$(dialog "$gast" "$gastfenster") || scheitert "Der Gast öffnet keinen Dialog Netzwerkspiel."
    tasten "$beitritt" ctrl+Tab alt+e
    tippe "$beitritt" "$code"
    tasten "$beitritt" alt+r
    tippe "$beitritt" 127.0.0.1
    tasten "$beitritt" alt+o ctrl+a
    tippe "$beitritt" "$port"
    tasten "$beitritt" alt+b
    fenster_weg "$gast" '^Netzwerkspiel$' 20 || scheitert "Der Gast tritt mit dem Code nicht bei."
    fenster_weg "$host" '^Netzwerkspiel$' 5 || scheitert "Der Gastgeber nimmt den Gast nicht auf."

    # The host, player 1, moves: the flowers are tried from the left until
    # the guest's window changes (the colours of the other player and the
    # one in use are refused). Both windows lie on the same spot; the guest's
    # is raised for each picture of the screen, so that it shows the guest's
    # window alone, drawn whole.
    xdotool windowmove --sync "$hostfenster" 0 0 windowmove --sync "$gastfenster" 0 0 >/dev/null 2>&1
    bild() {
        xdotool windowactivate --sync "$gastfenster" >/dev/null 2>&1 || true
        sleep 0.5
        xwd -root -silent >"$1"
    }
    eval "$(xdotool getwindowgeometry --shell "$hostfenster")"
    gesehen=0
    for ((slot = 0; slot < 8 && !gesehen; ++slot)); do
        bild "$protokoll/gast-vorher.xwd"
        xdotool windowactivate --sync "$hostfenster" >/dev/null 2>&1 || true
        xdotool mousemove --window "$hostfenster" $((228 + 45 * slot)) $((HEIGHT - 510 + 469)) click 1
        sleep 1
        bild "$protokoll/gast-nachher.xwd"
        cmp -s "$protokoll/gast-vorher.xwd" "$protokoll/gast-nachher.xwd" || gesehen=1
    done
    ((gesehen)) || scheitert "Kein Zug des Gastgebers erscheint beim Gast."
    for p in "$host" "$gast"; do
        kill -0 "$p" 2>/dev/null || scheitert "Ein Spiel endete während des Netzwerkspiels."
    done
    exit 0
fi

# ---------------------------------------------------------------------------
# Inside the root (chroot): starts the game as its desktop entry says, from a
# folder without data, under a virtual X display. $2 variant.
if [[ "${1:-}" == "--in-wurzel" ]]; then
    mapfile -t eintraege < <(dpkg -L fesko | grep '^/usr/share/applications/.*\.desktop$')
    if ((${#eintraege[@]} != 1)); then
        echo "Das Paket bringt nicht genau einen Desktop-Eintrag: ${eintraege[*]}"
        exit "$FEHLGESCHLAGEN"
    fi
    # The field codes (%f, %u, ...) stand for files; the game takes none.
    programm=$(sed -n 's/^Exec=//p' "${eintraege[0]}" | sed 's/ *%[a-zA-Z]//g')
    protokoll=/var/tmp/pakettest
    mkdir -p "$protokoll" /tmp/xdg
    chmod 700 /tmp/xdg
    export XDG_RUNTIME_DIR=/tmp/xdg
    heim=$(mktemp -d)
    cd "$heim"
    sitzung=()
    [[ "$2" == ohne ]] && sitzung=(dbus-run-session --)
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${sitzung[@]}" \
        bash /var/tmp/paket_test.sh --im-x "$2" "$programm" "$protokoll"
fi

# ---------------------------------------------------------------------------
# On this machine.
selbst=$(realpath "$0")
cd "$(dirname "$selbst")/.."
ueberspringen() {
    echo "Pakettest übersprungen: $*"
    exit 77
}
fehlschlag() {
    echo "Pakettest: $*"
    exit "$FEHLGESCHLAGEN"
}

(($(id -u) == 0)) || ueberspringen "eine Wurzel mit debootstrap, chroot und mount braucht root."

# A configure that finds neither GoogleTest nor Google Benchmark builds the
# game (tools/paket.sh also installs the build tools and debootstrap).
bash tools/paket.sh -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
pakete=("$PWD"/build/paket/fesko_*_amd64.deb)
((${#pakete[@]} == 1)) || fehlschlag "nicht genau ein Paket in build/paket: ${pakete[*]}"
paket=${pakete[0]}
command -v debootstrap >/dev/null || ueberspringen "debootstrap fehlt."

arbeit=$(mktemp -d /var/tmp/fesko-pakettest.XXXXXX)
# Nothing is mounted outside the namespaces; --one-file-system all the same,
# so a mount left by mistake is never emptied. FESKO_PAKETTEST_BEHALTEN=1
# keeps the roots and logs for a look.
if [[ -n "${FESKO_PAKETTEST_BEHALTEN:-}" ]]; then
    trap 'echo "Pakettest: Wurzeln und Protokolle in $arbeit" >&2' EXIT
else
    trap 'rm -rf --one-file-system "$arbeit"' EXIT
fi

# -- The package and its files, checked by Debian's tools. --
if ! lintian --fail-on error,warning "$paket" >"$arbeit/lintian" 2>&1; then
    cat "$arbeit/lintian"
    fehlschlag "lintian beanstandet das Paket."
fi
# The router's libraries, which the program links, are read from it by
# dpkg-shlibdeps: the package depends on them without a word of ours.
abhaengig=$(dpkg-deb -f "$paket" Depends)
for bibliothek in libminiupnpc17 libnatpmp1; do
    grep -q "\b$bibliothek\b" <<<"$abhaengig" ||
        fehlschlag "Das Paket hängt nicht von $bibliothek ab: $abhaengig"
done
inhalt=$arbeit/inhalt
dpkg-deb -x "$paket" "$inhalt"
for eintrag in "$inhalt"/usr/share/applications/*.desktop; do
    desktop-file-validate "$eintrag" || fehlschlag "desktop-file-validate beanstandet $(basename "$eintrag")."
done
for meta in "$inhalt"/usr/share/metainfo/*.xml; do
    appstreamcli validate --no-net --pedantic "$meta" >"$arbeit/appstream" 2>&1 || {
        cat "$arbeit/appstream"
        fehlschlag "appstreamcli beanstandet $(basename "$meta")."
    }
done
for s in 16 22 24 32 48 64 128 256; do
    file "$inhalt/usr/share/icons/hicolor/${s}x${s}/apps/fesko.png" | grep -q "PNG image data, $s x $s," ||
        fehlschlag "Das Symbol ${s}x${s} fehlt oder hat die falsche Größe."
done
warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$inhalt/usr/share/man/man6/fesko.6.gz" 2>&1 >/dev/null) ||
    fehlschlag "man kann die Handbuchseite nicht setzen: $warnungen"
[[ -z "$warnungen" ]] || fehlschlag "Die Handbuchseite setzt sich mit Warnungen: $warnungen"

# -- The pristine root, from the mirror this machine uses. --
# Every "URI suite components" of bookworm, from deb822 and one-line sources.
quellen=$(
    {
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f "$f" ]] || continue
            awk 'function aus() { if (typ ~ /(^| )deb( |$)/) { n = split(suites, s, " ")
                                   for (i = 1; i <= n; i++) print uris "\t" s[i] "\t" comps }
                                 typ = uris = suites = comps = "" }
                 /^[ \t]*$/ { aus(); next }
                 /^#/ { next }
                 { wert = $0; sub(/^[^:]*:[ \t]*/, "", wert) }
                 /^Types:/ { typ = wert } /^URIs:/ { uris = wert }
                 /^Suites:/ { suites = wert } /^Components:/ { comps = wert }
                 END { aus() }' "$f"
        done
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            if [[ -f "$f" ]]; then cat "$f"; fi
        done | sed -e 's/#.*//' -e 's/\[[^]]*\]//' |
            awk '$1 == "deb" { c = $4; for (i = 5; i <= NF; i++) c = c " " $i; print $2 "\t" $3 "\t" c }'
    } | awk -F '\t' '$2 ~ /^bookworm/ { sub(/\/$/, "", $1); print $1 "\t" $2 "\t" $3 }' | sort -u
)
spiegel=$(awk -F '\t' '$2 == "bookworm" { print $1; exit }' <<<"$quellen")
[[ -n "$spiegel" ]] || ueberspringen "kein Debian-12-Spiegel (bookworm) in /etc/apt/sources.list*."
# The root's sources: the same suites (bookworm, -updates, -security).
sources_list=$(awk -F '\t' '{ print "deb " $1 " " $2 " " $3 }' <<<"$quellen")
# The key names what the root is made of; a new way of making it changes it too.
schluessel=$(printf 'minbase 2\n%s\n' "$sources_list" | sha256sum | cut -d' ' -f1)

cache=${FESKO_PAKETTEST_CACHE:-/var/cache/fesko-pakettest}
mkdir -p "$cache/archiv/partial"
# One package test on this machine at a time in the cache: its root and the
# downloaded packages, which every root shares.
exec 9>"$cache/sperre"
flock 9

# Runs a command as root of the tree $1, in namespaces of its own, with a
# clean environment; the shared package cache is apt's archive there. The
# namespace's first process stays a shell that waits for the command: Xvfb
# does not report that it is ready to a parent with PID 1. Everything in the
# namespace is killed after `frist` seconds at the latest.
frist=900
in_wurzel() {
    local wurzel=$1
    shift
    cp /etc/resolv.conf "$wurzel/etc/resolv.conf" 2>/dev/null || true
    timeout --signal=KILL "$frist" unshare --mount --pid --fork --kill-child -- bash -c '
        set -e
        w=$1 archiv=$2
        shift 2
        mount -t proc proc "$w/proc"
        mount --rbind /dev "$w/dev"
        mount -t tmpfs tmpfs "$w/tmp"
        mount --bind "$archiv" "$w/var/cache/apt/archives"
        status=0
        chroot "$w" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@" || status=$?
        exit "$status"' _ "$wurzel" "$cache/archiv" "$@"
}
apt_in() { # wurzel apt-get arguments...
    local wurzel=$1
    shift
    in_wurzel "$wurzel" apt-get -q -y -o DPkg::Options::=--force-unsafe-io "$@"
}

vorlage=$cache/wurzel.tar.zst
if [[ "$(cat "$cache/schluessel" 2>/dev/null)" != "$schluessel" ]] ||
    [[ -n "$(find "$vorlage" -mtime +30 2>/dev/null)" ]] || ! zstd -q -t "$vorlage" 2>/dev/null; then
    rm -f "$vorlage" "$cache/schluessel"
    bau=$arbeit/bau
    mkdir "$bau"
    if ! debootstrap --variant=minbase --cache-dir="$cache/archiv" bookworm "$bau" "$spiegel" \
        >"$cache/debootstrap.log" 2>&1; then
        if grep -qiE 'resolve|connect|fetch|download|Release' "$cache/debootstrap.log"; then
            ueberspringen "debootstrap erreicht $spiegel nicht (Netz?), siehe $cache/debootstrap.log."
        fi
        ueberspringen "debootstrap kann die Wurzel nicht anlegen, siehe $cache/debootstrap.log."
    fi
    printf '%s\n' "$sources_list" >"$bau/etc/apt/sources.list"
    # Services that packages would start stay off in the root.
    printf '#!/bin/sh\nexit 101\n' >"$bau/usr/sbin/policy-rc.d"
    chmod 755 "$bau/usr/sbin/policy-rc.d"
    in_wurzel "$bau" /bin/true 2>"$arbeit/chroot" ||
        ueberspringen "Namensraum, mount oder chroot verweigert: $(head -n 1 "$arbeit/chroot")"
    # man-db's index is rebuilt after every install otherwise, the slowest
    # step of all; nothing here reads it.
    in_wurzel "$bau" sh -c 'echo "man-db man-db/auto-update boolean false" | debconf-set-selections'
    apt_in "$bau" update >"$arbeit/apt-update" 2>&1 || {
        cat "$arbeit/apt-update"
        fehlschlag "apt-get update in der neuen Wurzel schlägt fehl."
    }
    tar -C "$bau" --numeric-owner -cf - . | zstd -q -T0 -3 -o "$vorlage.neu"
    mv "$vorlage.neu" "$vorlage"
    echo "$schluessel" >"$cache/schluessel"
    rm -rf --one-file-system "$bau"
fi

# -- Two fresh copies: with and without the package's recommendations. --
for variante in mit ohne; do
    wurzel=$arbeit/$variante
    mkdir "$wurzel"
    zstd -q -d -c "$vorlage" | tar -C "$wurzel" --numeric-owner -xf -
    cp "$paket" "$wurzel/root/"
    cp "$selbst" "$wurzel/var/tmp/paket_test.sh"
done
in_wurzel "$arbeit/mit" /bin/true 2>"$arbeit/chroot" ||
    ueberspringen "Namensraum, mount oder chroot verweigert: $(head -n 1 "$arbeit/chroot")"
# Fresh package lists, once, for both copies; without the network the lists
# of the cache serve, and only a missing download skips the test.
netz=1
apt_in "$arbeit/mit" update >"$arbeit/apt-update" 2>&1 || netz=0
rm -rf "$arbeit/ohne/var/lib/apt/lists"
cp -a "$arbeit/mit/var/lib/apt/lists" "$arbeit/ohne/var/lib/apt/lists"

deb=/root/$(basename "$paket")
installiere() { # wurzel log apt-get-arguments...
    local wurzel=$1 log=$2
    shift 2
    if ! apt_in "$wurzel" install "$@" >"$log" 2>&1; then
        if ((!netz)) && grep -qE '^(E|W): (Failed to fetch|Unable to fetch)' "$log"; then
            ueberspringen "apt-get erreicht den Spiegel nicht (Netz?), siehe $log."
        fi
        cat "$log"
        fehlschlag "apt-get install $* schlägt in der Wurzel fehl."
    fi
}
# Every library of the game resolves, and SDL2, SDL2_mixer and the router's
# libraries are there through the package's own dependencies. A finding here still lets the game
# be played, so the log shows what it costs the player.
befunde=()
pruefe_bibliotheken() { # wurzel variant
    local ldd bibliotheken
    ldd=$(in_wurzel "$1" ldd /usr/games/fesko 2>&1) || fehlschlag "ldd /usr/games/fesko ($2): $ldd"
    if grep -q 'not found' <<<"$ldd"; then
        befunde+=("Bibliotheken des Spiels fehlen in der Wurzel ($2): $(grep 'not found' <<<"$ldd" | tr -s ' \t\n' ' ')")
    fi
    # The duel's encryption: Qt's TLS backend, a plugin loaded at run time.
    in_wurzel "$1" sh -c 'ls /usr/lib/*/qt6/plugins/tls/libqopensslbackend.so' >/dev/null 2>&1 ||
        befunde+=("Qts TLS-Modul (libqopensslbackend.so) kommt nicht mit den Abhängigkeiten des Pakets ($2).")
    bibliotheken=$(in_wurzel "$1" ldconfig -p)
    for bibliothek in libSDL2-2.0.so.0 libSDL2_mixer-2.0.so.0 libminiupnpc.so.17 libnatpmp.so.1; do
        grep -q "^[[:space:]]*$bibliothek " <<<"$bibliotheken" ||
            befunde+=("$bibliothek kommt nicht mit den Abhängigkeiten des Pakets ($2).")
    done
}

installiere "$arbeit/mit" "$arbeit/apt-mit" "$deb"
pruefe_bibliotheken "$arbeit/mit" "mit Empfehlungen"
installiere "$arbeit/ohne" "$arbeit/apt-ohne" --no-install-recommends "$deb"
pruefe_bibliotheken "$arbeit/ohne" "ohne Empfehlungen"
# Only now the test's own tools; the error box is read through the
# accessibility bus (AT-SPI).
werkzeuge=(xvfb xauth openbox xdotool x11-apps)
# xclip reads the invite code of the duel from the clipboard.
installiere "$arbeit/mit" "$arbeit/apt-werkzeuge" --no-install-recommends "${werkzeuge[@]}" xclip
installiere "$arbeit/ohne" "$arbeit/apt-werkzeuge" --no-install-recommends "${werkzeuge[@]}" \
    dbus at-spi2-core python3-pyatspi
# Debian's FluidSynth, which SDL2_mixer brings, depends on a General MIDI
# soundfont itself, so one comes even without recommendations. For the game
# to meet a machine without any, the soundfont packages leave that root
# again, whatever depends on them (apt is not used there after this).
soundfonts=$(in_wurzel "$arbeit/ohne" sh -c 'dpkg -S /usr/share/sounds/sf2 /usr/share/sounds/sf3 2>/dev/null || true' |
    sed 's/:.*//' | tr ',' '\n' | tr -d ' ' | sort -u)
if [[ -n "$soundfonts" ]]; then
    # shellcheck disable=SC2086 # one word per package
    in_wurzel "$arbeit/ohne" dpkg --purge --force-depends $soundfonts >"$arbeit/dpkg-soundfont" 2>&1 || {
        cat "$arbeit/dpkg-soundfont"
        fehlschlag "Die Soundfonts lassen sich aus der Wurzel ohne Empfehlungen nicht entfernen."
    }
fi
if compgen -G "$arbeit/ohne/usr/share/sounds/sf[23]/*" >/dev/null; then
    fehlschlag "In der Wurzel ohne Empfehlungen bleibt ein Soundfont: $(ls "$arbeit"/ohne/usr/share/sounds/sf[23])."
fi
# Packages the mirror no longer has leave the shared cache.
apt_in "$arbeit/mit" autoclean >/dev/null 2>&1 || true
flock -u 9

# Playing takes well under a minute; a game that hangs fails in three.
frist=180
for variante in mit ohne; do
    if ! in_wurzel "$arbeit/$variante" /bin/bash /var/tmp/paket_test.sh --in-wurzel "$variante" \
        >"$arbeit/spiel-$variante" 2>&1; then
        befunde+=("Das installierte Spiel besteht die Probe $variante Empfehlungen nicht:
$(cat "$arbeit/spiel-$variante")")
    fi
done
if ((${#befunde[@]})); then
    printf 'Pakettest: %s\n' "${befunde[@]}"
    exit "$FEHLGESCHLAGEN"
fi
