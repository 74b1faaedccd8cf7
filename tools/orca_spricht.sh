#!/usr/bin/env bash
# Lets the screen reader Orca listen to a game that the screen reader test
# (tests/shell/vorlesen_atspi.py) plays with a pause after each move, and
# counts how many of the sentences announced Orca spoke (from its debug log;
# its speech output is switched off, so nothing is heard). Not part of the
# test run: Orca is a large package. Installs orca when it is missing.
# Needs the default build. Usage: tools/orca_spricht.sh [pause in seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel=$PWD
pause=${1:-1.5}
dpkg -s orca >/dev/null 2>&1 ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends orca >/dev/null

if [ "${2:-}" != --innen ]; then
    ordner=$(mktemp -d)
    trap 'rm -rf "$ordner"' EXIT
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    mkdir -p "$ordner/laufzeit" "$ordner/heim" && chmod 700 "$ordner/laufzeit"
    XDG_RUNTIME_DIR="$ordner/laufzeit" HOME="$ordner/heim" ORDNER="$ordner" \
        timeout -k 10 900 dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' \
        bash "$0" "$pause" --innen 2>&1 | grep -v -E '^dbus-daemon\[|^SpiRegistry daemon' || true
    gesagt=0
    gesamt=0
    while IFS= read -r satz; do
        gesamt=$((gesamt + 1))
        if grep -qF "SPEECH OUTPUT: 'notification $satz'" "$ordner/orca.log"; then
            gesagt=$((gesagt + 1))
        else
            echo "nicht gesprochen: $satz"
        fi
    done <"$ordner/ansagen.txt"
    echo "Orca sprach $gesagt von $gesamt Ansagen."
    exit 0
fi

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
orca --debug-file="$ORDNER/orca.log" --disable speech >/dev/null 2>&1 &
orca=$!
sleep 4
FESKO_PAUSE="$pause" FESKO_ANSAGEN_DATEI="$ORDNER/ansagen.txt" \
    /usr/bin/python3 "$wurzel/tests/shell/vorlesen_atspi.py" "$wurzel/build/default/bin/fesko" ganz
sleep 3
kill "$orca"
