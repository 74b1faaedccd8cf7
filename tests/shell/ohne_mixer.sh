#!/usr/bin/env bash
# A game begins with "Kein Sound", and the start carries nothing it does not
# need: the audio devices are counted by the helper program, so neither SDL2
# nor the sound-server libraries come into the game, SDL2_mixer and
# FluidSynth are loaded only when the first sound is needed, and no
# image-format plugin is asked for a picture. (Qt Network is linked: the duel's
# sockets are Qt's own, and its libraries come with every start.)
# Usage: ohne_mixer.sh <fesko program>
set -uo pipefail
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false'
protokoll="$(mktemp)"
trap 'rm -f "$protokoll"' EXIT
# The loader reports every library it loads and unloads.
LD_DEBUG=files LD_DEBUG_OUTPUT="$protokoll" "$1" 2>/dev/null &
pid=$!
# The window is up once the options dialog waits for an answer.
sleep 2
karte="$(cat /proc/$pid/maps 2>/dev/null)"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
# One log for each process: the game's and the helper's.
spiel="$(cat "$protokoll.$pid" 2>/dev/null)"
helfer="$(for f in "$protokoll".*; do
    [[ "$f" == "$protokoll.$pid" ]] || cat "$f"
done 2>/dev/null)"
rm -f "$protokoll".*
if ! grep -q 'libQt6Widgets' <<<"$karte" || ! grep -q 'file=libQt6Widgets' <<<"$spiel"; then
    echo "das Programm lief nicht"
    exit 1
fi
if ! grep -q 'initialize program: .*/fesko-audiogeraete$' <<<"$helfer" ||
    ! grep -q 'file=libSDL2-2\.0\.so\.0 .*dynamically loaded' <<<"$helfer"; then
    echo "die Audiogeräte wurden nicht vom Hilfsprogramm gezählt"
    exit 1
fi
if grep -qE 'file=.*(libSDL2|libpulse)' <<<"$spiel" || grep -qE 'libSDL2|libpulse' <<<"$karte"; then
    echo "SDL2 oder die Sound-Server-Bibliotheken im Spiel geladen"
    exit 1
fi
if grep -qE 'libSDL2_mixer|libfluidsynth' <<<"$karte"; then
    echo "SDL2_mixer oder FluidSynth schon beim Start geladen"
    exit 1
fi
if grep -q 'imageformats/' <<<"$karte"; then
    echo "Bildformat-Erweiterungen beim Start geladen"
    exit 1
fi
