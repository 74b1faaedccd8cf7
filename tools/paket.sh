#!/usr/bin/env bash
# Builds the Debian package build/paket/fesko_<version>_amd64.deb: a plain
# optimised build without presets, tests or benchmarks, laid out as Debian
# ships games (/usr/games/fesko, /usr/share/games/fesko) and hardened with
# Debian's build flags. Further arguments go to cmake.
# Usage: tools/paket.sh [-DNAME=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=build/paket

bash tools/deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

log="build/paket.log"
mkdir -p build
if ! {
    cmake -S . -B "$ordner" -G Ninja --log-level=WARNING -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DFESKO_INSTALL_BINDIR=games -DFESKO_INSTALL_DATADIR=share/games/fesko \
        -DBUILD_TESTING=OFF "$@" &&
        cmake --build "$ordner" -j "$(nproc)" --target fesko fesko_assets fesko_icons fesko_doku &&
        (cd "$ordner" && cpack -G DEB)
} >"$log" 2>&1; then
    grep -v -E '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 80
    echo "Paketbau fehlgeschlagen: $log"
    exit 1
fi
ls "$ordner"/fesko_*_amd64.deb
