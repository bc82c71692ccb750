#!/usr/bin/env bash
# A game killed with SIGKILL at a card question comes back with --resume at
# that question, the same hand and score on the same screen, without the
# about screen or the name entry; Esc then names the way back on stderr; and
# u at the next card question brings the one before back, cell for cell.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

HISTORY="$XDG_DATA_HOME/euchre/history.sqlite3"
hands() { sqlite3 "file:$HISTORY?mode=ro" "SELECT count(*) FROM hands" 2>/dev/null || echo 0; }
same_screen() { [[ "$(e2e_screen_with_colors)" == "$1" ]]; }
# The screen once the question is drawn and waits.
settled_screen() {
    sleep 0.5
    e2e_screen_with_colors
}

# Killed at the first card question of the second hand.
e2e_start_as_tester --seed 21
deadline=$(($(e2e_now_ms) + 120000))
while (($(hands) < 1)); do
    (($(e2e_now_ms) < deadline)) || e2e_fail "the first hand never ended"
    e2e_play_until "Please Select A Card" 60
    e2e_answer_card card
done
e2e_play_until "Please Select A Card" 60
killed="$(settled_screen)"
(($(e2e_hand_size) >= 4)) || e2e_fail "not the first card question of the hand"
kill -KILL "$(e2e_game_pid)"
e2e_wait_exit > /dev/null

e2e_start -- --resume /nosound
e2e_wait_for "Please Select A Card" 10
e2e_screen_lacks "<C>ONTINUE" || e2e_fail "the about screen was shown"
resumed="$(settled_screen)"
[[ "$resumed" == "$killed" ]] ||
    e2e_fail "the resumed question differs: $(diff <(echo "$killed") <(echo "$resumed"))"

# The next card question of the hand, then u: the one before comes back.
e2e_answer_card card
e2e_play_until "Please Select A Card" 60
e2e_keys u
e2e_poll 10 "u did not bring the question before back" same_screen "$resumed"

e2e_keys Escape
e2e_wait_exit > /dev/null
e2e_expect_status 0
grep -qx "euchre: game 1 is not finished; euchre --resume goes on with it" "$E2E_DIR/stderr" ||
    e2e_fail "no line names the way back: $(cat "$E2E_DIR/stderr")"
