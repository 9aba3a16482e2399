#!/usr/bin/env bash
# Builds and tests with Clang in build-clang, to keep the code free of GCC-only constructs.
# Needs the Debian package clang (not part of scripts/setup.sh: the normal build uses GCC).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
    echo "clang++ missing: apt-get install clang" >&2
    exit 1
fi
VULLO_BUILD_DIR=build-clang VULLO_PRESET=clang bash scripts/build.sh
cd build-clang
ctest --output-on-failure -j "$(nproc)"
