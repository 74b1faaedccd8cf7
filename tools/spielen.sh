#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it from the
# folder where its tunes, sounds and help text lie.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh --spielen
cmake --preset release --log-level=WARNING -Wno-dev >/dev/null
log="build/release-build.log"
if ! cmake --build --preset release -j "$(nproc)" --target fesko fesko_assets >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "Build fehlgeschlagen: $log"
    exit 1
fi
cd build/release/bin
exec ./fesko
