#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test.
# Usage: tools/test.sh [default|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

bash tools/deps.sh

# Keep the log readable: no platform chatter from the Qt and audio tests.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# Where no session bus runs, libdbus would fork a helper to start one, from
# Qt's and from SDL's threads at once; in the sanitizer build such a child can
# stay stuck on the allocator's lock, and the program with it. A bus address
# that does not exist makes both give up at once.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/fesko-test-bus}"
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
