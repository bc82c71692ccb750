#!/usr/bin/env bash
# A whole game played through the terminal, from the about screen to the
# play-again question; N ends the program normally.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_start_as_tester /nosound --seed 7
e2e_play_game 240
e2e_wait_for "TESTER, Your Game Is Over"
e2e_row 24 | grep -qF " <Y>ES " || e2e_fail "no YES button"
e2e_keys n
e2e_expect_status 0
e2e_expect_terminal_restored
e2e_expect_config_size 12
[[ "$(head -c 1 "$E2E_WORK/EUCHRE.CFG" | od -An -tu1 | tr -d ' ')" == 10 ]] ||
    e2e_fail "the speed was not kept"
echo "met:$E2E_MET"
