#!/usr/bin/env bash
# Esc ends the run at once: exit status 0, the terminal as it was before,
# the shell's screen back and a 12-byte EUCHRE.CFG.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start

e2e_wait_for "<C>ONTINUE"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
e2e_expect_config_size 12
e2e_screen_lacks "ESC - QUIT" || e2e_fail "the game screen stays after the end"
[[ ! -s "$E2E_DIR/stderr" ]] || e2e_fail "the game wrote to stderr"
[[ -z "$(find "$E2E_WORK" -name 'EUCHRE.CFG.*')" ]] || e2e_fail "a temporary file was left"
