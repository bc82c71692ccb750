#!/usr/bin/env bash
# A vt100 has no colours: the highlighted button of a question is the one in
# reverse video, and the reverse moves with the highlight.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_write_config 10 TESTER
e2e_start --term vt100 -- /nosound --seed 4
e2e_wait_for "<C>ONTINUE"
e2e_keys Enter
e2e_wait_for "[TESTER****]"
e2e_keys Enter
e2e_wait_for "Choose One" 30

row="$(e2e_screen | grep -n 'P<a>ss' | cut -d: -f1)"
[[ -n "$row" ]] || e2e_fail "no bidding buttons"
pass="$(e2e_column_of 'P<a>ss' "$row")"
order="$(e2e_column_of '<O>rder It Up' "$row")"
reversed() { [[ "$(e2e_cell_attributes "$1" "$row")" == reverse* ]]; }

reversed "$pass" || e2e_fail "the highlighted Pass button is not in reverse video"
reversed "$order" && e2e_fail "the plain Order button is in reverse video too"
e2e_keys Right
e2e_poll "$E2E_TIMEOUT" "the reverse video did not follow the highlight to Order" reversed "$order"
reversed "$pass" && e2e_fail "Pass stayed in reverse video"

e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
