#!/usr/bin/env bash
# The real terminal's cells and colours, as tmux holds them: the bidding
# question's frame columns, its buttons plain and highlighted, a balloon at
# its seat's place, and the card arrow black on the table's cyan.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

# The character of one cell (1-based column and row).
cell() {
    local line
    line="$(e2e_row "$2")"
    echo "${line:$(($1 - 1)):1}"
}
cell_is() { [[ "$(cell "$1" "$2")" == "$3" ]]; }
expect_cell() {
    cell_is "$1" "$2" "$3" || e2e_fail "cell ($1, $2) is \"$(cell "$1" "$2")\", expected \"$3\""
}
colors_are() { [[ "$(e2e_cell_colors "$1" "$2")" == "$3" ]]; }
expect_colors() {
    e2e_poll "$E2E_TIMEOUT" "cell ($1, $2) is coloured \"$(e2e_cell_colors "$1" "$2")\", expected \"$3\"" \
        colors_are "$1" "$2" "$3"
}

# Seat 1 deals first: the human, not the dealer, is offered "<O>rder It Up".
e2e_start_as_tester /nosound --seed 11
e2e_wait_for "<O>rder It Up"

# 56 columns wide from column 12: the frame's corners and nothing beside them.
expect_cell 12 21 "┌"
expect_cell 67 21 "┐"
expect_cell 12 25 "└"
expect_cell 67 25 "┘"
expect_cell 12 23 "│"
expect_cell 67 23 "│"
[[ "$(cell 11 21)" != "─" && "$(cell 68 21)" != "─" ]] || e2e_fail "the frame is wider than 56"

# Buttons from columns 14, 31 and 48, black on cyan when chosen, on magenta
# when not; Tab moves the choice.
expect_colors 15 24 "30 46"
expect_colors 32 24 "30 45"
expect_colors 50 24 "30 45"
e2e_keys Tab
expect_colors 32 24 "30 46"
expect_colors 15 24 "30 45"

# At the slowest speed each balloon stays four and a half seconds: the next
# seats' answers show at their places, seat 0's at (3, 17), seat 1's at
# (29, 5).
e2e_set_speed 1
e2e_keys a
balloon_shown() { cell_is 3 17 "╔" || cell_is 29 5 "╔"; }
e2e_poll 20 "no balloon at seat 0 or seat 1" balloon_shown
if cell_is 3 17 "╔"; then
    expect_cell 15 17 "╗"
    expect_cell 3 18 "║"
else
    expect_cell 41 5 "╗"
    expect_cell 29 6 "║"
fi
e2e_set_speed 10

# The card question's arrow over the first card, black on the table.
e2e_play_until "Please Select A Card" 120
e2e_wait_for "↓"
expect_cell 28 17 "↓"
expect_colors 28 17 "30 46"
e2e_keys Escape
e2e_expect_status 0
