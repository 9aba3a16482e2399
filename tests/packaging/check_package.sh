#!/usr/bin/env bash
# Builds the Debian package from a build tree (cpack, into a scratch folder) and checks it
# as Debian's tools see it: lintian finds no error and no warning, and man renders both
# manual pages without a warning.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
deb=$(ls "$scratch"/vullo_*.deb)
# lintian says it runs as root on a line of its own; the tags are what count.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)

dpkg-deb -x "$deb" "$scratch/root"
status=0
for page in vullo vullo-solve; do
    file=$scratch/root/usr/share/man/man6/$page.6.gz
    if [ ! -f "$file" ]; then
        echo "the package has no manual page $page(6)"
        status=1
        continue
    fi
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
        echo "$page(6) renders with warnings:"
        echo "$warnings"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the package passes lintian and its manual pages render cleanly"
exit "$status"
