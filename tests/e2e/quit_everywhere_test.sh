#!/usr/bin/env bash
# Esc ends the run from every kind of place the game can be: the about
# screen, the name entry, a bidding question, a card question, a speech
# balloon, a pause in play and the boss screen. Each time: exit status 0, the
# terminal as it was, and a 12-byte EUCHRE.CFG.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

# A game started with no EUCHRE.CFG, or with one at the given speed.
start_with_config() {
    rm -f "$E2E_WORK/EUCHRE.CFG"
    [[ -n "$1" ]] && e2e_write_config "$1" QUITTER
    e2e_start_game -- /nosound --seed 5
}

enter_name() {
    e2e_keys Enter
    e2e_wait_for "[QUITTER***]"
    e2e_keys Enter
}

quit_now() {
    local where="$1"
    e2e_keys Escape
    local status
    status="$(e2e_wait_exit)"
    [[ "$status" == 0 ]] || e2e_fail "$where: exit status $status"
    e2e_expect_terminal_restored
    e2e_expect_config_size 12
    echo "quit from $where"
}

start_with_config ""
quit_now "the about screen"

start_with_config ""
e2e_keys Enter
e2e_wait_for " Enter Your First Name "
quit_now "the name entry"

start_with_config 10
enter_name
e2e_wait_for "It's Your turn"
quit_now "a bidding question"

start_with_config 10
enter_name
e2e_wait_for "It's Your turn"
e2e_keys M-Space
e2e_wait_for 'C:\>'
quit_now "the boss screen"

start_with_config 10
enter_name
e2e_play_until "Please Select A Card" 60
quit_now "a card question"

# At speed 2 each balloon stays four seconds.
start_with_config 10
enter_name
e2e_wait_for "It's Your turn"
e2e_set_speed 2
e2e_answer a
e2e_poll "$E2E_TIMEOUT" "no speech balloon" eval \
    'e2e_screen_has "I'"'"'ll  Pass" || e2e_screen_has "Pick it up" || e2e_screen_has "Go Alone"'
quit_now "a speech balloon"

# After the human's card the others play with pauses of four seconds.
start_with_config 10
enter_name
e2e_play_until "Please Select A Card" 60
e2e_set_speed 2
e2e_answer Enter
e2e_screen_lacks "Please Select A Card" || e2e_fail "the card was not played"
quit_now "a pause in play"
