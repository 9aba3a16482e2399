#!/usr/bin/env bash
# Sets up the machine, then configures and builds incrementally.
# The configuration is a preset of CMakePresets.json: VULLO_PRESET (default:
# default); the build folder is the preset's unless VULLO_BUILD_DIR names
# another. It is configured when it has no cache yet and whenever extra
# arguments are given (they go to that configure, and stay in the cache).
# VULLO_BUILD_TARGET names the one target to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

preset=${VULLO_PRESET:-default}
build_dir=${VULLO_BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ] || (($#)); then
    cmake --preset "$preset" -B "$build_dir" "$@"
fi
cmake --build "$build_dir" -j "$(nproc)" ${VULLO_BUILD_TARGET:+--target "$VULLO_BUILD_TARGET"}
