#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own and exits with its status.
# Xvfb picks a free display number itself (-displayfd), so runs in parallel,
# from this build or any other, never share a screen.
# Usage: with_xvfb.sh COMMAND [ARG...]
set -u
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
number=""
for _ in $(seq 300); do
    read -r number <"$dir/display" 2>/dev/null
    [ -n "$number" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$number" ]; then
    echo "with_xvfb.sh: Xvfb did not start" >&2
    cat "$dir/log" >&2
    kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
    exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$dir"
exit "$status"
