#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   bash scripts/test.sh             normal build in build/
#   bash scripts/test.sh --sanitize  AddressSanitizer + UBSan build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--sanitize" ]; then
    export VULLO_BUILD_DIR=build-sanitize
    VULLO_PRESET=sanitize bash scripts/build.sh
    # Strict string checks everywhere except where the window runs on an X
    # screen: there the X keyboard library reads strings in ways they reject,
    # so those tests run the programs without them (the window programs carry
    # the leak suppressions built in).
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    bash scripts/build.sh
fi

(cd "${VULLO_BUILD_DIR:-build}" && ctest --output-on-failure -j "$(nproc)")

# The browser page in headless Chromium, its tile counts checked against
# this build's vullo-solve (its own Emscripten build; not under the sanitizers).
if [ "${1:-}" != "--sanitize" ]; then
    bash scripts/web.sh --test
fi
