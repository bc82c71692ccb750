#!/usr/bin/env bash
# Signals from outside: SIGTERM and SIGHUP end the run as Esc does; SIGINT
# and SIGQUIT do nothing; a crash still leaves the terminal as it was and
# dies of its signal.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

start_fresh_game() {
    rm -f "$E2E_WORK/EUCHRE.CFG"
    e2e_start_game
}

for signal in TERM HUP; do
    start_fresh_game
    kill -s "$signal" "$(e2e_game_pid)"
    e2e_expect_status 0
    e2e_expect_terminal_restored
    e2e_expect_config_size 12
done

# The same in the middle of a hand, with cards on the table.
for signal in TERM HUP; do
    rm -f "$E2E_WORK/EUCHRE.CFG"
    e2e_write_config 10 SIGNAL
    e2e_start -- /nosound --seed 9
    e2e_wait_for "<C>ONTINUE"
    e2e_keys Enter
    e2e_wait_for "[SIGNAL****]"
    e2e_keys Enter
    e2e_play_until "Please Select A Card" 60
    kill -s "$signal" "$(e2e_game_pid)"
    e2e_expect_status 0
    e2e_expect_terminal_restored
    e2e_expect_config_size 12
done

start_fresh_game
kill -s INT "$(e2e_game_pid)"
kill -s QUIT "$(e2e_game_pid)"
e2e_type "+"
e2e_poll "$E2E_TIMEOUT" "the game stopped after SIGINT and SIGQUIT" \
    eval '[[ "$(e2e_cell_colors 22 1)" == "32 40" ]]'
e2e_exited && e2e_fail "the game ended on SIGINT or SIGQUIT"
e2e_keys Escape
e2e_expect_status 0

for signal in SEGV ABRT; do
    start_fresh_game
    kill -s "$signal" "$(e2e_game_pid)"
    e2e_expect_status $((128 + $(kill -l "$signal")))
    e2e_expect_terminal_restored
    e2e_wait_gone "ESC - QUIT"
done
