#!/usr/bin/env bash
# A decision spreads its sampled deals over threads but sums them in the
# deals' order, so the same seed and samples give the same match, deal for
# deal, on one thread and on several.
#   match_threads_test.sh MATCH
set -u
match="${1:?usage: $0 MATCH}"
figures() {
    "$match" expert pimc --pairs 2 --seed 4242 --jobs 2 --threads "$1" 2>&1 | grep -v "seconds"
}
one=$(figures 1)
several=$(figures 4)
grep -q "match: deals [1-9]" <<<"$one" || { echo "FAIL: no deals played:"; echo "$one"; exit 1; }
[[ "$one" == "$several" ]] || { echo "FAIL: one thread gave"; echo "$one"; echo "four gave"; echo "$several"; exit 1; }
echo "passed"
