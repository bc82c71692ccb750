#!/usr/bin/env bash
# '?' at a question: the expert's advice. In a bidding question the worth
# line of each answer appears in the box, the highlight moves to the answer
# worth most, and Enter makes that bid; in a card question the arrow moves
# onto the card listed first, and Enter plays that card.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

screen_matches() { e2e_screen | grep -qE -- "$1"; }
wait_for_pattern() { e2e_poll "${2:-30}" "/$1/ did not appear" screen_matches "$1"; }

# The column (0-based, in characters) of the card arrow on row 17.
arrow_column() {
    local line
    line="$(e2e_row 17)"
    local prefix="${line%%↓*}"
    [[ "$prefix" != "$line" ]] || return 1
    echo "${#prefix}"
}

suit_letter() {
    case "$1" in
    ♥) echo H ;; ♦) echo D ;; ♣) echo C ;; ♠) echo S ;;
    esac
}

# The card under a column of the hand: rank on row 19, suit on row 20.
card_at() {
    local rank suit rankrow suitrow
    rankrow="$(e2e_row 19)"
    suitrow="$(e2e_row 20)"
    rank="${rankrow:$1:2}"
    rank="${rank// /}"
    rank="${rank//│/}"
    suit="$(suit_letter "${suitrow:$1:1}")"
    echo "$rank$suit"
}

hand_cards() {
    local column
    for column in 27 31 35 39 43 47; do
        card_at "$column"
    done
}

card_question_shown() {
    e2e_screen_has "It's Your Turn To Play" || e2e_screen_has "It's Your Lead"
}

# The background of a button's first cell on the buttons' row.
button_background() {
    local column colors
    column="$(e2e_column_of "$1" 24)"
    [[ -n "$column" ]] || e2e_fail "no button $1"
    colors="$(e2e_cell_colors "$column" 24)"
    echo "${colors#* }"
}

# The label of the entry worth most in the worth line; the first on a tie.
best_answer() {
    e2e_screen | grep -oE '[A-Za-z]+ [+-][0-9]+\.[0-9]' |
        awk '{ v = $2 + 0; if (best == "" || v > most) { best = $1; most = v } } END { print best }'
}

start_to_first_bid() {
    e2e_write_config 10 HINTER
    e2e_start -- /nosound --seed "$1"
    e2e_wait_for "<C>ONTINUE"
    e2e_keys Enter
    e2e_wait_for "[HINTER****]"
    e2e_keys Enter
    e2e_wait_for "It's Your turn" 30
}

# With this seed the first question's advice is to go alone, away from the
# Pass that starts highlighted.
start_to_first_bid 6
highlighted="$(button_background 'P<a>ss')"
plain="$(button_background '<G>o Alone')"
[[ "$highlighted" != "$plain" ]] || e2e_fail "Pass does not start highlighted"
e2e_keys '?'
wait_for_pattern 'Pass [+-][0-9]+\.[0-9]  Order [+-][0-9]+\.[0-9]  Alone [+-][0-9]+\.[0-9]'
[[ "$(best_answer)" == Alone ]] || e2e_fail "the seed's advice is $(best_answer), not Alone"
alone_highlighted() {
    [[ "$(button_background '<G>o Alone')" == "$highlighted" &&
        "$(button_background 'P<a>ss')" == "$plain" ]]
}
e2e_poll 10 "the highlight did not move from Pass to Go Alone" alone_highlighted
e2e_keys Enter
# Only a lone player is handed the partner's best card.
e2e_wait_for "Your Partner Has Given You His/Her Best Card" 30
e2e_keys Escape
e2e_expect_status 0

start_to_first_bid 14
e2e_keys '?'
wait_for_pattern 'Pass [+-][0-9]+\.[0-9]  (Order|Pick) [+-][0-9]+\.[0-9]  Alone [+-][0-9]+\.[0-9]'
e2e_screen | grep -E 'Pass [+-]' | grep -q '│ *$' || e2e_fail "the worth line covers the box's border"

# Every later question is answered the way the expert advises, up to the
# first card the human plays.
e2e_keys Enter
e2e_poll 30 "no card question" card_question_shown
before="$(arrow_column)" || e2e_fail "no card arrow"
e2e_keys '?'
# The cards are named with the suit symbols the hand shows.
wait_for_pattern '(9|10|J|Q|K|A)[♥♦♣♠] [+-][0-9]+\.[0-9]'
advised="$(e2e_screen | grep -oE '(9|10|J|Q|K|A)[♥♦♣♠] [+-][0-9]+\.[0-9]' | head -1)"
advised="${advised%% *}"
advised="${advised%?}$(suit_letter "${advised: -1}")"
after="$(arrow_column)" || e2e_fail "the arrow went away"
# With this seed the advice is not the first card.
[[ "$after" != "$before" ]] || e2e_fail "the arrow did not move"
[[ "$(card_at "$after")" == "$advised" ]] ||
    e2e_fail "the arrow (column $after, was $before) is not on $advised"
e2e_keys Enter
gone() { ! hand_cards | grep -qx "$advised"; }
e2e_poll 10 "$advised stayed in the hand" gone
e2e_keys Escape
e2e_expect_status 0
