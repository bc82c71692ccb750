// A game as the history keeps it: the game's settings and result, and for
// every hand its deals, its moves in order and the human's answers to the
// dialogs, which together let the game be played again exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One step of a hand. Fields that do not apply hold -1.
enum class MOVEKIND { bid, discard, give, play, trick };

// A bid's outcome, as the bidding rounds decide it.
constexpr int bidpass = 0;
constexpr int bidtrump = 1;
constexpr int bidalone = 2;

struct HISTORYMOVE {
    MOVEKIND kind;
    int seat;    // who bid, discarded, gave, played; the winner of a trick
    int card;    // the card discarded, given or played
    int suit;    // the suit bid on or named
    int round;   // bidding round 1 or 2
    int outcome; // bidpass, bidtrump or bidalone
    int trick;   // 0 to 4 for a card played and a trick taken
    int leader;  // the seat that led a trick

    bool operator==(const HISTORYMOVE&) const = default;
};

struct HISTORYDEAL {
    int dealer;
    int turnedup;
    int hands[4][5];

    bool operator==(const HISTORYDEAL&) const = default;
};

// The questions of the human's that the review weighs.
enum class DECISIONKIND { firstround, secondround, discard, partnercard, play };

// One of the human's decisions as the expert weighed it, with the human's
// knowledge only: the answer given and the best one, each with its worth in
// points for the human's side. A bid is its outcome and suit, a card its
// number; fields that do not apply hold -1.
struct HISTORYDECISION {
    DECISIONKIND kind = DECISIONKIND::play;
    int deal = 0;  // which of the hand's deals, from 0
    int trick = 0; // 0 to 4 for a card played
    int outcome = -1;
    int suit = -1;
    int card = -1;
    double worth = 0;
    int bestoutcome = -1;
    int bestsuit = -1;
    int bestcard = -1;
    double bestworth = 0;

    bool operator==(const HISTORYDECISION&) const = default;
};

// How near the player's decisions came to the best: how many were weighed,
// how many cost less than accurate points, and their total cost.
struct ACCURACY {
    static constexpr double near = 0.05;
    int decisions = 0;
    int accurate = 0;
    double cost = 0;
};

struct HISTORYHAND {
    int number = 0; // 1 for the game's first hand
    int dealer = -1;
    int trump = -1;
    int maker = -1;
    int alone = -1; // the seat that played alone
    int tricks[2] = {0, 0};
    int points[2] = {0, 0}; // won in this hand
    int score[2] = {0, 0};  // the game's score after it
    std::vector<HISTORYDEAL> deals;
    std::vector<HISTORYMOVE> moves;
    std::vector<int> answers; // the human's dialog choices, in order
    // Whether the human's decisions were weighed; hands stored before the
    // review have none.
    bool reviewed = false;
    std::vector<HISTORYDECISION> decisions;
};

// One answer of the human to a dialog, kept as it is given so that a game cut
// off can be played again up to the question it stopped at.
struct HISTORYANSWER {
    int hand;             // the hand's number, 1 for the game's first
    int choice;           // the button or the card of the hand taken
    int offered;          // how the dialog offered undo: undonothing, undostart, undowithin
    std::uint64_t random; // the game's generator as the answer was given
    bool operator==(const HISTORYANSWER&) const = default;
};

struct HISTORYGAME {
    std::int64_t id = 0;
    std::string started;
    std::string ended; // empty while the game is unfinished
    std::uint32_t seed = 0;
    std::uint64_t randomstate = 0; // the generator as the game's first deal found it
    std::string switches;          // the switch arguments in force, as given
    int maxpoints = 10;
    std::string names[4];
    int score[2] = {0, 0};
    int winner = -1; // the winning team
    int handcount = 0;
    ACCURACY accuracy; // as read back, over the game's weighed decisions
    // Its answers are kept as given, so that it can be resumed; false for
    // the games of earlier releases.
    bool resumable = false;
    int undos = 0; // answers taken back
    std::vector<HISTORYHAND> hands;
};
