// The par of hand-worked deals: with every card open the result is plain.
#include <gtest/gtest.h>

#include "review/reviewpar.h"

namespace {

// Hearts are 0 to 5 (9 to ace), diamonds 6 to 11, clubs 12 to 17, spades
// 18 to 23; with hearts trump the top five are the two jacks, ace, king, queen.
constexpr int nine = 0, ten = 1, jack = 2, queen = 3, king = 4, ace = 5;
constexpr int hearts = 0, diamonds = 6, clubs = 12, spades = 18;

HISTORYMOVE bid(int seat, int round, int outcome, int suit) {
    return HISTORYMOVE{MOVEKIND::bid, seat, -1, suit, round, outcome, -1, -1};
}

HISTORYMOVE discard(int seat, int cardnum) {
    return HISTORYMOVE{MOVEKIND::discard, seat, cardnum, -1, -1, -1, -1, -1};
}

struct PARCASE {
    const char* what;
    HISTORYHAND hand;
    int par;
};

// The player (seat 3) deals, picks up the queen of hearts and lays away
// the nine of spades: the top five trumps march.
HISTORYHAND pickedupmarch() {
    HISTORYHAND hand;
    hand.number = 1;
    hand.trump = 0;
    hand.maker = 3;
    hand.deals.push_back(
        {3,
         hearts + queen,
         {{hearts + nine, hearts + ten, diamonds + nine, diamonds + ten, clubs + nine},
          {diamonds + queen, diamonds + king, diamonds + ace, clubs + ten, clubs + jack},
          {clubs + queen, clubs + king, clubs + ace, spades + ten, spades + jack},
          {hearts + jack, diamonds + jack, hearts + ace, hearts + king, spades + nine}}});
    hand.moves = {bid(0, 1, bidpass, 0), bid(1, 1, bidpass, 0), bid(2, 1, bidpass, 0),
                  bid(3, 1, bidtrump, 0), discard(3, spades + nine)};
    return hand;
}

// Hearts named in round two over the nine of spades turned up: seat 0
// holds the five top trumps.
HISTORYHAND named(int maker, int alone) {
    HISTORYHAND hand;
    hand.number = 2;
    hand.trump = 0;
    hand.maker = maker;
    hand.alone = alone;
    int top[5] = {hearts + jack, diamonds + jack, hearts + ace, hearts + king, hearts + queen};
    int rest[3][5] = {
        {hearts + nine, hearts + ten, diamonds + nine, diamonds + ten, clubs + nine},
        {diamonds + queen, diamonds + king, diamonds + ace, clubs + ten, clubs + jack},
        {clubs + queen, clubs + king, clubs + ace, spades + ten, spades + jack}};
    HISTORYDEAL deal{2, spades + nine, {}};
    for (int n = 0; n < 5; ++n) {
        deal.hands[0][n] = top[n];
        for (int seat = 1; seat < 4; ++seat) {
            deal.hands[seat][n] = rest[seat - 1][n];
        }
    }
    if (maker == 3) {
        std::swap(deal.hands[0], deal.hands[3]);
    }
    hand.deals.push_back(deal);
    hand.moves = {bid(3, 1, bidpass, 3), bid(0, 1, bidpass, 3), bid(1, 1, bidpass, 3),
                  bid(2, 1, bidpass, 3), bid(maker, 2, alone >= 0 ? bidalone : bidtrump, 0)};
    return hand;
}

TEST(ReviewPar, HandWorkedDealsScoreAsPlayedOpen) {
    const PARCASE cases[] = {
        {"a march after the pick-up", pickedupmarch(), 2},
        {"the partner's trump euchred", named(1, -1), -2},
        {"a lone march", named(3, 3), 4},
    };
    for (const PARCASE& c : cases) {
        SCOPED_TRACE(c.what);
        int par = 99;
        ASSERT_TRUE(parofhand(c.hand, &par));
        EXPECT_EQ(par, c.par);
    }
}

TEST(ReviewPar, AHandWithoutAWholeDealHasNone) {
    HISTORYHAND hand = pickedupmarch();
    hand.moves.pop_back(); // the dealer still holds six
    int par = 99;
    EXPECT_FALSE(parofhand(hand, &par));
    hand.deals.clear();
    EXPECT_FALSE(parofhand(hand, &par));
}

} // namespace
