#!/usr/bin/env bash
# The match's numbers: a sign, letters, a missing or zero count, or a value
# past what it can hold is a usage error (status 2), never a run of some
# other length; a good command line plays its pairs, and leaves the player's
# own history alone.
#   match_arguments_test.sh MATCH
set -u
match="${1:?usage: $0 MATCH}"
for arguments in "--pairs -3" "--pairs abc" "--pairs 0" "--pairs" "--pairs 4x" \
    "--pairs 99999999999" "--jobs 0" "--seed -1" "--seed" "--threads 0" "--threads x"; do
    # shellcheck disable=SC2086
    "$match" classic classic $arguments >/dev/null 2>&1
    status=$?
    ((status == 2)) || { echo "FAIL: '$arguments' gave status $status, not 2"; exit 1; }
done
home="$(mktemp -d "${TMPDIR:-/tmp}/euchre-match-home.XXXXXX")"
trap 'rm -rf "$home"' EXIT
summary=$(HOME="$home" XDG_DATA_HOME="$home/data" "$match" classic classic --pairs 1 --jobs 1 2>&1 | tail -1)
[[ "$summary" == *"1 game pairs"* ]] || { echo "FAIL: one pair did not play: $summary"; exit 1; }
left=$(find "$home" -type f)
[[ -z "$left" ]] || { echo "FAIL: the match wrote into the player's home: $left"; exit 1; }
echo "passed"
