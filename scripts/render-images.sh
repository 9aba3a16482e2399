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

# The browser page's icons for a phone's home screen: the icon as it is,
# and a maskable one, where the launcher may crop to any shape within the
# middle 80 %: the icon shrunk into that circle on the frame's grey.
mkdir -p icons/web
maskable=$(mktemp --suffix=.svg)
trap 'rm -f "$maskable"' EXIT
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="-9 -9 50 50">'
    echo '<rect x="-9" y="-9" width="50" height="50" fill="#a0a0a0"/>'
    sed -n '/<svg /,/<\/svg>/p' "$icon_svg" | sed '1d;$d'
    echo '</svg>'
} >"$maskable"
for n in 192 512; do
    rsvg-convert -w "$n" -h "$n" "$icon_svg" -o "icons/web/vullo-$n.png"
    rsvg-convert -w "$n" -h "$n" "$maskable" -o "icons/web/vullo-maskable-$n.png"
done

rsvg-convert -w 79 -h 19 logo.svg -o logo.png
rsvg-convert -w 158 -h 38 logo.svg -o logo@2x.png
