#!/usr/bin/env bash
# F2 (the last trick) and F3 (the statistics) open over the table and close
# on any key, and the table comes back cell for cell, colours included.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

# Opens a box with KEY, waits for TEXT and ALSO, closes it with CLOSE (a key,
# or click for a click in the box) and checks the table is back exactly as
# it was.
expect_box() {
    local key="$1" text="$2" also="$3" close="$4" before
    before="$(e2e_screen_with_colors)"
    e2e_keys "$key"
    e2e_wait_for "$text"
    e2e_screen_has "$also" || e2e_fail "$key: no \"$also\""
    if [[ "$close" == click ]]; then
        e2e_click 40 12
    else
        e2e_keys "$close"
    fi
    e2e_wait_gone "$text"
    e2e_poll 5 "$key: the table did not come back cell for cell" \
        test "$(e2e_screen_with_colors)" == "$before"
}

e2e_start_as_tester --seed 11
e2e_play_until "Please Select A Card" 60
(($(e2e_hand_size) == 5)) || e2e_fail "the first card question comes after a trick"
expect_box F2 "No trick has been played yet." "Press any key" Space

# On to a card question after a trick of this hand.
while (($(e2e_hand_size) == 5)); do
    e2e_answer_card card
    e2e_play_until "Please Select A Card" 60
done
expect_box F2 "took the trick" "Trump: CLUBS" x
expect_box F3 "Statistics for TESTER" "Games played:" Enter
expect_box F3 "Statistics for TESTER" "Hands played:" click

e2e_keys Escape
e2e_expect_status 0
