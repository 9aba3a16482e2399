#!/usr/bin/env bash
# Sets up the machine, then configures (once) and builds incrementally.
# The build folder is build/ unless VULLO_BUILD_DIR names another; extra
# arguments go to the first configure. VULLO_BUILD_TARGET names the one
# target to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build_dir=${VULLO_BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build_dir" -j "$(nproc)" ${VULLO_BUILD_TARGET:+--target "$VULLO_BUILD_TARGET"}
