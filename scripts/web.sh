#!/usr/bin/env bash
# The browser page: builds the core and the game layer with Emscripten in
# build-web/, and the site in build-web/site/: only what a static host
# serves (index.html, the scripts, vullo.js, vullo.wasm, the logo, help/).
#   bash scripts/web.sh           install what is missing, build
#   bash scripts/web.sh --serve   build, then serve build-web/site/ on http://127.0.0.1:8080/
#   bash scripts/web.sh --test    build, then run the browser tests in headless Chromium
#   bash scripts/web.sh --bench [RUNS]  build, then time the hardest boards in the page
#                                 against vullo-solve (build it first: bash scripts/build.sh)
#   bash scripts/web.sh --bench greet [RUNS]  build, then time fresh loads of the page
#                                 up to the frame that shows the welcome text
#   bash scripts/web.sh --bench first-input [ARGS]  build, then time fresh phone loads up to the
#                                 welcome and the first key's answer against a blank page
#                                 (ARGS: web/bench/first_input.mjs's, e.g. --runs 22 --key ArrowRight OLD_SITE)
#   bash scripts/web.sh --bench memory [ARGS]  build, then sample the page's memory over 5 minutes
#                                 of play, phone and desktop (ARGS: web/bench/memory.mjs's,
#                                 e.g. --minutes 10 --every 60)
# The build folder is build-web/ unless VULLO_WEB_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

packages=(emscripten node-acorn chromium python3 cmake ninja-build brotli)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"

build_dir=${VULLO_WEB_BUILD_DIR:-build-web}
# Emscripten's optimizer needs acorn, which Debian keeps here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's emscripten comes with its system libraries built (a frozen cache).
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake --preset web -B "$build_dir"
fi
cmake --build "$build_dir" -j "$(nproc)"

case "${1:-}" in
    --serve)
        echo "Serving $build_dir/site on http://127.0.0.1:8080/ (Ctrl+C ends)"
        exec node web/serve.mjs "$build_dir/site" 8080
        ;;
    --test | --bench)
        (cd web/tests/browser && npm ci --no-audit --no-fund --loglevel=error)
        export VULLO_WEB_DIR=$root/$build_dir/site
        export VULLO_SOLVE=${VULLO_SOLVE:-$root/${VULLO_BUILD_DIR:-build}/tools/vullo-solve}
        if [ "$1" = --test ]; then
            exec node --test --test-concurrency=1 web/tests/browser/
        fi
        if [ "${2:-}" = first-input ]; then
            exec node web/bench/first_input.mjs "$VULLO_WEB_DIR" "${@:3}"
        fi
        if [ "${2:-}" = memory ]; then
            exec node web/bench/memory.mjs "${@:3}" "$VULLO_WEB_DIR"
        fi
        exec node web/tests/browser/bench.mjs "${@:2}"
        ;;
    "") ;;
    *)
        echo "usage: scripts/web.sh [--serve|--test|--bench]" >&2
        exit 2
        ;;
esac
