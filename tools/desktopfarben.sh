#!/usr/bin/env bash
# Screenshots of the game under the desktop palettes players use: light (Qt's
# own), dark and high contrast, each with a larger desktop font, in German
# and English. The palette and font come from qt6ct, the way a desktop hands
# them to Qt programs. Looks at the options dialog, the game, the open menu,
# the help window, the record window and the network dialog.
# Needs the default build, Xvfb, openbox, xdotool, ImageMagick and qt6ct
# (installed here when missing). Usage: tools/desktopfarben.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel=$PWD
ziel=$(realpath -m "${1:-build/desktopfarben}")
mkdir -p "$ziel"
for paket in qt6ct xvfb openbox xdotool imagemagick; do
    dpkg -s "$paket" >/dev/null 2>&1 || DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$paket" >/dev/null
done

# One run: palette file $1 (empty: Qt's own), font size $2, name $3, locale $4.
fotos() {
    local schema=$1 groesse=$2 name=$3 sprache=$4 ordner pid fenster
    ordner=$(mktemp -d)
    mkdir -p "$ordner/config/qt6ct"
    {
        echo "[Appearance]"
        if [ -n "$schema" ]; then
            echo "color_scheme_path=$schema"
            echo "custom_palette=true"
        fi
        echo "style=Fusion"
        echo "[Fonts]"
        echo "general=\"DejaVu Sans,$groesse,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\""
    } >"$ordner/config/qt6ct/qt6ct.conf"
    (
        export XDG_CONFIG_HOME="$ordner/config" XDG_DATA_HOME="$ordner/data"
        export QT_QPA_PLATFORMTHEME=qt6ct SDL_AUDIODRIVER=dummy LANG="$sprache" LANGUAGE="${sprache%%_*}"
        openbox >/dev/null 2>&1 &
        sleep 1
        cd "$wurzel/build/default/bin"
        ./fesko >/dev/null 2>&1 &
        pid=$!
        xdotool search --sync --onlyvisible --name '^(Optionen|Options)$' >/dev/null
        sleep 1
        import -window root "$ziel/$name-1-optionen.png"
        xdotool key Return
        sleep 1.5
        fenster=$(xdotool search --onlyvisible --name '^Fesko $' | head -n 1)
        xdotool mousemove --window "$fenster" 300 469 click 1
        sleep 1.5
        import -window root "$ziel/$name-2-spiel.png"
        # The game menu's mnemonic: "Spiel" and "Game".
        if [ "${sprache%%_*}" = en ]; then xdotool key alt+g; else xdotool key alt+s; fi
        sleep 0.8
        import -window root "$ziel/$name-3-menue.png"
        xdotool key Escape F1
        sleep 1.5
        import -window root "$ziel/$name-4-hilfe.png"
        xdotool key Escape
        sleep 0.5
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    )
    rm -rf "$ordner"
}

# Inside the virtual display: the script calls itself for one run.
if [ "${FESKO_DESKTOPFARBEN_LAUF:-}" = 1 ]; then
    fotos "$2" "$3" "$4" "$5"
    exit 0
fi
for sprache in de_DE.UTF-8 en_US.UTF-8; do
    kurz=${sprache%%_*}
    for lauf in "|10|hell" "/usr/share/qt6ct/colors/darker.conf|12|dunkel" \
        "$wurzel/tools/desktopfarben/hoher-kontrast.conf|14|kontrast"; do
        IFS='|' read -r schema groesse name <<<"$lauf"
        FESKO_DESKTOPFARBEN_LAUF=1 xvfb-run -a -s '-screen 0 1280x1024x24' \
            bash "$wurzel/tools/desktopfarben.sh" "$ziel" "$schema" "$groesse" "$name-$kurz" "$sprache"
    done
done
echo "Bilder in $ziel"
