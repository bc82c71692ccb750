#!/usr/bin/env bash
# The command line and the options file of the real binary: a faulty one
# ends with status 2 and GNU's words before any terminal is used (without a
# terminal a game would end with status 1), and an unknown switch is named
# once the game has given the terminal back.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

options="$XDG_CONFIG_HOME/euchre/options"
mkdir -p "$(dirname "$options")"

# expect_refused "ARGUMENTS" "STDERR": the binary run with no terminal.
expect_refused() {
    local status=0
    # shellcheck disable=SC2086
    (cd "$E2E_WORK" && "$E2E_BINARY" $1 < /dev/null > "$E2E_DIR/stdout" 2> "$E2E_DIR/stderr") ||
        status=$?
    [[ "$status" == 2 ]] || e2e_fail "$1: exit status $status, expected 2"
    [[ "$(cat "$E2E_DIR/stderr")" == "$2" ]] ||
        e2e_fail "$1: stderr is '$(cat "$E2E_DIR/stderr")', expected '$2'"
    [[ ! -s "$E2E_DIR/stdout" ]] || e2e_fail "$1: something was written to stdout"
    [[ ! -e "$E2E_WORK/EUCHRE.CFG" ]] || e2e_fail "$1: EUCHRE.CFG was written"
}

try="Try 'euchre --help' for more information."
expect_refused "--hepl" "euchre: unrecognized option '--hepl'
$try"
expect_refused "/nosound --no-history=1" "euchre: option '--no-history' doesn't allow an argument
$try"
expect_refused "--replay" "euchre: --replay needs the number of a game, as --games lists them"
expect_refused "--options $E2E_DIR/none" "euchre: $E2E_DIR/none: no such options file (an ordinary file)"

printf '# our table\n/stick /nopass\n--points 110\n' > "$options"
expect_refused "/nosound" "$options:3: --points needs a whole number from 1 to 99"

# The file's fault stops the start inside a terminal too, which is left as it was.
e2e_start
[[ "$(e2e_wait_exit)" == 2 ]] || e2e_fail "a bad options file did not end the start with status 2"
e2e_expect_terminal_restored
grep -qF "$options:3:" "$E2E_DIR/stderr" || e2e_fail "the options file's line was not named"

# A good file and a mistyped switch: the game starts, and the switch is
# named once the terminal is back.
printf '/stick --points 11\n' > "$options"
e2e_start_game /expret
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
[[ "$(cat "$E2E_DIR/stderr")" == "euchre: unknown switch /expret was ignored; did you mean /expert?" ]] ||
    e2e_fail "the unknown switch was not named after the game"
