#!/usr/bin/env bash
# The way out when the world is unkind: a file size limit of 0 (the terminal
# is restored first, the exit is clean, no temporary file stays); a terminal
# with no alternate screen is left clear; an EUCHRE.CFG that is a FIFO is no
# file at all.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"
game="$E2E_BINARY"

# Starts the game, steps the speed up so that EUCHRE.CFG has news to keep,
# and quits: the game must end well and leave the terminal as it found it.
speed_up_and_quit() {
    e2e_start
    e2e_wait_for "<C>ONTINUE"
    e2e_type "+"
    e2e_expect_speed_marker 22
    e2e_keys Escape
    e2e_expect_status 0
    e2e_expect_terminal_restored
}

# The game, as started by a shell that limits the size of files it writes.
{
    echo '#!/usr/bin/env bash'
    echo 'ulimit -f 0'
    printf 'exec %q "$@"\n' "$game"
} > "$E2E_DIR/limited"
chmod +x "$E2E_DIR/limited"
E2E_BINARY="$E2E_DIR/limited"
speed_up_and_quit
leftovers="$(find "$E2E_WORK" -name 'EUCHRE.CFG*' -size 0)"
[[ -z "$leftovers" ]] || e2e_fail "files left behind: $leftovers"
E2E_BINARY="$game"

# On a terminal with no alternate screen, the way out by Esc and the
# emergency way out of a deadly signal both leave the screen clear.
for way in Escape USR1; do
    e2e_start_game --term vt100
    if [[ "$way" == Escape ]]; then
        e2e_keys Escape
        e2e_expect_status 0
    else
        kill -s "$way" "$(e2e_game_pid)"
        e2e_expect_status $((128 + $(kill -l "$way")))
    fi
    e2e_poll "$E2E_TIMEOUT" "the pane did not finish" \
        eval '[[ "$(e2e_pane_flag pane_title)" == e2e-finished ]]'
    e2e_screen_has "ESC - QUIT" && e2e_fail "the table stays on the vt100 screen after $way"
    e2e_screen_has "ONTINUE" && e2e_fail "the about box stays on the vt100 screen after $way"
done

rm -f "$E2E_WORK/EUCHRE.CFG"
mkfifo "$E2E_WORK/EUCHRE.CFG"
speed_up_and_quit
[[ -p "$E2E_WORK/EUCHRE.CFG" ]] || e2e_fail "the FIFO was replaced"
