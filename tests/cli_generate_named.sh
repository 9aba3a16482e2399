#!/usr/bin/env bash
# Runs vullo-solve --generate NAME and --daily [DATE]: a name gives the
# board its size, level and seed give, with "name=NAME" alone on standard
# error; a date gives the puzzle of that day, by either option; --daily
# alone gives today's (UTC).
solver=$1
fail() { echo "$*"; exit 1; }
err_file=$(mktemp); trap 'rm -f "$err_file"' EXIT

named=$("$solver" --generate 10-2-48213/4 2>"$err_file") || fail "exit status $?"
[ "$(cat "$err_file")" = "name=10-2-48213/4" ] || fail "standard error: $(cat "$err_file")"
plain=$("$solver" --generate 10 --level 2 --seed 48213 2>/dev/null)
[ "$named" = "$plain" ] || fail "10-2-48213/4 is not --generate 10 --level 2 --seed 48213"

daily=$("$solver" --daily 2026-12-16 2>"$err_file") || fail "exit status $?"
[ "$(cat "$err_file")" = "name=2026-12-16" ] || fail "standard error: $(cat "$err_file")"
[ "$(printf '%s\n' "$daily" | wc -l)" -eq 10 ] || fail "a Wednesday is not 10 x 10: $daily"
[ "$("$solver" --generate 2026-12-16 2>/dev/null)" = "$daily" ] || fail "--generate DATE is not --daily DATE"
count=$(printf '%s\n' "$daily" | "$solver" --count --board -)
[ "$count" = "coverings=1" ] || fail "$count for the daily"

today=$(date -u +%F)
now=$("$solver" --daily 2>"$err_file") || fail "exit status $?"
[ "$(cat "$err_file")" = "name=$today" ] || fail "--daily names $(cat "$err_file"), today is $today"
[ "$now" = "$("$solver" --daily "$today" 2>/dev/null)" ] || fail "--daily is not --daily $today"
echo "ok"
