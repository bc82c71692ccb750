#!/usr/bin/env bash
# Shrunk below 80 x 24 during a question, the game stands still behind the
# notice: keys typed then answer nothing, no card is played, and grown again
# the pane shows the same question cell for cell. Esc still quits from there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

# The screen, colours included, shrunk and grown again while keys are typed.
# The keys end with +: had they reached the game, the speed would be a step
# up, so one step down and one back up must leave the marker where it was
# and, keys being taken in order, show that none of them is still to come.
e2e_shrink_and_type() {
    before="$(e2e_screen_with_colors)"
    speed="$(e2e_speed_marker_column)"
    e2e_resize 70 25
    e2e_wait_for "paused"
    e2e_screen_has "80 x 24" || e2e_fail "the notice does not name the size needed"
    e2e_keys Enter Right Tab a g m
    e2e_type " +"
    e2e_resize 80 25
    e2e_wait_gone "paused"
    e2e_type "-"
    e2e_expect_speed_marker $((speed - 1))
    e2e_type "+"
    e2e_expect_speed_marker "$speed"
    e2e_poll "$E2E_TIMEOUT" "the table is not as it was: $1" \
        eval '[[ "$(e2e_screen_with_colors)" == "$before" ]]'
}

e2e_start_as_tester /nosound --seed 7
e2e_wait_for "It's Your turn"
e2e_shrink_and_type "the bid question"

e2e_play_until "Please Select A Card" 60
cards="$(e2e_hand_size)"
e2e_shrink_and_type "the card question"
(($(e2e_hand_size) == cards)) || e2e_fail "a card left the hand behind the notice"

e2e_resize 70 25
e2e_wait_for "paused"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
e2e_expect_config_size 12
