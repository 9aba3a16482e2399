#!/usr/bin/env bash
# Builds and tests what needs no Qt, as on a machine without it: the core,
# the stopwatch, the status texts, vullo-solve, their tests and the search
# benchmarks, configured with -DVULLO_GUI=OFF while CMake is told that Qt
# is not installed. Then checks that nothing built was compiled against
# Qt's headers or links a Qt library.
# The build folder is build-core/ unless VULLO_BUILD_DIR names another;
# extra arguments go to a new configure (CMakePresets.json: core).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --core

build_dir=${VULLO_BUILD_DIR:-build-core}
if [ ! -f "$build_dir/CMakeCache.txt" ] || (($#)); then
    cmake --preset core -B "$build_dir" --no-warn-unused-cli "$@"
fi
cmake --build "$build_dir" -j "$(nproc)"

status=0
if grep -qi 'qt6\|qtcore\|qtwidgets' "$build_dir/compile_commands.json"; then
    echo "build-core: a compile command names Qt" >&2
    status=1
fi
while IFS= read -r -d '' program; do
    if ldd "$program" | grep -qi 'libQt'; then
        echo "build-core: $program links Qt" >&2
        status=1
    fi
done < <(find "$build_dir" -type f -perm -u+x ! -path '*/CMakeFiles/*' -print0)
if [ "$status" -ne 0 ]; then exit "$status"; fi
echo "build-core: nothing in $build_dir uses Qt"

cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
