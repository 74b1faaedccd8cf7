#!/usr/bin/env bash
# A game begins with "Kein Sound", and the start carries nothing it does not
# need: SDL2 is loaded only to count the audio devices and unloaded again,
# SDL2_mixer and FluidSynth are loaded only when the first sound is needed,
# no image-format plugin is asked for a picture, and no network library is
# loaded for a duel that has not been asked for.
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
geladen="$(cat "$protokoll".* 2>/dev/null)"
rm -f "$protokoll".*
if ! grep -q 'libQt6Widgets' <<<"$karte"; then
    echo "das Programm lief nicht"
    exit 1
fi
if ! grep -q 'file=libSDL2-2\.0\.so\.0 .*dynamically loaded' <<<"$geladen"; then
    echo "SDL2 nie geladen: die Audiogeräte wurden nicht gezählt"
    exit 1
fi
if grep -q 'libSDL2-2\.0' <<<"$karte"; then
    echo "SDL2 nach dem Zählen der Audiogeräte noch geladen"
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
if grep -qE 'libQt6Network|libkrb5|libgssapi|libproxy' <<<"$karte"; then
    echo "Netzwerkbibliotheken beim Start geladen"
    exit 1
fi
