# A player that reads the screen and answers every kind of question the game
# asks, for whole games in tmux. Source after lib.sh.
#
#   e2e_write_config SPEED NAME     EUCHRE.CFG in the game's folder
#   e2e_start_as_tester ARGS...     starts at speed 10 as TESTER, to the deal
#   e2e_play_unbeatable_game ARGS... a whole game from seed 774's unbeatable hand
#   e2e_play_game [seconds]         answers until the play-again question shows
#   e2e_play_until TEXT [seconds]   answers until TEXT shows (or E2E_WANTED is met)
#
# E2E_MET holds one word per kind of question answered (bid1, bid2, hearts,
# diamonds, clubs, spades, cancel, alone, order, pickup, card, discard,
# refusal, bestcard, givenbest, unbeatable), so a test can ask which were met.
# With E2E_PASSIVE set the player passes every bid. With E2E_MOUSE set it
# clicks its cards, the pass button and the refusal's button instead of
# typing. E2E_SHIFT is how many rows of the table the pane leaves out at the
# top (1 in an 80 x 24 pane).

E2E_MET=" "
E2E_CHOICE="${E2E_CHOICE:-0}"
E2E_PASSIVE=""
E2E_MOUSE=""
E2E_SHIFT=0

e2e_write_config() {
    local speed="$1" name="$2"
    {
        printf "\\x$(printf '%02x' "$speed")"
        printf '%s' "$name"
        head -c $((11 - ${#name})) /dev/zero
    } > "$E2E_WORK/EUCHRE.CFG"
}

# The game started with ARGS at speed 10 under the name TESTER, taken past
# the about screen and the name entry.
e2e_start_as_tester() {
    e2e_write_config 10 TESTER
    e2e_start -- "$@"
    e2e_wait_for "<C>ONTINUE"
    e2e_keys Enter
    e2e_wait_for "[TESTER****]"
    e2e_keys Enter
}

# Seed 774 deals a computer seat the five highest trumps in the first hand
# when the human passes: the unbeatable hand comes at once, then the game is
# played on to the play-again question.
e2e_play_unbeatable_game() {
    E2E_PASSIVE=1
    e2e_start_as_tester "$@" --seed 774
    e2e_play_until "Can't Be Beat" 60
    E2E_PASSIVE=""
    e2e_play_game 240
}

# How many cards the human holds: the corners along row 18 of the hand.
e2e_hand_size() {
    local line
    line="$(e2e_row $((18 - E2E_SHIFT)))"
    line="${line:26:34}"
    line="${line//[^┌l]/}"
    echo "${#line}"
}

# True once a card question was answered: the hand is smaller than before, or
# the card was refused.
e2e_card_taken() {
    (($(e2e_hand_size) < $1)) || e2e_screen_has "You must follow suit"
}

e2e_met() { [[ "$E2E_MET" == *" $1 "* ]] || E2E_MET+="$1 "; }

# A fixed sequence of choices, so a run can be replayed: sets E2E_PICK to
# 0..N-1 (not run in a subshell, which would lose the sequence).
e2e_next_choice() {
    E2E_CHOICE=$(((E2E_CHOICE * 1103515245 + 12345) % 2147483648))
    E2E_PICK=$(((E2E_CHOICE / 65536) % $1))
}

# Sends keys and waits for the screen to change, so the same question is
# never answered twice.
e2e_answer() {
    local before
    before="$(e2e_screen)"
    e2e_keys "$@"
    local deadline=$(($(e2e_now_ms) + E2E_TIMEOUT * 1000))
    while [[ "$(e2e_screen)" == "$before" ]] && (($(e2e_now_ms) < deadline)); do
        sleep 0.01
    done
}

# Clicks and waits for the screen to change, as e2e_answer does for keys.
e2e_answer_click() {
    local before
    before="$(e2e_screen)"
    e2e_click "$1" "$2"
    local deadline=$(($(e2e_now_ms) + 3000))
    while [[ "$(e2e_screen)" == "$before" ]] && (($(e2e_now_ms) < deadline)); do
        sleep 0.01
    done
}

# A button of the open question, by its caption: clicked with E2E_MOUSE, else
# its hot letter typed.
e2e_answer_button() {
    local caption="$1" letter="$2" row=$((24 - E2E_SHIFT)) column
    column="$(e2e_column_of "$caption" "$row")"
    if [[ -n "$E2E_MOUSE" && -n "$column" ]]; then
        e2e_answer_click $((column + 1)) "$row"
    else
        e2e_answer "$letter"
    fi
}

e2e_answer_bid() {
    local screen="$1" pick
    e2e_next_choice 8
    pick=$E2E_PICK
    [[ -n "$E2E_PASSIVE" ]] && pick=7
    if [[ "$screen" == *"<M>ake Trump"* ]]; then
        e2e_met bid2
        # A stuck dealer has no pass button.
        [[ "$screen" == *"P<a>ss"* ]] || { e2e_met stuck; ((pick < 3)) || pick=0; }
        case "$pick" in
        0 | 1) e2e_answer m ;;
        2) e2e_met alone && e2e_answer g ;;
        *) e2e_answer_button "P<a>ss" a ;;
        esac
    else
        e2e_met bid1
        # An ordering up or picking up not met yet comes first.
        local taking=order
        [[ "$screen" == *"P<i>ck It Up"* ]] && taking=pickup
        [[ -z "$E2E_PASSIVE" && "$E2E_MET" != *" $taking "* ]] && pick=0
        case "$pick" in
        0) if [[ "$screen" == *"P<i>ck It Up"* ]]; then e2e_met pickup; else e2e_met order; fi
           e2e_answer Tab Enter ;;
        1) e2e_met alone && e2e_answer g ;;
        *) e2e_answer_button "P<a>ss" a ;;
        esac
    fi
}

e2e_answer_suit() {
    local screen="$1"
    e2e_next_choice 4
    if ((E2E_PICK == 0)) || [[ "$E2E_MET" != *" cancel "* ]]; then
        e2e_met cancel
        e2e_answer a
        return
    fi
    # A suit not yet made trump is preferred, so that every suit is met in
    # few games however the timing of a busy machine moves the choices.
    local letters=() names=() entry fresh=()
    for entry in H:hearts D:diamonds C:clubs S:spades; do
        if [[ "$screen" == *"<${entry%%:*}>"* ]]; then
            letters+=("${entry%%:*}")
            names+=("${entry#*:}")
            [[ "$E2E_MET" == *" ${entry#*:} "* ]] || fresh+=("$entry")
        fi
    done
    if ((${#fresh[@]} > 0)); then
        letters=() names=()
        for entry in "${fresh[@]}"; do
            letters+=("${entry%%:*}")
            names+=("${entry#*:}")
        done
    fi
    e2e_next_choice ${#letters[@]}
    e2e_met "${names[E2E_PICK]}"
    e2e_answer "$(tr 'A-Z' 'a-z' <<<"${letters[E2E_PICK]}")"
}

# A card is chosen by moving the arrow a number of steps; after a refusal the
# next card along is tried. The arrow goes round the hand, so steps beyond
# its size are left out: the keyboard holds fifteen keys typed ahead.
E2E_CARD_STEP=0
e2e_answer_card() {
    local kind="$1" keys=() cards
    e2e_met "$kind"
    cards="$(e2e_hand_size)"
    local steps=$((cards > 0 ? E2E_CARD_STEP % cards : E2E_CARD_STEP))
    if [[ -n "$E2E_MOUSE" ]]; then
        ((cards > 0)) || cards=1
        e2e_answer_click $((29 + 4 * (steps % cards))) $((19 - E2E_SHIFT))
        return
    fi
    while ((steps-- > 0)); do keys+=(Right); done
    e2e_answer "${keys[@]}" Enter
}

e2e_play_game() { e2e_play_until "Would You Like To Play Again?" "${1:-240}"; }

# With E2E_WANTED set (kinds of question, space-separated), play also stops,
# returning 2, once every one of them has been met.
e2e_all_met() {
    local kind
    for kind in $E2E_WANTED; do
        [[ "$E2E_MET" == *" $kind "* ]] || return 1
    done
}

e2e_play_until() {
    local until="$1" seconds="${2:-240}" screen
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    while (($(e2e_now_ms) < deadline)); do
        e2e_exited && e2e_fail "the game ended in the middle"
        [[ -n "${E2E_WANTED:-}" ]] && e2e_all_met && return 2
        screen="$(e2e_screen)"
        [[ "$screen" == *"$until"* ]] && return 0
        case "$screen" in
        *"You must follow suit"*)
            e2e_met refusal
            E2E_CARD_STEP=$((E2E_CARD_STEP + 1))
            e2e_answer_button "<C>ONTINUE" c
            ;;
        *"Make Which Suit Trump?"*) e2e_answer_suit "$screen" ;;
        *"It's Your turn"*"Choose One"*) e2e_answer_bid "$screen" ;;
        *"Can't Be Beat"*) e2e_met unbeatable && e2e_answer c ;;
        *"Your Partner Needs Your Best Card"*) e2e_answer_card bestcard ;;
        *"Has Given You"*) e2e_answer_card givenbest ;;
        *"Discard One Card"*) e2e_answer_card discard ;;
        *"Please Select A Card"*)
            # Start each new card question from a different card.
            if [[ "$screen" == *"It's Your Lead"* ]]; then
                e2e_next_choice 3
                E2E_CARD_STEP=$E2E_PICK
            fi
            e2e_answer_card card
            ;;
        *) sleep 0.02 ;;
        esac
    done
    e2e_fail "no \"$until\" within $seconds s (met:$E2E_MET)"
}
