#!/usr/bin/env bash
# Completes a board through standard input with vullo-solve --board - and
# checks the answer without knowing it: result 1, every cell of the input
# that was not empty is unchanged, and the completed board, read back, is
# complete already (nothing to add, no tile laid).
solver=$1 file=$2
out=$("$solver" --board - <"$file") || { echo "exit status $?"; exit 1; }
first=${out%%$'\n'*}
board=${out#*$'\n'}
case "$first" in "result=1 tiles="*" ms="*) ;; *) echo "not solved: $first"; exit 1 ;; esac
kept=$(paste <(cat "$file") <(printf '%s\n' "$board") | awk '
    { n = length($1); for (i = 1; i <= n; i++) { c = substr($1, i, 1); if (c != "." && c != substr($2, i, 1)) bad++ } }
    END { print bad + 0 }')
[ "$kept" -eq 0 ] || { echo "$kept cells of the input changed:"; echo "$board"; exit 1; }
case "$board" in *.*) echo "cells left empty:"; echo "$board"; exit 1 ;; esac
again=$(printf '%s\n' "$board" | "$solver" --board -)
case "$again" in "result=1 tiles=0 ms="*) ;; *) echo "the completed board is not complete: ${again%%$'\n'*}"; exit 1 ;; esac
[ "${again#*$'\n'}" = "$board" ] || { echo "the completed board changed when read back"; exit 1; }
echo "ok: $first"
