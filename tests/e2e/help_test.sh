#!/usr/bin/env bash
# F1 over a bidding question: on the last page the next-page keys only sound
# a short tone and the help stays; Esc closes it with every cell back, column
# 80 included, and the question is still waiting; a second Esc quits.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_start_as_tester /nosound --seed 4
e2e_wait_for "Choose One" 30
before="$(e2e_screen_with_colors)"

e2e_keys F1
e2e_wait_for "Page 1 of"
[[ "$(e2e_row 3)" == *"║" ]] || e2e_fail "the help box does not reach column 80"
pages="$(e2e_screen | grep -o 'Page 1 of [0-9]*' | grep -o '[0-9]*$')"
for ((page = 2; page <= pages; page++)); do
    e2e_keys PageDown
    e2e_wait_for "Page $page of $pages"
done
for key in Space Enter Right PageDown; do
    e2e_keys "$key"
done
sleep 0.5
e2e_screen_has "Page $pages of $pages" || e2e_fail "a next-page key on the last page closed the help"

e2e_keys Escape
e2e_wait_gone "Page $pages of $pages"
e2e_poll "$E2E_TIMEOUT" "the table did not come back cell for cell" \
    eval '[[ "$(e2e_screen_with_colors)" == "$before" ]]'
sleep 0.5
e2e_screen_has "Choose One" || e2e_fail "a key given to the help answered the question"

e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
