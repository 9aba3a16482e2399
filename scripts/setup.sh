#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Safe to run again: it installs only what is missing.
#   bash scripts/setup.sh         everything
#   bash scripts/setup.sh --core  only what the build without the window needs (no Qt)
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    desktop-file-utils appstream dpkg-dev file
)
if [ "${1:-}" != "--core" ]; then
    packages+=(
        qt6-base-dev qt6-base-dev-tools libgl-dev
        fonts-liberation fonts-dejavu-core fontconfig
        xvfb xauth libxcb1-dev
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
