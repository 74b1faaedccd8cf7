#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test.
# Usage: tools/test.sh [default|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

bash tools/deps.sh

# Keep the log readable: no platform chatter from the Qt and audio tests.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/fesko-xdg}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cmake --preset "$preset" --log-level=WARNING -Wno-dev >/dev/null
# The build log is shown only when the build fails (warnings are errors).
log="build/$preset-build.log"
if ! cmake --build --preset "$preset" -j "$(nproc)" >"$log" 2>&1; then
    grep -v -E '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 80
    echo "Build fehlgeschlagen: $log"
    exit 1
fi
ctest --preset "$preset" -j "$(nproc)"
