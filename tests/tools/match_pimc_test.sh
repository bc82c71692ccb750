#!/usr/bin/env bash
# The pimc player is the expert of the previous release, kept as a rung to
# measure against: on a fixed seed it must give that expert's figures, deal
# for deal, whatever changes in the expert since.
#   match_pimc_test.sh MATCH
set -u
match="${1:?usage: $0 MATCH}"
output=$("$match" pimc classic --pairs 2 --seed 777 --jobs 2 2>&1)
for line in "match: deals 28 deals" "match: points_per_deal +1.126 points" \
    "match: games_won 100.0 %" "match: failed_games 0 games"; do
    grep -qxF "$line" <<<"$output" || { echo "FAIL: no '$line' in:"; echo "$output"; exit 1; }
done
echo "passed"
