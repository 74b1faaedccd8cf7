#!/usr/bin/env bash
# Takes doc/screenshot.png: the real game window in the middle of a game
# against the computer, under a virtual X display with a window manager, at
# one and at two device pixels per pixel side by side.
# Needs the default build (cmake --preset default && cmake --build --preset default)
# and ImageMagick (import).
# Usage: tools/bildschirmfoto.sh [moves]
set -euo pipefail
cd "$(dirname "$0")/.."

# One picture of the window at device pixel ratio $1 (QT_SCALE_FACTOR) after
# $2 moves, into $3.
foto() {
    local faktor=$1 zuege=$2 ziel=$3 pid fenster hoehe i farbe
    (cd build/default/bin && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$faktor \
        exec ./fesko >/dev/null 2>&1) &
    pid=$!
    xdotool search --sync --onlyvisible --name '^Optionen$' >/dev/null
    sleep 0.5
    xdotool key Return
    sleep 1
    fenster=$(xdotool search --onlyvisible --name '^Fesko $' | head -n 1)
    # The large flowers below the meadow, 45 scene pixels apart, seen from
    # the window's top-left corner (below the menu bar), in screen pixels;
    # one move a second, the computer answers in between. A refused colour
    # only sounds a warning.
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    hoehe=$HEIGHT
    for ((i = 0; i < zuege; ++i)); do
        farbe=$(((i * 5) % 8))
        xdotool mousemove --window "$fenster" $(((228 + 45 * farbe) * faktor)) \
            $((hoehe - (510 - 469) * faktor)) click 1
        sleep 1.2
    done
    xdotool mousemove --window "$fenster" $((760 * faktor)) $((10 * faktor))
    sleep 0.5
    import -window "$fenster" "$ziel"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

if [[ "${1:-}" == "--im-x" ]]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    tmp=$(mktemp -d)
    trap 'kill $wm 2>/dev/null || true; rm -rf "$tmp"' EXIT
    # The same window at one and at two device pixels per pixel, side by side:
    # at 2 the scene is drawn anew with four times the pixels, not enlarged.
    foto 1 "$2" "$tmp/1.png"
    foto 2 "$2" "$tmp/2.png"
    convert "$tmp/1.png" -size 16x1 xc:white "$tmp/2.png" -background white -gravity north \
        +append +repage doc/screenshot.png
    exit 0
fi

mkdir -p doc
xvfb-run -a -s "-screen 0 2560x1600x24" bash "$0" --im-x "${1:-14}"
echo doc/screenshot.png
