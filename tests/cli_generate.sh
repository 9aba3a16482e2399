#!/usr/bin/env bash
# Runs vullo-solve --generate DIM --level LEVEL [--seed SEED] (no --seed
# when SEED is -) and checks the puzzle: a DIM x DIM board with its green
# tile, "seed=S" alone on standard error (S below 1000000 when the program
# picked it; after the one line that says so when the size does not reach
# the level), the same board again from that seed, and exactly one
# covering, which --board finds and whose grade is the level made.
solver=$1 dim=$2 level=$3 seed=$4
err_file=$(mktemp); trap 'rm -f "$err_file"' EXIT
if [ "$seed" = - ]; then
    board=$("$solver" --generate "$dim" --level "$level" 2>"$err_file") || { echo "exit status $?"; exit 1; }
else
    board=$("$solver" --generate "$dim" --level "$level" --seed "$seed" 2>"$err_file") || { echo "exit status $?"; exit 1; }
fi
err=$(cat "$err_file")
made=$level
if [ "$(wc -l <"$err_file")" -eq 2 ]; then
    first=$(head -n 1 "$err_file")
    [[ "$first" =~ ^vullo-solve:\ $dim\ x\ $dim\ reaches\ level\ ([12])\ at\ most:\ the\ puzzle\ is\ of\ level\ [12]$ ]] ||
        { echo "not the line of the level reached: $first"; exit 1; }
    made=${BASH_REMATCH[1]}
    err=$(tail -n 1 "$err_file")
fi
case "$err" in seed=*) given=${err#seed=} ;; *) echo "no seed on standard error: $err"; exit 1 ;; esac
[[ "$given" =~ ^[0-9]+$ ]] || { echo "not one seed: $err"; exit 1; }
if [ "$seed" = - ]; then
    [ ${#given} -le 6 ] || { echo "a picked seed longer than six digits: $given"; exit 1; }
else
    [ "$given" = "$seed" ] || { echo "seed $given, asked for $seed"; exit 1; }
fi
[ "$(printf '%s\n' "$board" | wc -l)" -eq "$dim" ] || { echo "not $dim rows:"; echo "$board"; exit 1; }
case "$board" in *G*) ;; *) echo "no green tile:"; echo "$board"; exit 1 ;; esac
again=$("$solver" --generate "$dim" --level "$level" --seed "$given" 2>/dev/null)
[ "$again" = "$board" ] || { echo "seed $given gave another board:"; echo "$board"; echo "then:"; echo "$again"; exit 1; }
count=$(printf '%s\n' "$board" | "$solver" --count --board -)
[ "$count" = "coverings=1" ] || { echo "$count for:"; echo "$board"; exit 1; }
grade=$(printf '%s\n' "$board" | "$solver" --grade --board -)
grade=${grade%% *}
[ "$grade" = "grade=$made" ] || { echo "$grade, level $made made:"; echo "$board"; exit 1; }
solved=$(printf '%s\n' "$board" | "$solver" --board -)
case "$solved" in "result=1 "*) ;; *) echo "not completed: ${solved%%$'\n'*}"; exit 1 ;; esac
echo "ok: seed=$given"
echo "$board"
