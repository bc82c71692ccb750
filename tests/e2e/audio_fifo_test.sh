#!/usr/bin/env bash
# An ALSA file device whose file is a FIFO that nobody reads: opening it
# would wait for a reader, so the game starts silent instead.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

alsa_conf=/usr/share/alsa/alsa.conf
if [[ ! -f "$alsa_conf" ]]; then
    echo "skipped: no $alsa_conf, so no ALSA file device to point at a FIFO"
    exit 0
fi
mkfifo "$E2E_DIR/sound.fifo"
cat > "$E2E_DIR/asound.conf" <<CONF
pcm.euchre_fifo {
    type file
    slave.pcm "null"
    file "$E2E_DIR/sound.fifo"
    format "raw"
}
CONF
# The pane inherits these from the tmux server that e2e_start starts.
export ALSA_CONFIG_PATH="$alsa_conf:$E2E_DIR/asound.conf"
export EUCHRE_AUDIO_DEVICE=euchre_fifo
e2e_start
e2e_wait_for "<C>ONTINUE"
e2e_keys Escape
e2e_expect_status 0
e2e_expect_terminal_restored
