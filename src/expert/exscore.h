// What a hand's result is worth: the points of the scoring table, and the
// chance of winning the game they lead to, so that the same point counts for
// more when the game is close.
#pragma once

struct HANDPOINTS {
    int gained[2] = {0, 0};
};

// The points of a played hand: makers' side (0 for seats 0 and 2), whether
// the maker was alone, and the tricks the makers took.
HANDPOINTS handpoints(int makerside, bool alone, int makertricks);
// The same when a defender may be alone (/defend): a lone defender's euchre
// scores 4.
HANDPOINTS handpoints(int makerside, bool alone, int makertricks, bool defenderalone);

// The chance that the side with mine points wins a game to target against
// theirs, under a plain model of how hands score.
double winchance(int mine, int theirs, int target);

// The worth of a result for one side: its chance of the game afterwards.
double worthofpoints(const HANDPOINTS& points, int side, const signed char* score, int target);
