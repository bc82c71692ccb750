#!/usr/bin/env bash
# F4 over a bidding question: the review of the hand so far (the player's
# cards and the turned-up one, never the others') opens over the table, the arrows leave it open, another key closes it
# with every cell back and the question still waiting; Esc then quits.
# A hand played to its end in the terminal is weighed as it ends, so that
# --review prints its worths.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_start_as_tester /nosound --seed 4
e2e_wait_for "Choose One" 30
before="$(e2e_screen_with_colors)"

e2e_keys F4
e2e_wait_for "Review of your decisions"
e2e_screen_has "The hand in progress, so far:" || e2e_fail "the review shows no hand in progress"
e2e_screen_has "turned up" || e2e_fail "the review shows no deal"
e2e_screen_has "TESTER" || e2e_fail "the review shows no hand of the player's"
hands="$(e2e_screen | grep -cE '([0-9JQKA]+[HDCS] ){4}[0-9JQKA]+[HDCS]')"
[[ "$hands" == 1 ]] || e2e_fail "the hand in progress shows $hands hands, not the player's alone"
e2e_screen_has "Par:" && e2e_fail "the hand in progress shows its par, which the hidden hands decide"
[[ "$(e2e_row 3)" == *"║" ]] || e2e_fail "the review box does not reach column 80"
for key in Down Up PageDown PageUp; do
    e2e_keys "$key"
done
sleep 0.5
e2e_screen_has "Review of your decisions" || e2e_fail "a scrolling key closed the review"

e2e_keys x
e2e_wait_gone "Review of your decisions"
e2e_poll "$E2E_TIMEOUT" "the table did not come back cell for cell" \
    eval '[[ "$(e2e_screen_with_colors)" == "$before" ]]'
sleep 0.5
e2e_screen_has "Choose One" || e2e_fail "the key that closed the review answered the question"

e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored

HISTORY="$XDG_DATA_HOME/euchre/history.sqlite3"
hands() { sqlite3 "file:$HISTORY?mode=ro" "SELECT count(*) FROM hands" 2>/dev/null || echo 0; }
e2e_start_as_tester /nosound --seed 4
deadline=$(($(e2e_now_ms) + 120000))
while (($(hands) < 1)); do
    (($(e2e_now_ms) < deadline)) || e2e_fail "the first hand was never stored"
    e2e_play_until "Please Select A Card" 60
    e2e_answer_card card
done
e2e_keys Escape
e2e_wait_exit > /dev/null
newest="$("$E2E_BINARY" --games < /dev/null | awk 'NR == 1 { print $1 }')"
review="$("$E2E_BINARY" --review "$newest" --hand 1 < /dev/null)" || e2e_fail "--review failed"
[[ "$review" != *"No worths"* ]] || e2e_fail "the hand played in a terminal was not weighed: $review"
[[ "$review" =~ [+-][0-9]+\.[0-9] ]] || e2e_fail "the review shows no worth: $review"
