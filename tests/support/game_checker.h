// Watches a whole run of the program from its waits and checks, at every
// wait, what must hold after every card, trick and hand: card numbers in
// range, no card twice, the trick as the tail of the hand's history, trick
// counts that match the tricks played, points by the scoring table, play
// stopping exactly when the hand is settled, games ending at maxpoints, the
// deal passing clockwise from seat 1, every card following suit when it can,
// no classic computer seat alone at maxpoints less 2, a suit named in the
// second round other than the one turned down, no deal thrown in with the
// dealer stuck, and the house rules' own: the dealer's partner alone when it
// orders up under /canadian, a lone defender only under /defend and its
// euchre worth 4, and under /farmer one trade at most a deal, of three
// nines and tens from a hand dealt three or more for the three cards no
// seat holds, and no trump only under /notrump, in round two, each trick to
// the led suit's highest card. It also checks who leads each trick and what the screen
// shows meanwhile: the centre swept between tricks, the name tags, the dealer
// and lead labels, the trump panel, the score board, the human's hand
// arranged for trump, and in the second round of bidding the turned-up card
// put face down. The first broken rule throws.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct GameFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CHECKCOUNTS {
    int deals = 0;
    int thrownin = 0;
    int hands = 0;
    int games = 0;
    int onepoint = 0;
    int marches = 0;
    int lonemarches = 0;
    int euchres = 0;
    int lonehands = 0;
    int roundtwohands = 0;
    int humanmade = 0;
    int humanalone = 0;
    int partneralone = 0;
    int laydowns = 0;
    int stoppedatthreeone = 0;
    int stoppedatonethree = 0;
    int stoppedeuchred = 0;
    int playedonfromthreenil = 0;
    // Second-round hands made by the dealer with "/stick" on.
    int dealernamedunderstick = 0;
    // Hands played with no trump ("/notrump").
    int notrumphands = 0;
};

struct HANDSNAPSHOT {
    signed char maker = -1;
    bool notrump = false;
    signed char loaner = 0;
    bool roundtwo = false;
    signed char humanalone = 0;
    signed char partneralone = 0;
    // The defender playing alone under /defend, or -1.
    int lonedefender = -1;
    int tricks[2] = {0, 0};
    int dealer = -1;
    // The points before the hand, which its bidding went by.
    int points[2] = {0, 0};
};

class GameChecker {
  public:
    // To be called at every wait of the program.
    void onwait();

    CHECKCOUNTS counts;

  private:
    void checkcards() const;
    void checkfollowing();
    void checktrumpnamed() const;
    void checkhandsizes() const;
    void checktrick() const;
    void checktrickcounts();
    void checkdealstart();
    void startnewgame();
    void checknames();
    void takesnapshot();
    void checkpoints();
    void checkscoring(int team, int gained) const;
    void checkbidding() const;
    void checkstoppedplay();
    void checkgameover();
    void checklead();
    void checknotrumpwinner(int winner) const;
    void checkplayscreen() const;
    void checkscoreboard() const;
    void checkdealscreen() const;
    void checkroundtwo();
    void checkfarmer();
    [[noreturn]] void fail(const std::string& what) const;

    std::string firstnames;
    int expecteddealer = 1;
    int dealer = -1;
    // The trick on the table by its first card in the history, the seat
    // taking it, and the seat that took the one before.
    int currenttrickstart = -1;
    int trickwinner = -1;
    int lastwinner = -1;
    // When the second round's face-down card was first seen, and the pause
    // still to be checked (-1 once checked).
    std::int64_t roundtwostart = -1;
    std::array<long, 8> lastseen = {};
    int roundtwopause = -1;
    bool dealing = false;
    bool scored = false;
    bool awaitingnewgame = false;
    int dealsthishand = 0;
    int checkedplays = 0;
    HANDSNAPSHOT hand;
    // The hands as dealt, once all twenty cards are out, and whether a
    // farmer's hand has been traded in this deal.
    std::array<std::vector<signed char>, 4> dealthands;
    bool dealtseen = false;
    bool traded = false;
    signed char lastpoints[2] = {0, 0};
    signed char lasttricks[2] = {0, 0};
    // The trick counts after each trick of the hand, makers first.
    std::vector<std::pair<int, int>> positions;
};
