#include <gtest/gtest.h>

#include "cards/deck_fixture.h"
#include "expert/exbidders.h"

namespace {

// Seats by their place, the dealer being seat 3: the dealer, the first to
// speak, the dealer's partner, the dealer's right.
constexpr int dealer = 3;
constexpr int seatatplace[4] = {3, 0, 1, 2};

BIDCHANCES chancesat(int place, std::initializer_list<const char*> hand, const char* upcard) {
    return modelledchances(cardsnamed(hand), cardnamed(upcard), seatatplace[place], dealer);
}

} // namespace

// At every place a lay-down is bid, and bid alone, and a hand of nines and
// tens is passed.
TEST(ExpertBidders, BidTheStrongHandsAndPassTheWeak) {
    for (int place = 0; place < 4; ++place) {
        const BIDCHANCES laydown = chancesat(place, {"JH", "JD", "AH", "KH", "QH"}, "9H");
        EXPECT_GT(laydown.bid, 0.9) << place;
        EXPECT_GT(laydown.alone, 0.9) << place;
        EXPECT_LT(chancesat(place, {"9C", "10C", "9S", "10S", "QD"}, "9H").bid, 0.1) << place;
    }
}

// The right bower turned up makes three trumps of two small ones for the
// dealer, who takes it; for the dealer's opponents it is a card against them.
TEST(ExpertBidders, TheTurnedUpCardIsTheDealers) {
    const std::initializer_list<const char*> hand = {"9H", "10H", "AC", "9C", "10S"};
    const double dealers = chancesat(0, hand, "JH").bid;
    EXPECT_GT(dealers, 0.9);
    EXPECT_LT(chancesat(1, hand, "JH").bid, dealers - 0.3);
    EXPECT_LT(chancesat(3, hand, "JH").bid, dealers - 0.3);
}

// The answer is the chances drawn: a bid below the bid chance, alone below
// the alone chance.
TEST(ExpertBidders, AnswerAsTheChancesAreDrawn) {
    const std::vector<signed char> laydown = cardsnamed({"JH", "JD", "AH", "KH", "QH"});
    const std::vector<signed char> weak = cardsnamed({"9C", "10C", "9S", "10S", "QD"});
    const signed char upcard = cardnamed("9H");
    EXPECT_EQ(modelledturnedup(laydown, upcard, 0, dealer, 0.5, 0.5), 2);
    EXPECT_EQ(modelledturnedup(laydown, upcard, 0, dealer, 0.5, 0.9999), 1);
    EXPECT_EQ(modelledturnedup(laydown, upcard, 0, dealer, 0.9999, 0.5), 0);
    EXPECT_EQ(modelledturnedup(weak, upcard, 0, dealer, 0.5, 0.0), 0);
}

// In the second round the model names the suit the hand is strongest in,
// never the one turned down, and passes a hand with no more than one small
// card of any suit it may name.
TEST(ExpertBidders, NameTheStrongSuitInTheSecondRound) {
    const int hearts = 0;
    const int spades = 3;
    const std::vector<signed char> spadehand = cardsnamed({"JS", "JC", "AS", "KS", "AD"});
    int suit = -1;
    EXPECT_EQ(modelledsecondround(spadehand, hearts, 0.5, 0.5, &suit), 2);
    EXPECT_EQ(suit, spades);
    suit = -1;
    EXPECT_NE(modelledsecondround(spadehand, spades, 0.0, 0.5, &suit), 0);
    EXPECT_NE(suit, spades);
    EXPECT_EQ(
        modelledsecondround(cardsnamed({"9C", "10S", "9D", "QH", "KH"}), hearts, 0.5, 0.5, &suit),
        0);
}
