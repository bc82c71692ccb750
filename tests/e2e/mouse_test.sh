#!/usr/bin/env bash
# The mouse through the terminal's own reports, X10 (tmux's terminal type)
# and SGR (xterm's): the speed signs, both buttons for the boss screen and
# back, the Continue button, "F10 - ABOUT", the right button as Enter, a
# dialog button, a card, and "ESC - QUIT".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

marker_at() { [[ "$(e2e_cell_colors "$1" 1)" == "32 40" ]]; }
expect_marker() { e2e_poll "$E2E_TIMEOUT" "the speed marker is not at column $1" marker_at "$1"; }

for term in tmux-256color xterm-256color; do
    e2e_start --term "$term"
    e2e_wait_for "<C>ONTINUE"
    expect_marker 21
    e2e_click 14 1
    expect_marker 20
    e2e_click 25 1
    expect_marker 21

    e2e_click 40 12 both
    e2e_wait_for 'C:\>'
    e2e_click 40 12 both
    e2e_wait_for "<C>ONTINUE"

    e2e_click 40 23
    e2e_wait_gone "<C>ONTINUE"
    e2e_click 40 1
    e2e_expect_status 0
    e2e_expect_terminal_restored
    e2e_expect_config_size 12
done

for term in tmux-256color xterm-256color; do
    e2e_write_config 10 MOUSE
    e2e_start --term "$term" -- /nosound --seed 21
    e2e_wait_for "<C>ONTINUE"
    e2e_click 40 23
    e2e_wait_for "[MOUSE*****]"
    e2e_click 40 12 right
    e2e_wait_for "It's Your turn"

    e2e_click 60 1
    e2e_wait_for "<C>ONTINUE"
    e2e_click 44 23
    e2e_wait_gone "<C>ONTINUE"

    column="$(e2e_column_of "P<a>ss" 24)"
    [[ -n "$column" ]] || e2e_fail "no Pass button"
    e2e_click "$column" 24
    e2e_wait_gone "It Up"

    E2E_PASSIVE=1
    e2e_play_until "Please Select A Card" 60
    cards="$(e2e_hand_size)"
    e2e_click 29 19
    e2e_poll "$E2E_TIMEOUT" "a click on a card chose nothing" e2e_card_taken "$cards"
    e2e_click 40 1
    e2e_expect_status 0
done
