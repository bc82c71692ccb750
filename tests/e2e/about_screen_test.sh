#!/usr/bin/env bash
# The start screen: the top line, the about screen over the table, and its
# Continue button; Enter closes it and the run goes on; F10 opens it again.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start

e2e_wait_for "<C>ONTINUE"
top="$(e2e_row 1)"
[[ "$top" == *"-  SPEED   +"*"ESC - QUIT"*"F10 - ABOUT"* ]] || e2e_fail "top line: $top"
[[ "${top:13:12}" == "-  SPEED   +" ]] || e2e_fail "speed bar not in columns 14 to 25: $top"
[[ "$(e2e_row 2)" == "╔"*"╗" ]] || e2e_fail "no double box on row 2"
[[ "$(e2e_row 25)" == "╚"*"╝" ]] || e2e_fail "no double box on row 25"
[[ "$(e2e_cell_colors 40 1)" == "30 45" ]] || e2e_fail "ESC - QUIT is not black on magenta"
[[ "$(e2e_cell_colors 1 1)" == *" 46" ]] || e2e_fail "column 1 of the top line is not the cyan table"
[[ "$(e2e_cell_colors 40 12)" == "30 45" ]] || e2e_fail "the about box is not black on magenta"
[[ "$(e2e_pane_flag cursor_flag)" == 0 ]] || e2e_fail "the cursor is shown"

e2e_keys Enter
e2e_wait_gone "<C>ONTINUE"
e2e_wait_for "ESC - QUIT"

# F10 itself opens it again over the name entry, and Enter puts that back.
e2e_wait_for " Enter Your First Name "
e2e_keys F10
e2e_wait_for "<C>ONTINUE"
e2e_wait_gone " Enter Your First Name "
e2e_keys Enter
e2e_wait_for " Enter Your First Name "
e2e_wait_gone "<C>ONTINUE"
e2e_keys Escape
e2e_expect_status 0
