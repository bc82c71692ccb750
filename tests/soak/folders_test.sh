#!/usr/bin/env bash
# The soak's folders: a run plays in a fresh folder of its own under TMPDIR
# and removes it at its end, or when it is stopped by a signal. Folders left
# by a killed run, under every name a process id can give, with its history
# inside, change neither its result nor themselves.
#   folders_test.sh SOAK
set -u
soak="${1:?usage: $0 SOAK}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() { TMPDIR="$1" "$soak" --games 8 --seed 4 --jobs 2 | head -1; }

mkdir "$scratch/clean" "$scratch/stale" "$scratch/killed"
clean=$(run "$scratch/clean")
[[ "$clean" == *" 0 violations, 0 crashes" ]] || fail "a clean run: $clean"
[ -z "$(ls -A "$scratch/clean")" ] || fail "a finished run left $(ls "$scratch/clean")"

# A run killed with its whole process group in the middle of a long game
# (seed 392 plays to 99 points), once its history holds a hand or more.
TMPDIR="$scratch/killed" setsid "$soak" --games 1 --seed 392 --jobs 1 >/dev/null &
killedrun=$!
for ((wait = 0; wait < 1200; wait++)); do
    [ -n "$(find "$scratch/killed" -path "*/seed-392/history.sqlite3-wal" -size +0 2>/dev/null)" ] &&
        break
    sleep 0.1
done
kill -KILL -- "-$killedrun"
wait "$killedrun" 2>/dev/null
history=$(find "$scratch/killed" -path "*/seed-392" | head -1)
[ -s "$history/history.sqlite3-wal" ] || fail "the killed run left no history behind"
mkdir "$scratch/old"
cp "$history"/history.sqlite3* "$scratch/old/"
cp -a "$scratch/killed/." "$scratch/stale/"

# Its history under every folder name a process id could give.
python3 - "$scratch/stale" "$scratch/old" <<'PYTHON'
import os, sys
folder, old = sys.argv[1], sys.argv[2]
for pid in range(1, int(open("/proc/sys/kernel/pid_max").read()) + 1):
    stale = os.path.join(folder, "euchre-soak-%d" % pid)
    os.mkdir(stale)
    for name in os.listdir(old):
        os.link(os.path.join(old, name), os.path.join(stale, name))
PYTHON
cp -a "$scratch/old" "$scratch/old-copy"
before=$(cd "$scratch/stale" && find . | sort | md5sum)
stale=$(run "$scratch/stale")
[ "$stale" = "$clean" ] || fail "beside stale folders: '$stale', in a clean folder: '$clean'"
after=$(cd "$scratch/stale" && find . | sort | md5sum)
[ "$before" = "$after" ] || fail "the stale folders were changed or a new one was left"
diff -r "$scratch/old" "$scratch/old-copy" >/dev/null || fail "the stale history was changed"

# Stopped by TERM in the middle: the folder goes with it and it dies of TERM.
mkdir "$scratch/stopped"
TMPDIR="$scratch/stopped" "$soak" --games 1000 --jobs 2 >/dev/null &
stopped=$!
for ((wait = 0; wait < 600; wait++)); do
    [ -n "$(find "$scratch/stopped" -name history.sqlite3 2>/dev/null)" ] && break
    sleep 0.1
done
kill -TERM "$stopped"
wait "$stopped"
status=$?
((status == 128 + 15)) || fail "the stopped run ended with status $status"
[ -z "$(ls -A "$scratch/stopped")" ] || fail "a stopped run left $(ls "$scratch/stopped")"
echo "passed"
