#!/usr/bin/env bash
# The stopwatch's start-up calibration on a busy machine: runs one
# calibration alone, then COPIES (default 20) at the same moment, and
# prints the rates they measured. On an honest calibration all of them
# agree with the one measured alone.
# Usage: scripts/calibration-load.sh [COPIES]
set -euo pipefail
cd "$(dirname "$0")/.."
copies=${1:-20}
VULLO_BUILD_TARGET=calibration_rate bash scripts/build.sh >/dev/null
probe="${VULLO_BUILD_DIR:-build}/bench/calibration_rate"

alone=$("$probe")
out=$(mktemp)
for _ in $(seq "$copies"); do "$probe" >>"$out" & done
wait
sort -n "$out" | awk -v alone="$alone" -v n="$copies" '
    { r[NR] = $1 }
    END {
        printf "alone: %d MHz\n", alone
        printf "%d at once: min %d, median %d, max %d MHz; %d of %d differ from alone by more than 0.5 %%\n",
            n, r[1], r[int((NR + 1) / 2)], r[NR], off(), NR
    }
    function off(   i, c) { for (i = 1; i <= NR; i++) if ((r[i] - alone) ^ 2 > (alone * 0.005) ^ 2) c++; return c }'
rm -f "$out"
