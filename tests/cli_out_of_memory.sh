#!/usr/bin/env bash
# Runs vullo-solve ARGS... under address-space limits from too small to
# start the program up to enough for the whole run. At each limit it either
# does not start (the loader fails), or gives its usual answer with exit
# status 0, or says exactly "vullo-solve: out of memory" on one line of
# standard error, writes nothing on standard output and exits with status
# 1. At least one limit must end in that message, and the largest one in
# the usual answer. Usage: cli_out_of_memory.sh SOLVER EXPECTED_FIRST_LINE ARGS...
solver=$1 expected=$2; shift 2
out_file=$(mktemp) err_file=$(mktemp); trap 'rm -f "$out_file" "$err_file"' EXIT
said=0 last=
for limit in $(seq 4000 1000 60000); do
    (ulimit -v "$limit" && exec "$solver" "$@") >"$out_file" 2>"$err_file"; status=$?
    err=$(cat "$err_file")
    case "$status" in
        127)
            case "$err" in *"error while loading shared libraries"*) last=unstarted; continue ;; esac ;;
        0)
            first=$(head -n 1 "$out_file")
            case "$first" in "$expected"*) last=answered; continue ;; esac
            echo "limit $limit KiB: exit status 0 but the answer starts with '$first'"; exit 1 ;;
        1)
            if [ "$err" = "vullo-solve: out of memory" ] && [ ! -s "$out_file" ]; then
                said=$((said + 1)) last=refused
                continue
            fi ;;
    esac
    echo "limit $limit KiB: exit status $status"
    echo "standard error: $err"
    echo "standard output: $(head -c 300 "$out_file")"
    exit 1
done
[ "$said" -gt 0 ] || { echo "no limit ran out of memory: the sweep misses the program's needs"; exit 1; }
[ "$last" = answered ] || { echo "the largest limit did not give the answer ($last)"; exit 1; }
echo "ok: out of memory said at $said limits"
