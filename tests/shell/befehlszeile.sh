#!/usr/bin/env bash
# The command line: --help and --version answer on the terminal with status 0
# and need no display (the X platform is asked for, but there is no display);
# an unknown option or a stray argument is refused with status 1 and a message.
# Usage: befehlszeile.sh <fesko program>
set -uo pipefail
# The player's kept choices and record stay out of the test, and it out of them.
export XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_DATA_HOME="$XDG_CONFIG_HOME"
fesko="$1"
fehler=0
# name, expected status, pattern the output must hold, arguments...
pruefe() {
    local name=$1 status=$2 muster=$3
    shift 3
    local ausgabe ist
    # German unless $sprache names another locale, whatever the caller's is.
    ausgabe="$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="${sprache:-C.UTF-8}" QT_QPA_PLATFORM="${plattform:-xcb}" \
        timeout 10 "$fesko" "$@" 2>&1)"
    ist=$?
    if ((ist != status)) || ! grep -qE -- "$muster" <<<"$ausgabe"; then
        echo "FEHLER $name: Status $ist (erwartet $status), Ausgabe:"
        echo "$ausgabe"
        fehler=1
    fi
}
pruefe version 0 '^Fesko [0-9]+\.[0-9]+\.[0-9]+$' --version
pruefe version-kurz 0 '^Fesko [0-9]+\.[0-9]+\.[0-9]+$' -v
pruefe hilfe 0 'Strategiespiel.*Blumenwiese' --help
pruefe hilfe-optionen 0 '--version' --help
pruefe hilfe-kurz 0 'TCP-Port 47110' -h
# Qt's own texts in German where its catalogue is installed (tools/deps.sh).
pruefe hilfe-deutsch 0 'Optionen:' --help
# Under an English locale the game's and Qt's texts are English.
sprache=en_US.UTF-8 pruefe help-english 0 'strategy game.*flower meadow' --help
sprache=en_US.UTF-8 pruefe help-options-english 0 '^Options:' --help
# Anything else starts the game, which needs a platform to get that far.
plattform=offscreen
pruefe unbekannt 1 'unbekannt|Unknown|Unbekannte' --gibtsnicht
pruefe argument 1 'unerwartetes Argument "datei.txt"' datei.txt
sprache=en_US.UTF-8 pruefe argument-english 1 'unexpected argument "datei.txt"' datei.txt
exit $fehler
