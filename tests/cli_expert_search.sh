#!/usr/bin/env bash
# Runs vullo-expert-search briefly with each strategy on 7 x 7: it ends
# within its budget with a summary, and the hardest board it names is a
# puzzle (vullo-solve counts one covering and grades it as said); a bad
# argument is refused in one line with status 2.
search=$1
solver=$2
fail() { echo "$*"; exit 1; }
out_file=$(mktemp); err_file=$(mktemp); trap 'rm -f "$out_file" "$err_file"' EXIT

for strategy in beam swap lift; do
    timeout 60 "$search" --size 7 --strategy "$strategy" --seconds 1 --seed 3 >"$out_file" ||
        fail "$strategy: exit status $?"
    grep -q "^summary: size=7 strategy=$strategy seed=3 tries=[1-9][0-9]* boards=[1-9]" "$out_file" ||
        fail "$strategy: no summary: $(tail -n 9 "$out_file")"
    best=$(grep "^best: " "$out_file") || fail "$strategy: no best board"
    board=$(grep -A 7 "^best: " "$out_file" | tail -n 7)
    count=$(printf '%s\n' "$board" | "$solver" --count --board -)
    [ "$count" = "coverings=1" ] || fail "$strategy: $count for its best board"
    grade=$(printf '%s\n' "$board" | "$solver" --grade --board -)
    [[ "$best" == "best: ${grade%% given=*} "* ]] || fail "$strategy: '$best' but vullo-solve says '$grade'"
done

for bad in "--size 9 --strategy beam" "--size 7 --strategy deepest" "--size 7" "--size 7 --strategy beam --seconds"; do
    # shellcheck disable=SC2086
    "$search" $bad >/dev/null 2>"$err_file"
    status=$?
    [ "$status" -eq 2 ] || fail "'$bad': exit status $status"
    [ "$(wc -l <"$err_file")" -eq 1 ] || fail "'$bad': $(cat "$err_file")"
done
echo "ok"
