#!/usr/bin/env bash
# Builds, then runs vullo-solve on every green position of 13 x 13 and on
# every position of the other sizes, and prints the time per position
# (the search alone, as vullo-solve measures it), the slowest position of
# each size and the totals, then the wall-clock time of all the processes
# of each size (start-up, output and this script's loop included).
# Usage: scripts/bench.sh [DIM...] (default: all).
# Set VULLO_BENCH_LOG to keep the per-position lines in a file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
build_dir=${VULLO_BUILD_DIR:-build}
solve="$build_dir/tools/vullo-solve"

dims=("$@")
if ((${#dims[@]} == 0)); then dims=(4 5 7 8 10 11 13); fi
log=${VULLO_BENCH_LOG:-$(mktemp)}
: >"$log"

declare -A wall_ms
for dim in "${dims[@]}"; do
    start_ns=$(date +%s%N)
    for y in $(seq 1 "$dim"); do
        for x in $(seq 1 "$dim"); do
            out=$("$solve" "$dim" "$x" "$y" 2>/dev/null)
            echo "$dim $x $y ${out%%$'\n'*}" >>"$log"
        done
    done
    out=$("$solve" "$dim" 2>/dev/null)
    echo "$dim - - ${out%%$'\n'*}" >>"$log"
    wall_ms[$dim]=$((($(date +%s%N) - start_ns) / 1000000))
done

# Fields: dim x y result=R tiles=T ms=M
awk '
{
    dim = $1; split($6, m, "="); ms = m[2] + 0; split($5, t, "="); tiles = t[2]
    n[dim]++; total[dim] += ms
    if (ms > worst[dim]) { worst[dim] = ms; where[dim] = $2 "," $3; wtiles[dim] = tiles }
    all += ms; if (ms >= 1000) slow++
}
END {
    printf "%4s %9s %12s %12s %16s\n", "dim", "positions", "total ms", "max ms", "max at (tiles)"
    for (d = 4; d <= 13; d++) if (d in n)
        printf "%4d %9d %12.1f %12.1f %16s\n", d, n[d], total[d], worst[d], where[d] " (" wtiles[d] ")"
    printf "all sizes: %.1f ms in total, %d position(s) at 1 s or more\n", all, slow + 0
}' "$log"
for dim in "${dims[@]}"; do
    echo "dim $dim: ${wall_ms[$dim]} ms wall clock for all its vullo-solve processes"
done
