#!/usr/bin/env bash
# SIGTERM while the game is held under the small-terminal notice ends the
# run as Esc does, whether the terminal stays small or grows back at once,
# in the middle of a hand as on the about screen: the terminal as it was
# and EUCHRE.CFG written.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

expect_clean_end() {
    e2e_expect_status 0
    e2e_expect_terminal_restored
    e2e_expect_config_size 12
}

# The notice from the start, the terminal left small.
rm -f "$E2E_WORK/EUCHRE.CFG"
e2e_start --size 60x20
e2e_wait_for "80 x 24"
kill -s TERM "$(e2e_game_pid)"
expect_clean_end

# In the middle of a hand, shrunk under the notice, then the signal: once
# with the terminal left small, once grown back right after it.
for grow in no yes; do
    rm -f "$E2E_WORK/EUCHRE.CFG"
    e2e_write_config 10 HOLDER
    e2e_start -- /nosound --seed 9
    e2e_wait_for "<C>ONTINUE"
    e2e_keys Enter
    e2e_wait_for "[HOLDER****]"
    e2e_keys Enter
    e2e_play_until "Please Select A Card" 60
    e2e_resize 60 20
    e2e_wait_for "80 x 24"
    kill -s TERM "$(e2e_game_pid)"
    [[ "$grow" == yes ]] && e2e_resize 80 25
    expect_clean_end
done
