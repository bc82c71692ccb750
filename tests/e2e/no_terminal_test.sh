#!/usr/bin/env bash
# Without a usable terminal the game draws nothing and writes no file: one
# line on stderr and exit status 1.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

expect_refusal() {
    local what="$1" status="$2"
    [[ "$status" == 1 ]] || e2e_fail "$what: exit status $status, expected 1"
    [[ "$(wc -l < "$E2E_DIR/stderr")" == 1 ]] || e2e_fail "$what: not one line on stderr"
    [[ ! -s "$E2E_DIR/stdout" ]] || e2e_fail "$what: something was drawn"
    [[ ! -e "$E2E_WORK/EUCHRE.CFG" ]] || e2e_fail "$what: EUCHRE.CFG was written"
}

status=0
(cd "$E2E_WORK" && "$E2E_BINARY" < /dev/null > "$E2E_DIR/stdout" 2> "$E2E_DIR/stderr") || status=$?
expect_refusal "stdin not a terminal" "$status"

# Inside a real terminal, but with a terminal type curses does not know.
e2e_start --term no-such-terminal-type
status="$(e2e_wait_exit)"
: > "$E2E_DIR/stdout"
expect_refusal "unknown TERM" "$status"
e2e_expect_terminal_restored
