// One soak run: a seeded game played by the monkey under the game checker in
// the current folder, then every game it recorded replayed from the history.
#pragma once

struct TALLY {
    int games = 0;
    int hands = 0;
    int tricks = 0;
    int violations = 0;
    // The largest resident set of the process, in kilobytes.
    long peakrsskb = 0;
};

// The run's switches: a stuck dealer, a target of its own, the explanations
// and the expert seats, each for its share of the seeds.
TALLY playseed(unsigned seed);

long peakrsskb();
