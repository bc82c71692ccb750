#!/usr/bin/env bash
# The history file from the outside: a game killed in its third hand keeps
# two whole hands in a sound file; two games at once keep all their hands;
# --games, --stats and --replay read it without writing; a file that cannot
# be used gives a game all the same and one line on stderr at the end;
# another program's database is left as it was and the reports refuse it,
# and a FIFO, at once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

HISTORY="$XDG_DATA_HOME/euchre/history.sqlite3"
query() { sqlite3 "file:$HISTORY?mode=ro" "$1"; }
hands() { query "SELECT count(*) FROM hands" 2>/dev/null || echo 0; }

second_ended() { ! e2e_tmux list-panes -t second -F '#{pane_dead}' 2>/dev/null | grep -q 0; }
# A key typed while a dialog is still opening is dropped with the
# typed-ahead keys, so it is typed again until the game ends.
enter_until_exited() { e2e_exited || { e2e_keys Enter && false; }; }
escape_until() { "$1" || { e2e_keys Escape && false; }; }

# Plays card questions until the file holds N hands.
play_until_hands() {
    local want="$1" deadline=$(($(e2e_now_ms) + 120000))
    while (($(hands) < want)); do
        (($(e2e_now_ms) < deadline)) || e2e_fail "the file never held $want hands"
        e2e_play_until "Please Select A Card" 60
        e2e_answer_card card
    done
}

# Killed in the middle of the third hand.
e2e_start_as_tester --seed 21
play_until_hands 2
e2e_play_until "Please Select A Card" 60
kill -KILL "$(e2e_game_pid)"
e2e_wait_exit > /dev/null
[[ "$(stat -c %a "$XDG_DATA_HOME/euchre")" == 700 ]] || e2e_fail "the folder is not mode 0700"
[[ "$(query "PRAGMA integrity_check")" == ok ]] || e2e_fail "the file is not sound"
[[ "$(hands)" == 2 ]] || e2e_fail "not two whole hands: $(hands)"
[[ "$(query "SELECT count(*) FROM moves WHERE kind = 'trick'")" -ge 4 ]] ||
    e2e_fail "the two hands lack their tricks"

list="$("$E2E_BINARY" --games < /dev/null)" || e2e_fail "--games failed"
[[ "$list" == "1 "*"TESTER"*"unfinished"*"seed 21"* ]] || e2e_fail "--games: $list"
stats="$("$E2E_BINARY" --stats tester < /dev/null)" || e2e_fail "--stats failed"
[[ "$stats" == *"Statistics for TESTER"*"Hands played:   2"* ]] || e2e_fail "--stats: $stats"

# The replay shows the game and ends where the record ends.
before="$(md5sum < "$HISTORY")"
e2e_start --replay 1
e2e_wait_for "End of the recorded game" 120
e2e_poll 10 "the replay did not end" enter_until_exited
e2e_expect_status 0
[[ "$(md5sum < "$HISTORY")" == "$before" ]] || e2e_fail "the replay wrote to the file"

# Two games at once in two terminals: each keeps every hand it finished,
# numbered without a gap, and neither lost its history.
e2e_start_as_tester --seed 31
first_target="$E2E_TARGET"
first_dir="$E2E_DIR"
mkdir -p "$E2E_DIR/second"
e2e_tmux new-session -d -s second -x 80 -y 25 \
    "cd '$E2E_WORK' && exec '$E2E_BINARY' --seed 32 2> '$E2E_DIR/second/stderr'"
E2E_TARGET=second
e2e_wait_for "<C>ONTINUE"
e2e_keys Enter
e2e_wait_for "[TESTER****]"
e2e_keys Enter
seed_hands() {
    query "SELECT count(*) FROM hands JOIN games ON games.id = game_id WHERE seed = $1" \
        2>/dev/null || echo 0
}
deadline=$(($(e2e_now_ms) + 200000))
while (($(seed_hands 31) < 2 || $(seed_hands 32) < 2)); do
    (($(e2e_now_ms) < deadline)) || e2e_fail "the two games did not reach two hands each"
    for target in "$first_target" second; do
        E2E_TARGET="$target"
        e2e_play_until "Please Select A Card" 60
        e2e_answer_card card
    done
done
# The second game first: the player watches the first game's status.
E2E_TARGET=second
e2e_poll 10 "the second game did not end" escape_until second_ended
E2E_TARGET="$first_target"
e2e_poll 10 "the first game did not end" escape_until e2e_exited
e2e_expect_status 0
for seed in 31 32; do
    numbers="$(query "SELECT group_concat(number) FROM hands JOIN games ON games.id = game_id
                      WHERE seed = $seed ORDER BY number")"
    [[ "$numbers" == 1,2* ]] || e2e_fail "game of seed $seed kept hands '$numbers'"
done
# Each quit in the middle of its game, which names the way back and no loss.
lost="$(grep -hv "is not finished; euchre --resume goes on with it" \
    "$first_dir/stderr" "$first_dir/second/stderr" || true)"
[[ -z "$lost" ]] || e2e_fail "a game lost its history: $lost"
[[ "$(query "PRAGMA integrity_check")" == ok ]] || e2e_fail "the file is not sound"

# A file that is not a database: the game plays, the file is left alone,
# and one line names the file once the terminal is restored.
printf 'not a database at all' > "$E2E_DIR/garbage"
e2e_start_as_tester --history "$E2E_DIR/garbage"
e2e_play_until "Please Select A Card" 60
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
[[ "$(cat "$E2E_DIR/garbage")" == "not a database at all" ]] || e2e_fail "the garbage was changed"
[[ "$(wc -l < "$E2E_DIR/stderr")" == 1 ]] || e2e_fail "not one line on stderr"
grep -qx "euchre: $E2E_DIR/garbage is not a Euchre history file; this game was not recorded" \
    "$E2E_DIR/stderr" ||
    e2e_fail "stderr: $(cat "$E2E_DIR/stderr")"

# Another program's database: left byte for byte with nothing made beside
# it, the game played all the same, and the line says it is not a history.
notes="$E2E_DIR/notes/notes.db"
mkdir -p "$(dirname "$notes")"
sqlite3 "$notes" "PRAGMA journal_mode=WAL; CREATE TABLE notes(x); INSERT INTO notes VALUES('keep');" \
    > /dev/null
before="$(md5sum < "$notes")"
e2e_start_as_tester --history "$notes"
e2e_play_until "Please Select A Card" 60
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
[[ "$(md5sum < "$notes")" == "$before" ]] || e2e_fail "another program's database was changed"
[[ "$(ls "$(dirname "$notes")")" == notes.db ]] ||
    e2e_fail "files were made beside it: $(ls "$(dirname "$notes")")"
[[ "$(cat "$E2E_DIR/stderr")" == \
    "euchre: $notes is not a Euchre history file; this game was not recorded" ]] ||
    e2e_fail "stderr: $(cat "$E2E_DIR/stderr")"

# The reports refuse it, and a FIFO, at once with one line and status 1.
mkfifo "$E2E_DIR/fifo"
for file in "$notes" "$E2E_DIR/fifo"; do
    for report in --games "--stats TESTER" "--replay 1"; do
        status=0
        # shellcheck disable=SC2086 # the report's words are split on purpose
        err="$(timeout 10 "$E2E_BINARY" --history "$file" $report 2>&1 > /dev/null < /dev/null)" ||
            status=$?
        [[ "$status" == 1 ]] || e2e_fail "$report on $file: status $status"
        [[ "$err" == "euchre: $file "* && "$err" != *$'\n'* ]] ||
            e2e_fail "$report on $file: $err"
    done
done
[[ "$(md5sum < "$notes")" == "$before" ]] || e2e_fail "a report changed another program's database"
