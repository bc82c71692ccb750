#!/usr/bin/env bash
# The speaker for real: a whole game with sound on, its samples captured in a
# file through an ALSA file device over the null device, and every burst of
# sound matched against the five effects; then the same game with /nosound,
# whose file must hold silence only.
#   sound_e2e.sh GAME ANALYZER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/player.sh"

alsa_conf=/usr/share/alsa/alsa.conf
if [[ ! -f "$alsa_conf" ]]; then
    echo "skipped: no $alsa_conf, so no ALSA file device to capture the sound"
    exit 0
fi
analyzer="$(realpath "${2:?usage: $0 GAME ANALYZER}")"
e2e_init "$1"

# The pane inherits these from the tmux server, which each e2e_start starts
# afresh from this shell.
capture_into() {
    local file="$1"
    cat > "$E2E_DIR/asound.conf" <<EOF
pcm.euchre_capture {
    type file
    slave.pcm "null"
    file "$file"
    format "raw"
}
EOF
    export ALSA_CONFIG_PATH="$alsa_conf:$E2E_DIR/asound.conf"
    export EUCHRE_AUDIO_DEVICE=euchre_capture
}

# The same seeded game each time, so both runs make the same sounds: the
# unbeatable hand's effect, then all five tricks.
play_game() {
    E2E_CHOICE=0
    E2E_CARD_STEP=0
    E2E_MET=" "
    e2e_play_unbeatable_game "$@"
    local points
    read -ra points <<<"$(e2e_row 5 | grep -oE 'Points: [0-9]+' | grep -oE '[0-9]+' | xargs)"
    ((${#points[@]} == 2)) || e2e_fail "the score boards show no points"
    final_points=$((points[0] + points[1]))
    e2e_keys n
    e2e_expect_status 0
}

count_of() { grep -c "^effect $1 at" "$2" || true; }

capture_into "$E2E_DIR/sound.raw"
play_game
report="$E2E_DIR/sound.txt"
"$analyzer" "$E2E_DIR/sound.raw" > "$report" || {
    cat "$report" >&2
    e2e_fail "a sound matched no effect"
}
cat "$report"
echo "met:$E2E_MET points:$final_points"

# Every hand scored plays one effect: 0 for a point, 2 for a euchre (two
# points), 3 for all five tricks (two points, or four alone).
ones=$(count_of 0 "$report")
twos=$(count_of 2 "$report")
fives=$(count_of 3 "$report")
least=$((ones + 2 * twos + 2 * fives))
most=$((ones + 2 * twos + 4 * fives))
((least <= final_points && final_points <= most)) ||
    e2e_fail "the effects heard score $least to $most points, the game scored $final_points"
(($(count_of 4 "$report") == 1)) || e2e_fail "the unbeatable hand's effect was not heard once"
if [[ "$E2E_MET" == *" refusal "* ]]; then
    (($(count_of 1 "$report") >= 1)) || e2e_fail "the refusal's effect was not heard"
else
    e2e_fail "the player met no refusal, so its effect went untried"
fi

e2e_stop
capture_into "$E2E_DIR/nosound.raw"
play_game /nosound
[[ -s "$E2E_DIR/nosound.raw" ]] || e2e_fail "with /nosound the sound device was not opened"
"$analyzer" --silent "$E2E_DIR/nosound.raw" || e2e_fail "/nosound played sound"
