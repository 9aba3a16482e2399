#!/usr/bin/env bash
# Renders the committed PNGs (program icon sizes, window icon, logo) from their SVG
# sources. Run by hand after changing an SVG; the build itself uses the committed PNGs.
# Needs rsvg-convert (Debian package librsvg2-bin) and the Liberation fonts for the logo text.
set -euo pipefail
cd "$(dirname "$0")/../data"

if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2
    exit 1
fi

icon_svg=icons/hicolor/scalable/apps/nl.vullo.Vullo.svg
for n in 32 48 128 256; do
    mkdir -p "icons/hicolor/${n}x${n}/apps"
    rsvg-convert -w "$n" -h "$n" "$icon_svg" -o "icons/hicolor/${n}x${n}/apps/nl.vullo.Vullo.png"
done
cp icons/hicolor/32x32/apps/nl.vullo.Vullo.png icons/vullo-32.png

rsvg-convert -w 79 -h 19 logo.svg -o logo.png
rsvg-convert -w 158 -h 38 logo.svg -o logo@2x.png
