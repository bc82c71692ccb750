#!/usr/bin/env bash
# The fit of the expert's bids on answers made by a known rule: every place
# bids with three trumps or more and goes alone holding both bowers. The
# fitted model must agree with nearly all of them, and the table must be
# four places of two rows of nine weights, as exbidders.cpp takes it.
#   fit_bidders_test.sh FIT_BIDDERS
set -u
fit="${1:?usage: $0 FIT_BIDDERS}"
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
python3 - "$answers" <<'PYTHON'
import random, sys
def suitunder(card, trump):
    suit, rank = divmod(card, 6)
    return trump if rank == 2 and suit == trump ^ 1 else suit
random.seed(7)
with open(sys.argv[1], "w") as out:
    for n in range(1600):
        place = n % 4
        deck = random.sample(range(24), 6)
        up, hand = deck[0], deck[1:]
        trump = up // 6
        held = hand + [up] if place == 0 else hand
        trumps = sum(1 for c in held if suitunder(c, trump) == trump)
        bowers = sum(1 for c in held if c % 6 == 2 and suitunder(c, trump) == trump)
        answer = 0 if trumps < 3 else (2 if bowers == 2 else 1)
        out.write(" ".join(str(x) for x in [place, answer, up] + hand) + "\n")
PYTHON
output=$("$fit" "$answers") || { echo "FAIL: the fit failed:"; echo "$output"; exit 1; }
agreements=$(awk '/^\/\/ place/ { for (n = 1; n <= NF; n++) if ($n == "agrees") print $(n + 2) }' \
    <<<"$output" | tr -d '%')
[[ $(wc -w <<<"$agreements") == 4 ]] || { echo "FAIL: not four places:"; echo "$output"; exit 1; }
for agreement in $agreements; do
    awk -v a="$agreement" 'BEGIN { exit !(a >= 95) }' || {
        echo "FAIL: the model agrees with $agreement % of the bids:"; echo "$output"; exit 1; }
done
rows=$(grep -cE '^ +\{?\{(-?[0-9]+\.[0-9]{3}, ){8}-?[0-9]+\.[0-9]{3}\}' <<<"$output")
[[ "$rows" == 8 ]] || { echo "FAIL: $rows rows of nine weights, not 8:"; echo "$output"; exit 1; }
"$fit" >/dev/null 2>&1 && { echo "FAIL: no file was not refused"; exit 1; }
echo "passed"
