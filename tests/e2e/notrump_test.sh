#!/usr/bin/env bash
# "/notrump" on the real binary: with seed 1 every seat passes the turned-up
# card, so the human is asked in round two; making trump brings the suit
# question with a <N>O TRUMP button beside the suits, '?' weighs it with
# them, and 'n' names it: the trump panel says NO TRUMP and play begins.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_start_as_tester /nosound /NOTRUMP --seed 1
e2e_wait_for "P<a>ss"
e2e_keys a
e2e_wait_for "<M>ake Trump"
e2e_keys m
e2e_wait_for "Make Which Suit Trump?"
e2e_screen_has "<N>O TRUMP" || e2e_fail "no NO TRUMP button"
e2e_screen_has "C<A>NCEL" || e2e_fail "no cancel button beside it"
e2e_keys "?"
e2e_wait_for "No trump "
e2e_keys n
e2e_wait_gone "Make Which Suit Trump?"
e2e_wait_for " NO TRUMP"
e2e_screen_has "** TRUMPS **" || e2e_fail "no trump panel"
e2e_wait_for "Please Select A Card"
e2e_keys Escape
e2e_wait_exit >/dev/null
e2e_expect_terminal_restored
