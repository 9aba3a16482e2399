#!/usr/bin/env bash
# Builds the Debian package build/vullo_<version>_<arch>.deb.
# Uses its own release build in build/package, installed under /usr so that the help and
# home addresses built into the program point at the packaged pages.
# Install it with: sudo apt-get install ./build/vullo_*.deb
# Checks it with lintian (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

pkg_dir=build/package
cmake --preset package -B "$pkg_dir"
cmake --build "$pkg_dir" -j "$(nproc)"

rm -f "$pkg_dir"/vullo_*.deb build/vullo_*.deb
(cd "$pkg_dir" && cpack -G DEB)
cp "$pkg_dir"/vullo_*.deb build/
ls -l build/vullo_*.deb

# Debian's package checker: any error or warning fails the build.
lintian --fail-on error,warning build/vullo_*.deb
