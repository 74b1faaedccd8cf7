#!/usr/bin/env bash
# A game begins with "Kein Sound", and a silent game keeps the machine quiet:
# once the audio devices are counted (on a thread of the game's own), SDL's
# audio subsystem is stopped again, so no thread of SDL's watches for devices
# and no thread of the game's wakes up while it waits for the player. The
# start carries nothing it does not need: no image-format plugin is asked for
# a picture. The real audio driver is used (on a machine without a sound card
# SDL's ALSA driver still starts its device-watching thread).
# Usage: leerlauf.sh <fesko program>
set -uo pipefail
# The player's kept choices and record stay out of the test, and it out of them.
export XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_DATA_HOME="$XDG_CONFIG_HOME"
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'
unset SDL_AUDIODRIVER
"$1" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
# The window is up and the count is in long before: it takes well under a
# second even when a sound server is asked.
sleep 3
karte="$(cat /proc/$pid/maps 2>/dev/null)"
if ! grep -q 'libQt6Widgets' <<<"$karte"; then
    echo "das Programm lief nicht"
    exit 1
fi
# Voluntary context switches of every thread: each is one wake-up.
weckrufe() {
    local summe=0 n
    for f in /proc/$pid/task/*/status; do
        n=$(awk '/^voluntary_ctxt_switches/{print $2}' "$f" 2>/dev/null)
        summe=$((summe + ${n:-0}))
    done
    echo "$summe"
}
vorher=$(weckrufe)
sleep 3
nachher=$(weckrufe)
faeden="$(cat /proc/$pid/task/*/comm 2>/dev/null | sort | tr '\n' ' ')"
fehler=0
if grep -q 'SDL' <<<"$faeden"; then
    echo "ein Faden von SDL läuft ohne Ton: $faeden"
    fehler=1
fi
# A wake-up or two may come from the system (a signal, the page cache); a
# watching thread wakes up many times a second.
if ((nachher - vorher > 2)); then
    echo "$((nachher - vorher)) Weckrufe in 3 s Leerlauf (Fäden: $faeden)"
    fehler=1
fi
if grep -q 'imageformats/' <<<"$karte"; then
    echo "Bildformat-Erweiterungen beim Start geladen"
    fehler=1
fi
exit $fehler
