#!/usr/bin/env bash
# Whole games through the terminal until every kind of question has been met
# and answered: passing, ordering up, picking up, making each suit trump,
# cancelling the suit question, going alone, discarding, passing the best card
# to a lone partner, taking the partner's card when alone, following suit
# after a refusal, and the unbeatable hand's Continue.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"
e2e_init "$1"

wanted=(bid1 bid2 order pickup hearts diamonds clubs spades cancel alone discard
    bestcard givenbest refusal unbeatable)

missing() {
    local kind left=()
    for kind in "${wanted[@]}"; do
        [[ "$E2E_MET" == *" $kind "* ]] || left+=("$kind")
    done
    echo "${left[*]}"
}

# A game is played to its end, or only until the last kind is met.
play_one() {
    e2e_start_as_tester /nosound --seed "$1"
    local played=0
    E2E_WANTED="${wanted[*]}" e2e_play_game 240 || played=$?
    if ((played == 2)); then
        e2e_keys Escape
    else
        e2e_keys n
    fi
    e2e_expect_status 0
}

e2e_play_unbeatable_game /nosound
e2e_keys n
e2e_expect_status 0

# On a busy machine a key can meet a dialog still opening and be typed
# again, which moves the later choices; more seeds leave room for that, and
# the loop ends as soon as every kind has been met.
for seed in $(seq 1 20); do
    [[ -z "$(missing)" ]] && break
    play_one "$seed"
    echo "seed $seed: met$E2E_MET"
done
[[ -z "$(missing)" ]] || e2e_fail "never met: $(missing)"
