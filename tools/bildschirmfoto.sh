#!/usr/bin/env bash
# Takes doc/screenshot.png: the real game window in the middle of a game
# against the computer, under a virtual X display with a window manager.
# Needs the default build (cmake --preset default && cmake --build --preset default)
# and ImageMagick (import).
# Usage: tools/bildschirmfoto.sh [moves]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--im-x" ]]; then
    zuege=$2
    openbox >/dev/null 2>&1 &
    wm=$!
    cd build/default/bin
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ./fesko >/dev/null 2>&1 &
    pid=$!
    trap 'kill $pid $wm 2>/dev/null || true' EXIT
    xdotool search --sync --onlyvisible --name '^Optionen$' >/dev/null
    sleep 0.5
    xdotool key Return
    sleep 1
    fenster=$(xdotool search --onlyvisible --name '^Fesko $' | head -n 1)
    # The large flowers below the meadow, 45 px apart, seen from the window's
    # top-left corner (below the menu bar); one move a second, the computer
    # answers in between. A refused colour only sounds a warning.
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    hoehe=$HEIGHT
    for ((i = 0; i < zuege; ++i)); do
        farbe=$(((i * 5) % 8))
        xdotool mousemove --window "$fenster" $((228 + 45 * farbe)) $((hoehe - 510 + 469)) click 1
        sleep 1.2
    done
    xdotool mousemove --window "$fenster" 760 10
    sleep 0.5
    import -window "$fenster" "$OLDPWD/doc/screenshot.png"
    exit 0
fi

mkdir -p doc
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --im-x "${1:-14}"
echo doc/screenshot.png
