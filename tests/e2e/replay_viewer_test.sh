#!/usr/bin/env bash
# The replay as a hand viewer in a real terminal: REPLAY with the game and the
# hand on the top line, the partner's hand face up (face down with /hidden),
# Space to pause and go on, Right for one play, PgDn and PgUp between hands,
# Esc to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

HISTORY="$XDG_DATA_HOME/euchre/history.sqlite3"
hands() { sqlite3 "file:$HISTORY?mode=ro" "SELECT count(*) FROM hands" 2>/dev/null || echo 0; }

# Two whole hands to look back at.
e2e_start_as_tester --seed 21 /nosound
deadline=$(($(e2e_now_ms) + 120000))
while (($(hands) < 2)); do
    (($(e2e_now_ms) < deadline)) || e2e_fail "the file never held two hands"
    e2e_play_until "Please Select A Card" 60
    e2e_answer_card card
done
e2e_keys Escape
e2e_wait_exit > /dev/null

top() { e2e_row 1; }
top_has() { [[ "$(top)" == *"$1"* ]]; }
# The partner's hand on rows 3 and 4: ranks and suits, or the backs' fill.
partner_face_up() { [[ "$(e2e_row 3)" == *"│"[0-9AJQK]* && "$(e2e_row 3)" != *"▒"* ]]; }
partner_face_down() { [[ "$(e2e_row 3)" == *"▒▒"* ]]; }

e2e_write_config 6 TESTER
e2e_start -- --replay 1 /nosound
e2e_poll 10 "the top line does not say REPLAY" top_has "REPLAY #1"
e2e_poll 10 "no hand number on the top line" top_has "HAND 1"
e2e_poll 20 "the partner's hand is not face up" partner_face_up

e2e_keys Space
e2e_poll 10 "Space did not pause" top_has "PAUSED"
paused="$(e2e_screen)"
sleep 1
[[ "$(e2e_screen)" == "$paused" ]] || e2e_fail "the table moved while paused"

e2e_keys Right
e2e_poll 20 "Right did not make a play" eval '[[ "$(e2e_screen)" != "$paused" ]]'
e2e_poll 20 "the replay did not pause again after one play" top_has "PAUSED"

e2e_keys PageDown
e2e_poll 20 "PgDn did not go to the next hand" top_has "HAND 2"
e2e_keys PageUp
e2e_poll 20 "PgUp did not go back a hand" top_has "HAND 1"
top_has "PAUSED" || e2e_fail "going back a hand lost the pause"
e2e_keys Space
e2e_poll 10 "Space did not go on" eval '! top_has PAUSED'

e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored

# With /hidden only what the human saw.
e2e_start -- --replay 1 /nosound /hidden
e2e_poll 10 "the top line does not say REPLAY" top_has "REPLAY #1"
e2e_poll 20 "the partner's hand is not face down with /hidden" partner_face_down
e2e_keys Escape
e2e_expect_status 0
