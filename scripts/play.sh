#!/usr/bin/env bash
# Sets up, builds the game and starts it. Only the game itself is built, so
# the first start does not wait for the tests and benchmarks
# (bash scripts/test.sh builds those).
set -euo pipefail
cd "$(dirname "$0")/.."
VULLO_BUILD_TARGET=vullo bash scripts/build.sh
exec "./${VULLO_BUILD_DIR:-build}/src/vullo"
