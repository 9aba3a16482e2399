#!/usr/bin/env bash
# Runs vullo-solve --board on a file that is not a board (or not there):
# exit status 2, nothing on standard output, and exactly one line on
# standard error that contains the expected text. Arguments after the
# expected text go after --board FILE.
solver=$1 file=$2 expected=$3
shift 3
err_file=$(mktemp); trap 'rm -f "$err_file"' EXIT
out=$("$solver" --board "$file" "$@" 2>"$err_file"); status=$?
err=$(cat "$err_file")
[ "$status" -eq 2 ] || { echo "exit status $status, expected 2"; exit 1; }
[ -z "$out" ] || { echo "unexpected output: $out"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "expected one line: $err"; exit 1; }
case "$err" in *"$expected"*) ;; *) echo "no '$expected' in: $err"; exit 1 ;; esac
echo "ok: $err"
