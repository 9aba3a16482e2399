#!/usr/bin/env bash
# Checks that the core's folders keep their layers: a file in one folder
# includes only files of its own folder and of the folders below it, and
# the core includes nothing of the front-ends. Also checks that the list
# of the core's files in docs/layout.md is the one on disk.
#   bash scripts/check-layers.sh          check; exit 1 on any finding
#   bash scripts/check-layers.sh --write  write the list of files into docs/layout.md
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders from the bottom up, and what each may include besides itself.
folders=(board search covering puzzle history game)
declare -A below=(
    [board]=""
    [search]="board"
    [covering]="board"
    [puzzle]="board search covering"
    [history]="board search covering puzzle"
    [game]="board search covering puzzle history"
)

findings=0
report() {
    echo "layers: $1" >&2
    findings=$((findings + 1))
}

for folder in "${folders[@]}"; do
    for file in src/core/"$folder"/*; do
        [ -f "$file" ] || continue
        while IFS= read -r line; do
            target=${line#*\"}
            target=${target%%\"*}
            case "$target" in
                core/*/*)
                    to=${target#core/}
                    to=${to%%/*}
                    [ "$to" = "$folder" ] && continue
                    case " ${below[$folder]} " in
                        *" $to "*) ;;
                        *) report "$file includes $target, from $to, which is not below $folder" ;;
                    esac
                    ;;
                *) report "$file includes $target, which is not of the core's folders" ;;
            esac
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
    done
done
for file in src/core/*; do
    [ -f "$file" ] && report "$file lies outside the core's folders"
done
for dir in src/core/*/; do
    name=$(basename "$dir")
    [ -n "${below[$name]+set}" ] || report "src/core/$name/ is not one of the core's folders"
done

# The list of files as docs/layout.md gives it, between its two markers.
file_list() {
    for folder in "${folders[@]}"; do
        names=$(cd src/core/"$folder" && ls -- *.h *.cpp 2>/dev/null | sed 's/\.\(h\|cpp\)$//' | sort -u |
            sed 's/$/.*/' | paste -sd ' ' | sed 's/ /, /g')
        echo "- \`$folder/\`: $names"
    done
}
begin='<!-- core files: written by scripts/check-layers.sh --write -->'
end='<!-- end of core files -->'
doc=docs/layout.md
if [ "${1:-}" = --write ]; then
    list=$(file_list)
    awk -v begin="$begin" -v end="$end" -v list="$list" '
        $0 == begin { print; print list; skip = 1; next }
        $0 == end { skip = 0 }
        !skip { print }' "$doc" >"$doc.new"
    mv "$doc.new" "$doc"
    echo "layers: the list of files in $doc is written"
    exit 0
fi
written=$(awk -v begin="$begin" -v end="$end" '$0 == end { skip = 0 } skip { print } $0 == begin { skip = 1 }' "$doc")
if [ "$written" != "$(file_list)" ]; then
    report "the list of the core's files in $doc is not the one on disk (bash scripts/check-layers.sh --write)"
fi

if ((findings)); then
    echo "layers: $findings finding(s)" >&2
    exit 1
fi
echo "layers: the core's ${#folders[@]} folders include only the folders below them"
