#!/usr/bin/env bash
# Builds the game, starts it on a virtual X screen (Xvfb) and saves a
# picture of its window as docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build_dir=${VULLO_BUILD_DIR:-build}
mkdir -p docs
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    "$1/src/vullo" &
    game=$!
    sleep 3
    status=0
    "$1/tools/vullo-screen-grab" docs/screenshot.png || status=$?
    kill "$game"
    wait "$game" 2>/dev/null || true
    exit "$status"
' _ "$build_dir"
echo "wrote docs/screenshot.png"
