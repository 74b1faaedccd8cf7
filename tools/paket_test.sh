#!/usr/bin/env bash
# Builds the Debian package without GoogleTest and Google Benchmark, installs
# it on this machine, checks it with Debian's tools (desktop-file-validate,
# appstreamcli, lintian), runs its helper program, starts the installed game
# from another folder under a virtual X display with a window manager and the
# dummy audio driver, picks "Sound Nr. 1" and ends it with SIGTERM. The
# package is removed at the end.
# Needs root; run by ctest (label paket).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--im-x" ]]; then
    # Inside xvfb-run: play the installed game. $2 program, $3 data folder,
    # $4 folder for the logs.
    programm=$2 daten=$3 protokoll=$4
    openbox >/dev/null 2>&1 &
    wm=$!
    # Every file the game opens in its data folder is noted.
    inotifywait -m -q -e open --format '%f' "$daten" >"$protokoll/geoeffnet" &
    iw=$!
    trap 'kill $wm $iw 2>/dev/null || true' EXIT
    sleep 1
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$programm" >"$protokoll/ausgabe" 2>&1 &
    pid=$!
    # The options dialog opens at start; Enter takes its default "OK".
    if ! xdotool search --sync --onlyvisible --name '^Optionen$' >/dev/null 2>&1; then
        echo "Der Optionen-Dialog erscheint nicht."
        exit 1
    fi
    sleep 0.5
    # The installed helper program counted the devices: neither SDL2 nor
    # libpulse (which stays once loaded) is in the game before the first sound.
    selbst_gezaehlt=0
    grep -qE 'libSDL2|libpulse' "/proc/$pid/maps" && selbst_gezaehlt=1
    xdotool key Return
    sleep 1
    # Optionen > Sound an > Sound Nr. 1
    xdotool key alt+o
    sleep 0.3
    xdotool key u
    sleep 0.3
    xdotool key 1
    for _ in $(seq 50); do
        grep -qx harm.mid "$protokoll/geoeffnet" && break
        sleep 0.2
    done
    sleep 1
    fehler=0
    if ((selbst_gezaehlt)); then
        echo "Das Spiel hat die Audiogeräte selbst gezählt, nicht das installierte Hilfsprogramm."
        fehler=1
    fi
    if ! grep -qx harm.mid "$protokoll/geoeffnet"; then
        echo "Die Melodie $daten/harm.mid wurde nicht geöffnet."
        fehler=1
    fi
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null 2>&1; then
        echo "Beim Abspielen erscheint ein Fehlerfenster."
        fehler=1
    fi
    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "Das Spiel endet nicht auf SIGTERM."
        kill -KILL "$pid"
        wait "$pid" || true
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "Das Spiel endet auf SIGTERM mit Status $status."
        fehler=1
    fi
    if ((fehler)); then
        cat "$protokoll/ausgabe"
    fi
    exit "$fehler"
fi

if (($(id -u) != 0)); then
    echo "Der Pakettest installiert ein Paket und braucht root."
    exit 77
fi

# A configure that finds neither GoogleTest nor Google Benchmark builds the game.
bash tools/paket.sh -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
paket=$(ls "$PWD"/build/paket/fesko_*_amd64.deb)

protokoll=$(mktemp -d)
# One package test on this machine at a time: they share the installed package.
exec 9>/tmp/fesko-pakettest.lock
flock 9
trap 'dpkg --purge fesko >/dev/null 2>&1 || true; rm -rf "$protokoll"' EXIT

if ! lintian --fail-on error,warning "$paket" >"$protokoll/lintian" 2>&1; then
    cat "$protokoll/lintian"
    echo "lintian beanstandet das Paket."
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$paket" >"$protokoll/apt" 2>&1; then
    cat "$protokoll/apt"
    exit 1
fi

desktop-file-validate /usr/share/applications/org.example.fesko.desktop
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.example.fesko.metainfo.xml \
    >"$protokoll/appstream" 2>&1 || {
    cat "$protokoll/appstream"
    exit 1
}
for s in 16 22 24 32 48 64 128 256; do
    if ! file "/usr/share/icons/hicolor/${s}x${s}/apps/fesko.png" | grep -q "PNG image data, $s x $s,"; then
        echo "Das Symbol ${s}x${s} fehlt oder hat die falsche Größe."
        exit 1
    fi
done
helfer=/usr/lib/games/fesko/fesko-audiogeraete
if [[ "$(SDL_AUDIODRIVER=dummy "$helfer")" != 1 ]]; then
    echo "Das Hilfsprogramm $helfer zählt mit dem Dummy-Treiber nicht ein Audiogerät."
    exit 1
fi
man -l /usr/share/man/man6/fesko.6.gz >/dev/null 2>&1 || zcat /usr/share/man/man6/fesko.6.gz >/dev/null

# Started from the menu: the desktop entry's command, in a folder without data.
programm=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.fesko.desktop)
heim=$(mktemp -d)
(cd "$heim" && xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$OLDPWD/tools/paket_test.sh" --im-x "$programm" /usr/share/games/fesko "$protokoll")
rmdir "$heim"
