#!/usr/bin/env bash
# Runs vullo-solve with standard output closed (closed) or on a full device
# (full): exit status 1 and exactly one line on standard error saying that
# it cannot write. Usage: cli_write_fails.sh SOLVER closed|full ARGS...
solver=$1 where=$2; shift 2
err_file=$(mktemp); trap 'rm -f "$err_file"' EXIT
case "$where" in
    closed) bash -c 'exec >&-; exec "$0" "$@"' "$solver" "$@" 2>"$err_file"; status=$? ;;
    full) "$solver" "$@" >/dev/full 2>"$err_file"; status=$? ;;
    *) echo "unknown place: $where"; exit 1 ;;
esac
err=$(cat "$err_file")
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1; standard error: $err"; exit 1; }
[ "$(wc -l <"$err_file")" -eq 1 ] || { echo "expected one line: $err"; exit 1; }
case "$err" in "vullo-solve: cannot write "*": "*) ;; *) echo "no 'cannot write' in: $err"; exit 1 ;; esac
echo "ok: $err"
