#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and playing Fesko
# need, but only those that are missing. Run as root.
set -euo pipefail

pakete=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libfontconfig-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
    libminiupnpc-dev libnatpmp-dev
    nftables miniupnpd-nftables
    fonts-dejavu-core
    dpkg-dev file lintian desktop-file-utils appstream man-db debootstrap zstd
    xvfb xauth openbox xdotool x11-utils x11-apps inotify-tools
)
if [[ "${1:-}" == "--spielen" ]]; then
    pakete+=(qt6-qpa-plugins)
fi
# The fuzz targets (FESKO_FUZZ) are built by clang++ with libFuzzer.
if [[ "${1:-}" == "--fuzz" ]]; then
    pakete+=(clang-14 libclang-rt-14-dev)
fi

fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done

if ((${#fehlend[@]})); then
    echo "Installiere: ${fehlend[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
fi
