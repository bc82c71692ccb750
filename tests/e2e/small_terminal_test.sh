#!/usr/bin/env bash
# A 60 x 20 terminal shows a notice asking for 80 x 24; the table comes back
# whole when the terminal grows, and the notice returns when it shrinks.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start --size 60x20

e2e_wait_for "80 x 24"
e2e_wait_for "60 x 20"
e2e_screen_lacks "ESC - QUIT" || e2e_fail "the table shows in a small terminal"
e2e_resize 80 25
e2e_wait_for "<C>ONTINUE"
e2e_wait_for "ESC - QUIT"
[[ "$(e2e_row 2)" == "╔"*"╗" ]] || e2e_fail "the about box is not whole after the resize"

# The game is paused under the notice: a speed key typed then is dropped, so
# one step down after the return leaves the marker one left of where it was.
speed_column="$(e2e_speed_marker_column)"
e2e_resize 60 20
e2e_wait_for "80 x 24"
e2e_type "+"
e2e_resize 80 25
e2e_wait_for "<C>ONTINUE"
e2e_type "-"
e2e_expect_speed_marker $((speed_column - 1))

e2e_resize 100 31
e2e_poll "$E2E_TIMEOUT" "the table is not centred in 100 x 31" \
    eval '[[ "$(e2e_row 5)" == "          ╔"* ]]'
[[ "$(e2e_cell_colors 1 4)" == *" 44" ]] || e2e_fail "the surround is not in the blue border colour"

e2e_resize 79 25
e2e_wait_for "80 x 24"
e2e_resize 80 25
e2e_wait_for "<C>ONTINUE"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
