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
        at-spi2-core python3-pyatspi dbus-daemon xdotool
        lintian man-db
    )
fi

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
