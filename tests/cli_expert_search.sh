#!/usr/bin/env bash
# Runs vullo-expert-search briefly with each strategy on 7 x 7: it ends
# within its budget with a summary, and the hardest board it names is a
# puzzle (vullo-solve counts one covering and grades it as said); every
# board of 5 x 5 is gone through; a bad argument is refused in one line
# with status 2.
search=$1
solver=$2
fail() { echo "$*"; exit 1; }
out_file=$(mktemp); err_file=$(mktemp); trap 'rm -f "$out_file" "$err_file"' EXIT

for strategy in beam swap lift minimal; do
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

# 5 x 5: its green tile in the middle, between two pinwheels of 8 tiles
# each; lifting any of the 255 nonempty subsets of one's tiles makes a
# board, and all but the green tile alone have one covering, which A to C
# finish.
"$search" --size 5 --strategy every --seconds 10 >"$out_file" || fail "every: exit status $?"
every=$(grep "^every: " "$out_file")
[ "$every" = "every: coverings=2 of 2 in order boards=510 one-covering=508 beyond-c=0" ] || fail "5 x 5: $every"

for bad in "--size 9 --strategy beam" "--size 7 --strategy deepest" "--size 7" "--size 7 --strategy beam --seconds" \
    "--size 7 --strategy every --part 2 --parts 2"; do
    # shellcheck disable=SC2086
    "$search" $bad >/dev/null 2>"$err_file"
    status=$?
    [ "$status" -eq 2 ] || fail "'$bad': exit status $status"
    [ "$(wc -l <"$err_file")" -eq 1 ] || fail "'$bad': $(cat "$err_file")"
done
echo "ok"
