#!/usr/bin/env bash
# An 8-colour terminal in the C locale: colours through the 64 pairs, lines
# from the terminal's line-drawing set, and the game works as anywhere.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"
e2e_start --term screen --locale C

e2e_wait_for "x <C>ONTINUE x"
[[ "$(e2e_row 2)" == "lqqq"*"qqqk" ]] || e2e_fail "the about box is not drawn with line pieces"
[[ "$(e2e_row 25)" == "mqqq"*"qqqj" ]] || e2e_fail "the about box has no bottom line"
[[ "$(e2e_row 1)" == *"-  SPEED   +"*"ESC - QUIT"*"F10 - ABOUT"* ]] || e2e_fail "top line"
[[ "$(e2e_cell_colors 40 1)" == "30 45" ]] || e2e_fail "ESC - QUIT is not black on magenta"
[[ "$(e2e_cell_colors 21 1)" == "32 40" ]] || e2e_fail "the marker is not green on black"
[[ "$(e2e_cell_colors 20 1)" == "30 42" ]] || e2e_fail "the label is not black on green"
e2e_screen | LC_ALL=C grep -q $'[\x80-\xff]' && e2e_fail "bytes outside ASCII reached the screen"

e2e_type "+"
e2e_poll "$E2E_TIMEOUT" "the speed key did not move the marker" \
    eval '[[ "$(e2e_cell_colors 22 1)" == "32 40" ]]'
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
e2e_expect_config_size 12

# A hand can be played there: the table, the cards with letters for suits,
# and a card question answered.
e2e_write_config 10 PLAIN
e2e_start --term screen --locale C -- /nosound --seed 4
e2e_wait_for "x <C>ONTINUE x"
e2e_keys Enter
e2e_wait_for "[PLAIN*****]"
e2e_keys Enter
e2e_play_until "Please Select A Card" 60
e2e_screen_has "** TRUMPS **" || e2e_fail "no trump panel"
e2e_screen_has "/PLAIN" || e2e_fail "no score board"
e2e_screen | LC_ALL=C grep -q $'[\x80-\xff]' && e2e_fail "bytes outside ASCII reached the screen"
cards="$(e2e_hand_size)"
e2e_keys Enter
e2e_poll "$E2E_TIMEOUT" "the card question was not answered" e2e_card_taken "$cards"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
