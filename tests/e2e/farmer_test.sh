#!/usr/bin/env bash
# "/farmer" on the real binary: seed 1 deals the human three nines and tens
# or more, so before round one a dialog offers the trade; '?' lists the
# worth of keeping and of trading, and 't' trades: the hand shows the kitty's
# cards in place of three of its own before the first bid is asked.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

hand() { e2e_row 19; e2e_row 20; }

e2e_start_as_tester /nosound /FARMER --seed 1
e2e_wait_for "You Hold A Farmer's Hand"
e2e_screen_has "Trade Three Nines And Tens For The Kitty?" || e2e_fail "no second line"
e2e_screen_has "<K>eep" || e2e_fail "no keep button"
e2e_screen_has "<T>rade" || e2e_fail "no trade button"
dealt="$(hand)"
e2e_keys "?"
e2e_wait_for "Keep "
e2e_screen_has "Trade " || e2e_fail "the hint does not weigh the trade"
e2e_keys t
e2e_wait_gone "You Hold A Farmer's Hand"
e2e_wait_for "Choose One"
[[ "$(hand)" != "$dealt" ]] || e2e_fail "the hand did not change with the trade"
e2e_keys Escape
e2e_wait_exit >/dev/null
e2e_expect_terminal_restored
