#!/usr/bin/env bash
# Runs vullo-solve with bad arguments: exit status 2, nothing on standard
# output, and exactly one line on standard error naming the usage.
solver=$1; shift
out=$("$solver" "$@" 2>/tmp/vullo-cli-err.$$); status=$?
err=$(cat /tmp/vullo-cli-err.$$); rm -f /tmp/vullo-cli-err.$$
[ "$status" -eq 2 ] || { echo "exit status $status, expected 2"; exit 1; }
[ -z "$out" ] || { echo "unexpected output: $out"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "expected one line: $err"; exit 1; }
case "$err" in *"usage: vullo-solve DIM [X Y]"*) ;; *) echo "no usage in: $err"; exit 1 ;; esac
echo "ok: $err"
