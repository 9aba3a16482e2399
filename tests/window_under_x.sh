#!/usr/bin/env bash
# Runs on an X screen (with_xvfb.sh): starts the window program on it (not
# offscreen, whatever QT_QPA_PLATFORM says) with no
# sanitizer settings from the environment (its own built-in defaults only),
# closes its window as a window manager's close button does, and exits with
# the program's status. Fails when the window does not appear or the
# program does not end.
# Usage: window_under_x.sh PROGRAM CLOSER
set -u
program=$1
closer=$2

# A home and XDG folders of the program's own, removed at the end.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/config" "$home/data" "$home/cache" "$home/state" "$home/runtime"

env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
    XDG_RUNTIME_DIR="$home/runtime" "$program" &
pid=$!
if ! "$closer" Vullo 120; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    echo "the window did not appear" >&2
    exit 1
fi
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end within a minute of the close" >&2
    kill -KILL "$pid"
fi
wait "$pid"
status=$?
echo "exit status $status"
exit "$status"
