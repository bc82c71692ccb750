#!/usr/bin/env bash
# A deal on screen: backs at the left, top and right, the human's hand face up,
# the dealer label; with /debug every back shows its rank and suit.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

suits='[♥♦♣♠]'
export LC_ALL=C.UTF-8

# Columns 27 to 60 of a row (character positions, not bytes).
hand_cells() {
    local line
    line="$(e2e_row "$1")"
    echo "${line:26:34}"
}

deal_until_question() {
    e2e_write_config 10 DEALER
    e2e_start -- /nosound --seed 11 "$@"
    e2e_wait_for "<C>ONTINUE"
    e2e_keys Enter
    e2e_wait_for "[DEALER****]"
    e2e_keys Enter
    e2e_wait_for "It's Your turn"
}

deal_until_question
e2e_wait_for "Dealt"
e2e_screen_has "** TRUMPS **" || e2e_fail "no trump panel"
# Seat 1 is the first dealer; the human's five cards are face up, their suits on row 20.
e2e_row 22 | grep -q "Dealt" || e2e_fail "no dealer label on row 22"
[[ "$(hand_cells 20 | grep -o "$suits" | wc -l)" -ge 5 ]] ||
    e2e_fail "the human's hand does not show five suits"
for row in 3 9 13; do
    e2e_row "$row" | grep -q '▒' || e2e_fail "no card backs on row $row"
done
hand_cells 8 | grep -q "$suits" && e2e_fail "a face-down card shows its suit"
e2e_keys Escape
e2e_expect_status 0

rm -f "$E2E_DIR/status" "$E2E_DIR/stty.after"
e2e_tmux kill-server
deal_until_question /DEBUG
# The top seat's backs end on row 8, where each shows its rank and suit.
[[ "$(hand_cells 8 | grep -o "$suits" | wc -l)" -ge 5 ]] ||
    e2e_fail "/debug does not label the top seat's cards"
e2e_keys Escape
e2e_expect_status 0
