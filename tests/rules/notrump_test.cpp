#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cards/eutable.h"
#include "expert/excards.h"
#include "expert/expert.h"
#include "expert/exsolver.h"
#include "logic/eulogic.h"
#include "platform/console.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"
#include "rules/scripted_seats_fixture.h"
#include "seat/seat.h"
#include "support/scripted_seat.h"

namespace {

using Cards = std::vector<std::string>;

class NoTrumpTest : public ScriptedSeatsTest {
  protected:
    void TearDown() override {
        notrumpbid = 0;
        stickdealer = 0;
        ScriptedSeatsTest::TearDown();
    }

    // No trump as the second round leaves it: every card in its own suit.
    static void playnotrump(signed char maker) {
        setcardvalue(notrump);
        gamedata.trumpsuit = notrump;
        gamedata.whomadetrump = maker;
    }
};

struct NOTRUMPTRICK {
    const char* what;
    std::vector<const char*> cards; // in order of play
    signed char leader;
    signed char winningseat;
};

void PrintTo(const NOTRUMPTRICK& c, std::ostream* out) {
    *out << c.what;
}

class NoTrumpTrickTest : public NoTrumpTest, public ::testing::WithParamInterface<NOTRUMPTRICK> {};

// The game's trick and the expert's solver agree on the winner: the led
// suit's highest card, the jack between ten and queen.
TEST_P(NoTrumpTrickTest, TheLedSuitsHighestCardTakesTheTrick) {
    const NOTRUMPTRICK& c = GetParam();
    playnotrump(0);
    CARDPILE& pile = gamedata.cardpile;
    pile.index = 0;
    signed char trickbits[4];
    signed char seat = c.leader;
    for (const char* code : c.cards) {
        trickbits[pile.index] = static_cast<signed char>(cardbit(cardnamed(code), notrump));
        pile.card[pile.index] = cardnamed(code);
        pile.player[pile.index++] = seat;
        seat = static_cast<signed char>((seat + 1) % 4);
    }
    EXPECT_EQ(whotooktrick(), c.winningseat);
    int solverwinner = (c.leader + trickwinner(trickbits, pile.index, true)) % 4;
    EXPECT_EQ(solverwinner, c.winningseat);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, NoTrumpTrickTest,
    ::testing::Values(
        NOTRUMPTRICK{"a jack led loses to the queen", {"JH", "10H", "QH", "9H"}, 0, 2},
        NOTRUMPTRICK{"a jack led holds over ten and nine", {"JD", "10D", "9D", "AS"}, 0, 0},
        NOTRUMPTRICK{"a jack follows over the ten", {"10C", "JC", "9C", "KH"}, 1, 2},
        NOTRUMPTRICK{"a jack of the colour is off suit", {"9H", "JD", "10H", "KD"}, 3, 1},
        NOTRUMPTRICK{"off-suit aces do not win", {"9S", "AH", "AD", "AC"}, 0, 0},
        NOTRUMPTRICK{"the ace tops the led suit", {"KS", "AS", "JS", "QS"}, 2, 3},
        NOTRUMPTRICK{"a lone hand's trick of three", {"JS", "QD", "10S"}, 1, 1}),
    [](const ::testing::TestParamInfo<NOTRUMPTRICK>& param) {
        return std::to_string(param.index);
    });

struct NOTRUMPSCORE {
    const char* what;
    int makertricks;
    bool alone;
    int makerpoints;
    int defenderpoints;
};

void PrintTo(const NOTRUMPSCORE& c, std::ostream* out) {
    *out << c.what;
}

class NoTrumpScoreTest : public NoTrumpTest, public ::testing::WithParamInterface<NOTRUMPSCORE> {};

TEST_P(NoTrumpScoreTest, NoTrumpScoresAsUsual) {
    const NOTRUMPSCORE& c = GetParam();
    playnotrump(1);
    if (c.alone) {
        gamedata.loaner = 1;
        player[1].isalone = 1;
        player[3].isingame = 0;
    }
    score[1].tricks = static_cast<signed char>(c.makertricks);
    score[0].tricks = static_cast<signed char>(5 - c.makertricks);
    whogetspoints();
    EXPECT_EQ(score[1].points, c.makerpoints);
    EXPECT_EQ(score[0].points, c.defenderpoints);
}

INSTANTIATE_TEST_SUITE_P(Hands, NoTrumpScoreTest,
                         ::testing::Values(NOTRUMPSCORE{"three tricks", 3, false, 1, 0},
                                           NOTRUMPSCORE{"a march", 5, false, 2, 0},
                                           NOTRUMPSCORE{"a lone march", 5, true, 4, 0},
                                           NOTRUMPSCORE{"euchred", 2, false, 0, 2}));

// A seat names no trump: no jack leaves its suit, the jacks rank between
// ten and queen, and the panel says so.
TEST_F(NoTrumpTest, NamingNoTrumpLeavesEveryCardInItsSuit) {
    notrumpbid = 1;
    scriptseats();
    cardturnedup = cardnamed("9S");
    seats[3].names = notrump;
    decideonothertrumps(2);
    EXPECT_EQ(gamedata.trumpsuit, notrump);
    EXPECT_EQ(gamedata.whomadetrump, 3);
    for (const char* jack : {"JH", "JD", "JC", "JS"}) {
        EXPECT_EQ(card[cardnamed(jack)].suit, cardnamed(jack) / 6) << jack;
    }
    EXPECT_LT(card[cardnamed("10D")].value, card[cardnamed("JD")].value);
    EXPECT_LT(card[cardnamed("JD")].value, card[cardnamed("QD")].value);
    EXPECT_EQ(console_text(69, 24, 9), " NO TRUMP");
}

// The human's suit question offers no trump only with the switch; 'n'
// names it.
TEST_F(NoTrumpTest, TheSuitQuestionHasANoTrumpButtonWithTheSwitch) {
    notrumpbid = 1;
    cardturnedup = cardnamed("9S");
    givehand(human, {"AH", "AD", "AC", "KS", "9H"});
    keys({answer({'m'}), answer({'n'})});
    signed char suit = seatin(human).secondround(human, false);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].buttons,
              (Cards{"<H>EARTS", "<D>IAMONDS", "<C>LUBS", "<N>O TRUMP", "C<A>NCEL"}));
    EXPECT_EQ(suit, notrump);
}

struct CLASSICCASE {
    const char* what;
    std::vector<const char*> hand;
    int teampoints;
    int judged;
};

void PrintTo(const CLASSICCASE& c, std::ostream* out) {
    *out << c.what;
}

class NoTrumpClassicTest : public NoTrumpTest, public ::testing::WithParamInterface<CLASSICCASE> {};

TEST_P(NoTrumpClassicTest, ThreeAcesAndNoLongSuitNameNoTrump) {
    const CLASSICCASE& c = GetParam();
    std::vector<signed char> hand;
    for (const char* code : c.hand) {
        hand.push_back(cardnamed(code));
    }
    EXPECT_EQ(classicjudgenotrump(hand.data(), static_cast<int>(hand.size()), c.teampoints, 10),
              c.judged);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, NoTrumpClassicTest,
    ::testing::Values(CLASSICCASE{"three aces, no long suit", {"AH", "AD", "AC", "KS", "9S"}, 0, 1},
                      CLASSICCASE{"four aces go alone", {"AH", "AD", "AC", "AS", "9S"}, 0, 2},
                      CLASSICCASE{"four aces near the game", {"AH", "AD", "AC", "AS", "9S"}, 8, 1},
                      CLASSICCASE{
                          "three aces and a long suit", {"AH", "KH", "QH", "AD", "AC"}, 0, 0},
                      CLASSICCASE{"two aces", {"AH", "AD", "KC", "KS", "9S"}, 0, 0}));

// At the table the rule comes after the suits and only with the switch; a
// stuck dealer takes it before the last resort of the best suit.
TEST_F(NoTrumpTest, TheClassicSeatNamesNoTrumpOnlyWithTheSwitch) {
    cardturnedup = cardnamed("9S");
    givehand(1, {"AH", "AD", "AC", "KS", "10H"});
    signed char suit = -1;
    EXPECT_EQ(classicbidother(1, false, &suit), 0);
    EXPECT_EQ(classicbidother(1, true, &suit), 1);
    EXPECT_NE(suit, notrump);
    notrumpbid = 1;
    EXPECT_EQ(classicbidother(1, false, &suit), 1);
    EXPECT_EQ(suit, notrump);
    suit = -1;
    EXPECT_EQ(classicbidother(1, true, &suit), 1);
    EXPECT_EQ(suit, notrump);
}

// Four aces and a king march alone for certain with no trump: every lead is
// won or led by an ace. In any suit the bowers out against it can take
// tricks, so the expert names no trump alone, and only with the switch.
TEST_F(NoTrumpTest, TheExpertNamesNoTrumpWhereItClearlyPays) {
    cardturnedup = cardnamed("9S");
    expertnewdeal(0);
    givehand(1, {"AH", "AD", "AC", "AS", "KH"});
    signed char suit = -1;
    expertbidother(1, &suit);
    EXPECT_NE(suit, notrump);
    notrumpbid = 1;
    EXPECT_EQ(expertbidother(1, &suit), 2);
    EXPECT_EQ(suit, notrump);
}

} // namespace
