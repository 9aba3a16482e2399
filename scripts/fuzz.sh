#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) with Clang and libFuzzer in
# build-fuzz/ (VULLO_FUZZ_BUILD_DIR names another) and runs each for
# SECONDS (60 by default), as many at once as there are cores, each from
# its seed corpus in tests/fuzz/corpus/<target>/. The inputs a run adds
# go to build-fuzz/corpus/<target>/, which the next run goes on from.
# A crash, a leak or a broken round trip fails the script, with the input
# saved in build-fuzz/crashes/ and printed.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi
bash scripts/install-missing.sh clang libclang-rt-14-dev cmake ninja-build

build_dir=${VULLO_FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake --preset fuzz -B "$build_dir"
fi
cmake --build "$build_dir" -j "$(nproc)" --target fuzz_targets

targets=(board_text_fuzz puzzle_name_fuzz date_fuzz play_record_fuzz game_state_fuzz)
crashes=$build_dir/crashes
mkdir -p "$crashes"
jobs=$(nproc)
pids=()
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    corpus=$build_dir/corpus/$target
    mkdir -p "$corpus"
    rm -f "$crashes/$target"-*
    (
        # The seeds are read, the new inputs kept apart from them.
        "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
            -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
            "$corpus" "tests/fuzz/corpus/$target" >"$build_dir/$target.log" 2>&1
    ) &
    pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log=$build_dir/$target.log
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        echo "$target: ${runs:-?} inputs, nothing found"
    else
        failed=1
        echo "$target: FAILED (log: $log)"
        grep -E '^(broken|==[0-9]+==ERROR|SUMMARY)' "$log" | head -5 || true
        for input in "$crashes/$target"-*; do
            [ -f "$input" ] || continue
            echo "  input saved as $input:"
            head -c 4096 "$input" | cat -v | sed 's/^/    /'
            echo
        done
    fi
done
exit "$failed"
