#!/bin/bash
# The English catalogue is complete and up to date: lupdate, run on the code
# into a copy of the catalogue, changes nothing (no text of the code is
# missing, none is left over), and no entry is unfinished, obsolete or
# vanished.
# Usage: uebersetzung.sh <lupdate> <catalogue.ts> <list of source files> [lupdate options...]
set -u
lupdate=$1
katalog=$2
liste=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$katalog" "$tmp/fesko_en.ts"
if ! "$lupdate" "$@" "@$liste" -ts "$tmp/fesko_en.ts" >"$tmp/log" 2>&1; then
    cat "$tmp/log"
    echo "FEHLER: lupdate ist gescheitert"
    exit 1
fi
status=0
# lupdate warns of texts it cannot take (tr() on a variable, say).
if grep -i 'warning\|cannot' "$tmp/log"; then
    echo "FEHLER: lupdate warnt (siehe oben)"
    status=1
fi
if ! diff -u "$katalog" "$tmp/fesko_en.ts"; then
    echo "FEHLER: der Katalog passt nicht zum Code; 'cmake --build --preset default --target update_translations' bringt ihn auf den Stand"
    status=1
fi
if grep -n 'type="unfinished"\|type="obsolete"\|type="vanished"' "$katalog"; then
    echo "FEHLER: unfertige oder verwaiste Übersetzungen (siehe oben)"
    status=1
fi
count=$(grep -c '<translation>' "$katalog")
if [ "$count" -lt 100 ]; then
    echo "FEHLER: nur $count fertige Übersetzungen"
    status=1
fi
[ $status -eq 0 ] && echo "$count Übersetzungen, vollständig"
exit $status
