#!/usr/bin/env bash
# An 80 x 24 terminal plays a whole game with the top line left out: keys
# and clicks on cards and buttons land where they are shown, and the top
# line's keys still work.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_write_config 10 TESTER
e2e_start --size 80x24 -- /nosound --seed 11
e2e_wait_for "<C>ONTINUE"
e2e_screen_lacks "ESC - QUIT" || e2e_fail "the top line shows in 80 x 24"
[[ "$(e2e_row 1)" == "╔"*"╗"* ]] || e2e_fail "row 1 is not the about box's top"
column="$(e2e_column_of "<C>ONTINUE" 22)"
[[ -n "$column" ]] || e2e_fail "the about screen's button is not on row 22"
e2e_click $((column + 2)) 22
e2e_wait_for "[TESTER****]"
e2e_keys Enter
e2e_wait_for "It's Your turn"

# The top line's keys: the about screen and the help open and close.
e2e_keys F10
e2e_wait_for "Version 1.0"
e2e_keys Enter
e2e_wait_gone "Version 1.0"
e2e_keys F1
e2e_wait_for "THE CARDS"
e2e_keys x
e2e_wait_gone "THE CARDS"

E2E_SHIFT=1
E2E_MOUSE=1
e2e_play_game 240
e2e_wait_for "TESTER, Your Game Is Over"
column="$(e2e_column_of " <N>O " 23)"
[[ -n "$column" ]] || e2e_fail "no NO button on row 23"
e2e_click $((column + 2)) 23
e2e_expect_status 0
e2e_expect_terminal_restored
[[ "$E2E_MET" == *" card "* ]] || e2e_fail "no card was clicked (met:$E2E_MET)"
echo "met:$E2E_MET"
