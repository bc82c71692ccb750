#!/usr/bin/env bash
# SIGTERM and SIGHUP while the game is blocked writing to a terminal that
# reads nothing (a stalled link): the game still ends, at once, with status 0
# and EUCHRE.CFG written.
#   stalled_output_e2e.sh GAME STALLED_TERMINAL
set -euo pipefail
game="$(realpath "${1:?usage: $0 GAME STALLED_TERMINAL}")"
tool="$(realpath "${2:?usage: $0 GAME STALLED_TERMINAL}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/euchre-stalled.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8

# The game must end within a second of the signal: it gives up on the
# terminal half a second after it, which leaves the rest of the second for
# the way out on a busy machine. The last run has the sound on, over ALSA's
# null device, so that the sound's own thread is there too.
export EUCHRE_AUDIO_DEVICE=null
for run in "TERM /nosound" "HUP /nosound" "TERM"; do
    read -r signal switch <<<"$run"
    rm -f EUCHRE.CFG
    "$tool" "$(kill -l "$signal")" 1000 "ONTINUE" "$game" $switch ||
        { echo "FAIL: SIG$signal with the output stalled ($run)" >&2; exit 1; }
    [[ "$(stat -c %s EUCHRE.CFG 2>/dev/null)" == 12 ]] ||
        { echo "FAIL: no EUCHRE.CFG after SIG$signal with the output stalled ($run)" >&2; exit 1; }
done
echo "passed"
