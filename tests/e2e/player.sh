# A player that reads the screen and answers every kind of question the game
# asks, for whole games in tmux. Source after lib.sh.
#
#   e2e_write_config SPEED NAME     EUCHRE.CFG in the game's folder
#   e2e_play_game [seconds]         answers until the play-again question shows
#
# E2E_MET holds one word per kind of question answered (bid1, bid2, suit,
# cancel, alone, order, pickup, card, discard, refusal, bestcard, unbeatable),
# so a test can ask which were met.

E2E_MET=" "
E2E_CHOICE=0

e2e_write_config() {
    local speed="$1" name="$2"
    {
        printf "\\x$(printf '%02x' "$speed")"
        printf '%s' "$name"
        head -c $((11 - ${#name})) /dev/zero
    } > "$E2E_WORK/EUCHRE.CFG"
}

e2e_met() { [[ "$E2E_MET" == *" $1 "* ]] || E2E_MET+="$1 "; }

# A fixed sequence of choices, so a run can be replayed.
e2e_next_choice() {
    E2E_CHOICE=$(((E2E_CHOICE * 1103515245 + 12345) % 2147483648))
    echo $(((E2E_CHOICE / 65536) % $1))
}

# Sends keys and waits for the screen to change, so the same question is
# never answered twice.
e2e_answer() {
    local before
    before="$(e2e_screen)"
    e2e_keys "$@"
    local deadline=$(($(e2e_now_ms) + 3000))
    while [[ "$(e2e_screen)" == "$before" ]] && (($(e2e_now_ms) < deadline)); do
        sleep 0.01
    done
}

e2e_answer_bid() {
    local screen="$1" pick
    pick="$(e2e_next_choice 8)"
    if [[ "$screen" == *"<M>ake Trump"* ]]; then
        e2e_met bid2
        case "$pick" in
        0 | 1) e2e_answer m ;;
        2) e2e_met alone && e2e_answer g ;;
        *) e2e_answer a ;;
        esac
    else
        e2e_met bid1
        case "$pick" in
        0) if [[ "$screen" == *"P<i>ck It Up"* ]]; then e2e_met pickup; else e2e_met order; fi
           e2e_answer Tab Enter ;;
        1) e2e_met alone && e2e_answer g ;;
        *) e2e_answer a ;;
        esac
    fi
}

e2e_answer_suit() {
    local screen="$1"
    if (($(e2e_next_choice 4) == 0)); then
        e2e_met cancel
        e2e_answer a
        return
    fi
    e2e_met suit
    local letter
    for letter in H D C S; do
        if [[ "$screen" == *"<$letter>"* ]]; then
            e2e_answer "$(tr 'A-Z' 'a-z' <<<"$letter")"
            return
        fi
    done
}

# A card is chosen by moving the arrow a number of steps; after a refusal the
# next card along is tried.
E2E_CARD_STEP=0
e2e_answer_card() {
    local kind="$1" keys=()
    e2e_met "$kind"
    local steps=$E2E_CARD_STEP
    while ((steps-- > 0)); do keys+=(Right); done
    e2e_answer "${keys[@]}" Enter
}

e2e_play_game() {
    local seconds="${1:-240}" screen
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    while (($(e2e_now_ms) < deadline)); do
        e2e_exited && e2e_fail "the game ended in the middle"
        screen="$(e2e_screen)"
        case "$screen" in
        *"Would You Like To Play Again?"*) return 0 ;;
        *"You must follow suit"*)
            e2e_met refusal
            E2E_CARD_STEP=$((E2E_CARD_STEP + 1))
            e2e_answer c
            ;;
        *"Make Which Suit Trump?"*) e2e_answer_suit "$screen" ;;
        *"It's Your turn"*"Choose One"*) e2e_answer_bid "$screen" ;;
        *"Can't Be Beat"*) e2e_met unbeatable && e2e_answer c ;;
        *"Your Partner Needs Your Best Card"*) e2e_answer_card bestcard ;;
        *"Discard One Card"*) e2e_answer_card discard ;;
        *"Please Select A Card"*)
            # Start each new card question from a different card.
            [[ "$screen" == *"It's Your Lead"* ]] && E2E_CARD_STEP=$(e2e_next_choice 3)
            e2e_answer_card card
            ;;
        *) sleep 0.02 ;;
        esac
    done
    e2e_fail "no game over within $seconds s (met:$E2E_MET)"
}
