#!/usr/bin/env bash
# The house rules on the real binary: a bad --points ends at once with one
# line on stderr and status 2; "/stick" with a target of 2 plays a short game
# to the play-again question, the higher of the two boards showing 2 to 5 points.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_start -- --points=100
status="$(e2e_wait_exit)"
[[ "$status" == 2 ]] || e2e_fail "--points=100: exit status $status, expected 2"
[[ "$(wc -l < "$E2E_DIR/stderr")" == 1 ]] || e2e_fail "--points=100: not one line on stderr"
[[ ! -e "$E2E_WORK/EUCHRE.CFG" ]] || e2e_fail "--points=100: EUCHRE.CFG was written"
e2e_expect_terminal_restored

e2e_start_as_tester /nosound /STICK --points 2 --seed 11
e2e_play_game 120
row="$(e2e_row 5)"
best="$(grep -oE 'Points: [0-9]+' <<<"$row" | grep -oE '[0-9]+' | sort -n | tail -1)"
((best >= 2 && best <= 5)) || e2e_fail "the game did not end at 2 to 5 points: $row"
e2e_keys n
e2e_expect_status 0
e2e_expect_config_size 12
