#!/bin/bash
# A whole game played through the accessibility tree, as a screen reader
# would: a private session bus with the accessibility bus (at-spi2-core)
# switched on, an X server (Xvfb), the game, and vorlesen_atspi.py, which
# plays it by the palette's buttons and checks every announcement: a game to
# its winning score, and games with the early-end question, in German and in
# English.
# A missing piece fails the test with its name; it never passes unseen.
# Usage: vorlesen_atspi.sh <fesko>  (run inside: vorlesen_atspi.sh --innen <fesko>)
set -u
hier=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has the accessibility bindings

if [ "${1:-}" != --innen ]; then
    fesko=$1
    fehlt=()
    command -v dbus-run-session >/dev/null || fehlt+=("dbus-run-session (dbus-daemon)")
    command -v xvfb-run >/dev/null || fehlt+=("xvfb-run (xvfb)")
    [ -x /usr/libexec/at-spi-bus-launcher ] || fehlt+=("at-spi-bus-launcher (at-spi2-core)")
    "$python" -c 'import pyatspi' 2>/dev/null || fehlt+=("pyatspi (python3-pyatspi)")
    if ((${#fehlt[@]})); then
        echo "FEHLER: es fehlt ${fehlt[*]}; bash tools/deps.sh installiert es"
        exit 1
    fi
    # A session bus of its own, whatever the caller's environment names.
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    # The bus daemons' greetings are left out of the log.
    timeout -k 10 540 dbus-run-session -- \
        xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --innen "$fesko" 2>&1 |
        grep -v -E '^dbus-daemon\[|^SpiRegistry daemon|Failed to set fd limit'
    exit "${PIPESTATUS[0]}"
fi

fesko=$2
# In the sanitizer build: leaks of the libraries at the end, not the game's.
export LSAN_OPTIONS="suppressions=$hier/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Switch the accessibility bus on, as a screen reader does: the bus
# launcher is started by this call, and Qt then exposes its tree.
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null; then
    echo "FEHLER: der Accessibility-Bus (org.a11y.Bus) startet nicht"
    exit 1
fi
status=0
for lauf in ${FESKO_LAEUFE:-ganz vorzeitig ganz-en vorzeitig-en}; do
    "$python" "$hier/vorlesen_atspi.py" "$fesko" "$lauf" || status=1
done
exit $status
