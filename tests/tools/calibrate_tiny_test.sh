#!/usr/bin/env bash
# The calibration tool on one fixed pair of the pimc rung: every bid it heard
# is counted once in a cell and once in its seat's total, and the rung's
# bids on this seed are the nine it always makes.
#   calibrate_tiny_test.sh CALIBRATE
set -u
calibrate="${1:?usage: $0 CALIBRATE}"
output=$("$calibrate" pimc classic --pairs 1 --seed 777 --jobs 2 2>&1) || {
    echo "FAIL: the run failed:"; echo "$output"; exit 1; }
cells=$(awk '$1 == "calibrate:" && $4 ~ /\.\./ { n += $5 } END { print n + 0 }' <<<"$output")
totals=$(awk '$1 == "calibrate:" && $4 == "all" { n += $5 } END { print n + 0 }' <<<"$output")
bids=$(awk '$2 == "bids" { print $3 }' <<<"$output")
[[ "$bids" == 9 && "$cells" == 9 && "$totals" == 9 ]] || {
    echo "FAIL: bids $bids, in cells $cells, in totals $totals, not 9:"; echo "$output"; exit 1; }
grep -qxF "calibrate: alone          4           all      4    +1.272  +1.750  +0.478" \
    <<<"$output" || { echo "FAIL: the dealer's lone bids changed:"; echo "$output"; exit 1; }
# --bids writes every first-round answer of the rung's seats, passes too:
# the place, the answer, the turned-up card and the five cards held, all six
# different cards of the deck.
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
"$calibrate" pimc classic --pairs 1 --seed 777 --jobs 2 --bids "$answers" >/dev/null 2>&1 || {
    echo "FAIL: the run with --bids failed"; exit 1; }
malformed=$(awk '{ bad = NF != 8 || $1 < 0 || $1 > 3 || $2 < 0 || $2 > 2
                   delete seen
                   for (n = 3; n <= NF; n++) { bad = bad || $n < 0 || $n > 23 || ($n in seen); seen[$n] }
                   if (bad) print }' "$answers")
lines=$(wc -l <"$answers")
alone=$(awk '$2 == 2' "$answers" | wc -l)
[[ -z "$malformed" && "$lines" == 23 && "$alone" == 6 ]] || {
    echo "FAIL: $lines answers, $alone alone, not 23 and 6; malformed: $malformed"; exit 1; }
"$calibrate" pimc classic --pairs 1 --bids /nonexistent/folder/bids >/dev/null 2>&1
(($? == 1)) || { echo "FAIL: a --bids file that cannot be written was not refused"; exit 1; }
"$calibrate" classic expert --pairs 1 >/dev/null 2>&1
(($? == 2)) || { echo "FAIL: classic bids are not judged and must be refused"; exit 1; }
# Seeds go as far as the match's; past them the command line is refused.
"$calibrate" pimc classic --pairs 1 --seed 4000000000 --jobs 2 >/dev/null 2>&1 || {
    echo "FAIL: a seed the match takes was refused"; exit 1; }
"$calibrate" pimc classic --pairs 1 --seed 4294967296 >/dev/null 2>&1
(($? == 2)) || { echo "FAIL: a seed past the largest was not refused"; exit 1; }
echo "passed"
