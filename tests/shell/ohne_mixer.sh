#!/usr/bin/env bash
# A game begins with "Kein Sound": the program starts without SDL2_mixer and
# FluidSynth, which are loaded only when the first sound is needed. SDL2 is
# there, for the count of audio devices at start-up.
# Usage: ohne_mixer.sh <fesko program>
set -uo pipefail
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false'
"$1" 2>/dev/null &
pid=$!
# The window is up once the options dialog waits for an answer.
sleep 2
karte="$(cat /proc/$pid/maps 2>/dev/null)"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if ! grep -q 'libQt6Widgets' <<<"$karte"; then
    echo "das Programm lief nicht"
    exit 1
fi
if ! grep -q 'libSDL2-2\.0' <<<"$karte"; then
    echo "SDL2 nicht geladen: die Audiogeräte wurden nicht gezählt"
    exit 1
fi
if grep -qE 'libSDL2_mixer|libfluidsynth' <<<"$karte"; then
    echo "SDL2_mixer oder FluidSynth schon beim Start geladen"
    exit 1
fi
