#!/usr/bin/env bash
# The name entry as a player types it, and the name offered again next time.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

e2e_start -- /nosound --seed 3
e2e_wait_for "<C>ONTINUE"
e2e_keys Enter
e2e_wait_for " Enter Your First Name "
e2e_wait_for "[**********]"
# Enter on the empty field is not taken: keys are read in order, so the
# letters after it still land in the field.
e2e_keys Enter
e2e_type "an1 n"
e2e_wait_for "[ANN*******]"
e2e_keys BSpace
e2e_wait_for "[AN********]"
e2e_type "naxxxxxxxxxxxx"
e2e_wait_for "[ANNAXXXXXX]"
e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace
e2e_wait_for "[ANNA******]"
e2e_keys Enter
e2e_wait_gone " Enter Your First Name "
e2e_wait_for "/ANNA"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_config_size 12
[[ "$(tail -c 11 "$E2E_WORK/EUCHRE.CFG" | tr -d '\0')" == ANNA ]] || e2e_fail "the name was not kept"

rm -f "$E2E_DIR/status" "$E2E_DIR/stty.after"
e2e_tmux kill-server
e2e_start -- /nosound
e2e_wait_for "<C>ONTINUE"
e2e_keys Enter
e2e_wait_for "[ANNA******]"
e2e_type "z"
e2e_wait_for "[Z*********]"
e2e_keys Escape
e2e_expect_status 0
