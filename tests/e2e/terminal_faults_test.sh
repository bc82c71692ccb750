#!/usr/bin/env bash
# The terminal whatever happens to the process: every signal whose default
# ends it leaves the terminal as it was and still ends it; SIGPIPE and
# SIGXFSZ end nothing; a stop and continue from outside puts the game's
# terminal modes and screen back; signals a parent left blocked (TERM, HUP,
# WINCH) still work.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"
game="$E2E_BINARY"

# A stand-in for the game that sets up the process as a parent might, then
# becomes the game through the given command (the same process, so the pid
# and the status are the game's).
wrap_game() {
    local wrapper="$E2E_DIR/wrapped"
    {
        echo '#!/usr/bin/env bash'
        printf 'exec %s %q "$@"\n' "$1" "$game"
    } > "$wrapper"
    chmod +x "$wrapper"
    E2E_BINARY="$wrapper"
}

for signal in USR1 USR2 ALRM XCPU SYS TRAP VTALRM PROF IO PWR STKFLT RTMIN; do
    e2e_start_game
    kill -s "$signal" "$(e2e_game_pid)"
    e2e_expect_status $((128 + $(kill -l "$signal")))
    e2e_expect_terminal_restored
done

# tmux hands its panes SIGPIPE ignored; a shell would not.
wrap_game "perl -e '\$SIG{PIPE} = \$SIG{XFSZ} = \"DEFAULT\"; exec @ARGV or die'"
e2e_start_game
kill -s PIPE "$(e2e_game_pid)"
kill -s XFSZ "$(e2e_game_pid)"
e2e_type "+"
e2e_expect_speed_marker 22
e2e_exited && e2e_fail "the game ended on SIGPIPE or SIGXFSZ"
e2e_keys Escape
e2e_expect_status 0
E2E_BINARY="$game"

# What a shell does to the terminal while the job is stopped: cooked mode,
# echo, and whatever it prints.
e2e_start_game
pane_tty="$(e2e_pane_flag pane_tty)"
kill -s STOP "$(e2e_game_pid)"
stty -F "$pane_tty" sane
printf '\r\nSHELL WAS HERE' > "$pane_tty"
e2e_wait_for "SHELL WAS HERE"
kill -s CONT "$(e2e_game_pid)"
e2e_poll "$E2E_TIMEOUT" "the game's terminal modes did not come back" \
    eval 'stty -F "$pane_tty" -a | grep -qw -- -echo'
stty -F "$pane_tty" -a | grep -qw -- -icanon || e2e_fail "the terminal stays in cooked mode"
e2e_wait_gone "SHELL WAS HERE"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored

blocked="$(kill -l TERM), $(kill -l HUP), $(kill -l WINCH)"
wrap_game "perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new($blocked)) or die; exec @ARGV or die'"
for signal in TERM HUP; do
    e2e_start_game
    kill -s "$signal" "$(e2e_game_pid)"
    e2e_expect_status 0
    e2e_expect_terminal_restored
done
# A resize still reaches the game: the notice for a small terminal shows,
# and the table comes back when the terminal grows again.
e2e_start_game
e2e_resize 60 20
e2e_wait_for "80 x 24"
e2e_resize 80 25
e2e_wait_for "<C>ONTINUE"
e2e_keys Escape
e2e_expect_status 0
