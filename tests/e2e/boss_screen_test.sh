#!/usr/bin/env bash
# Alt+Space and Ctrl+Space show the boss screen (a bare prompt on black with
# the cursor after it) and bring the screen back exactly as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start

e2e_wait_for "<C>ONTINUE"
before="$(e2e_screen_with_colors)"

expect_boss_screen() {
    e2e_wait_for 'C:\>'
    e2e_wait_gone "ESC - QUIT"
    [[ "$(e2e_screen | grep -c .)" == 1 ]] || e2e_fail "more than the prompt on the boss screen"
    [[ "$(e2e_pane_flag cursor_flag)" == 1 ]] || e2e_fail "no cursor on the boss screen"
    [[ "$(e2e_pane_flag cursor_x),$(e2e_pane_flag cursor_y)" == "4,0" ]] ||
        e2e_fail "the cursor is not after the prompt"
}
screen_restored() { [[ "$(e2e_screen_with_colors)" == "$before" ]]; }

for open_key in M-Space C-Space; do
    e2e_keys "$open_key"
    expect_boss_screen
    e2e_type "x+"
    e2e_keys Enter
    e2e_keys C-Space
    e2e_poll "$E2E_TIMEOUT" "the screen did not come back exactly after $open_key" screen_restored
    [[ "$(e2e_pane_flag cursor_flag)" == 0 ]] || e2e_fail "the cursor stays after the boss screen"
done

e2e_keys M-Space
expect_boss_screen
e2e_keys Escape
e2e_expect_status 0
e2e_expect_config_size 12
