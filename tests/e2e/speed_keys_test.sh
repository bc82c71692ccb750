#!/usr/bin/env bash
# Plus and minus move the speed marker at once (column 14 + speed, green on
# black), stop at 10 and 1, and the speed at exit is kept in EUCHRE.CFG.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_start

marker_column() { e2e_speed_marker_column; }
expect_marker() { e2e_expect_speed_marker "$1"; }

# A speed key empties the key queue, so each waits for the one before. At a
# limit nothing moves, so the key after it may be typed before the limit key
# was taken and be emptied away with it: that one is typed again until the
# marker moves.
step() {
    e2e_type "$1"
    expect_marker "$2"
}
step_at_limit() { step "$@"; }
moved_from() { ! e2e_speed_marker_at "$1"; }
step_after_limit() {
    local key="$1" from="$2" to="$3" tries=0
    until e2e_type "$key" && e2e_within "$E2E_TIMEOUT" moved_from "$from"; do
        ((++tries < 5)) || e2e_fail "the speed did not move from column $from"
    done
    expect_marker "$to"
}

e2e_wait_for "<C>ONTINUE"
expect_marker 21
[[ "$(e2e_cell_colors 21 1)" == "32 40" ]] || e2e_fail "the marker at speed 7 is not green on black"
for column in 22 23 24; do
    step + "$column"
done
step_at_limit + 24
step_after_limit - 24 23
for column in 22 21 20 19 18 17 16 15; do
    step - "$column"
done
step_at_limit - 15
step_after_limit + 15 16
step + 17
[[ "$(e2e_row 1)" == *"-  SPEED   +"* ]] || e2e_fail "the label changed"

e2e_keys Escape
e2e_expect_status 0
e2e_expect_config_size 12
speed="$(od -An -tu1 -N1 "$E2E_WORK/EUCHRE.CFG" | tr -d ' ')"
[[ "$speed" == 3 ]] || e2e_fail "EUCHRE.CFG keeps speed $speed, expected 3"
