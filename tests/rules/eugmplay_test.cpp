/*
 * Checks the play of a euchre hand through the global game state: who takes a trick, how a hand is
 * scored, where a played card goes and how the dealer picks up the turned-up card. Each test sets
 * trump and the hands, calls one rule, then reads back the state along with the console, the
 * speaker recording or the clock. Seats run from 0 to 3 and partners sit two apart, so score is
 * indexed by seat % 2. Seat 3 is the human, which is why its tests may also queue keys and look at
 * dialogs.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "rules/eugmplay.h"
#include "rules/rules_fixture.h"

namespace {

struct TRICKCASE {
    const char* what;
    // The cases pin down two values: with 0 the JD beats the 9H as left bower, so 0 is hearts;
    // with 3 the JS beats the JC, so 3 is spades.
    signed char trumpsuit;
    std::vector<const char*> cards; // in order of play
    signed char leader;
    const char* winner;
    signed char winningseat;
};

void PrintTo(const TRICKCASE& c, std::ostream* out) {
    *out << c.what;
}

class TrickTest : public RulesTest, public ::testing::WithParamInterface<TRICKCASE> {};

TEST_P(TrickTest, TheHighestTrumpOrCardOfTheLedSuitTakesTheTrick) {
    const TRICKCASE& c = GetParam();
    maketrump(c.trumpsuit);
    CARDPILE& pile = gamedata.cardpile;
    // A stale fourth card from an earlier trick that must not count.
    pile.card[3] = cardnamed("JH");
    // It matters in the three-card case: trump is hearts there, so a JH counted past index would
    // win for seat 0 instead of the AS from seat 3. Four-card tricks overwrite it.
    pile.player[3] = 0;
    pile.index = 0;
    signed char seat = c.leader;
    for (const char* code : c.cards) {
        pile.card[pile.index] = cardnamed(code);
        // The card and its seat must share one slot, so index moves on only after both are stored.
        // It ends as the number of cards in the trick.
        pile.player[pile.index++] = seat;
        seat = static_cast<signed char>((seat + 1) % 4);
    }
    // Neither a seat nor an expected winner matches -1, so a result that is not filled in fails
    // the test.
    signed char highcard = -1;
    signed char person = -1;
    gethighcard(&highcard, &person);
    EXPECT_EQ(nameofcard(highcard), c.winner);
    EXPECT_EQ(person, c.winningseat);

    // The call returns the seat and also books the trick for that seat's side: a win by seat 3
    // raises score[1] to 1 and leaves score[0] at 0.
    EXPECT_EQ(whotooktrick(), c.winningseat);
    EXPECT_EQ(score[c.winningseat % 2].tricks, 1);
    EXPECT_EQ(score[1 - c.winningseat % 2].tricks, 0);
    // The score board shows the trick at once: seats 1 and 3 on the left.
    EXPECT_EQ(console_text(c.winningseat % 2 == 1 ? 3 : 66, 4, 11), " Tricks: 1 ");
}

// The winning seat follows from the leader and the place in the trick. When seat 1 leads the JD,
// seats 2, 3 and 0 follow, so the JH in fourth place belongs to seat 0.
INSTANTIATE_TEST_SUITE_P(
    Tricks, TrickTest,
    ::testing::Values(
        TRICKCASE{"left bower trumps a plain lead", 0, {"AS", "9H", "KS", "JD"}, 0, "JD", 3},
        TRICKCASE{"off-suit aces cannot win", 2, {"9D", "AS", "AH", "10D"}, 0, "10D", 3},
        TRICKCASE{"left bower led is a trump lead", 0, {"JD", "AH", "9H", "JH"}, 1, "JH", 0},
        TRICKCASE{"right bower over left bower", 3, {"JC", "JS", "AS", "9C"}, 2, "JS", 3},
        TRICKCASE{"plain lead held by its own suit", 1, {"9C", "AC", "AS", "10C"}, 3, "AC", 0},
        TRICKCASE{"a lone hand's trick has three cards", 0, {"KS", "9S", "AS"}, 1, "AS", 3}),
    [](const ::testing::TestParamInfo<TRICKCASE>& param) { return std::to_string(param.index); });

// One hand to be scored, seen from the side that made trump. The defenders' tricks are not listed
// because they are what is left of five.
struct SCORECASE {
    const char* what;
    signed char maker;
    signed char aloneseat; // -1: nobody alone
    signed char makertricks;
    signed char makerpoints;
    signed char makerpointsafter;
    signed char defenderpointsafter;
    // Number of the expected sound effect: in the table 0 goes with a one-point hand, 3 with all
    // five tricks and 2 with a euchre.
    signed char effect;
};

void PrintTo(const SCORECASE& c, std::ostream* out) {
    *out << c.what;
}

class ScoringTest : public RulesTest, public ::testing::WithParamInterface<SCORECASE> {};

TEST_P(ScoringTest, TheHandScoresByTheTable) {
    const SCORECASE& c = GetParam();
    int makers = c.maker % 2;
    gamedata.whomadetrump = c.maker;
    if (c.aloneseat != -1) {
        player[c.aloneseat].isalone = 1;
        // The partner sits out: for lone seat 2 that is (2 + 2) % 4 = seat 0.
        player[(c.aloneseat + 2) % 4].isingame = 0;
        gamedata.loaner = 1;
    }
    score[makers].tricks = c.makertricks;
    score[1 - makers].tricks = static_cast<signed char>(5 - c.makertricks);
    score[makers].points = c.makerpoints;
    // The defenders start from 4, so the table expects 4 when they gain nothing and 6 after a
    // euchre.
    score[1 - makers].points = 4;

    // Emptied right before the call, so that the recording holds only the tones of the scoring.
    speaker_clear_recording();
    whogetspoints();
    std::vector<unsigned> played = tonesof(speaker_recording());

    EXPECT_EQ(score[makers].points, c.makerpointsafter) << c.what;
    EXPECT_EQ(score[1 - makers].points, c.defenderpointsafter) << c.what;
    EXPECT_EQ(played, tonesofeffect(c.effect)) << c.what;
}

// Three or four tricks earn the makers 1 point, even alone; five earn 2, or 4 alone. Below three
// the defenders get 2 and the makers nothing. The last case adds 2 to 9 and expects 11.
INSTANTIATE_TEST_SUITE_P(
    Scoring, ScoringTest,
    ::testing::Values(SCORECASE{"three tricks", 0, -1, 3, 0, 1, 4, 0},
                      SCORECASE{"four tricks", 3, -1, 4, 2, 3, 4, 0},
                      SCORECASE{"all five", 1, -1, 5, 0, 2, 4, 3},
                      SCORECASE{"all five alone", 2, 2, 5, 0, 4, 4, 3},
                      SCORECASE{"four tricks alone", 3, 3, 4, 6, 7, 4, 0},
                      SCORECASE{"euchred", 1, -1, 2, 5, 5, 6, 2},
                      SCORECASE{"euchred alone", 0, 0, 1, 5, 5, 6, 2},
                      SCORECASE{"no trick after a defender laid down", 2, -1, 0, 0, 0, 6, 2},
                      SCORECASE{"no cap at ten", 3, -1, 5, 9, 11, 4, 3}),
    [](const ::testing::TestParamInfo<SCORECASE>& param) { return std::to_string(param.index); });

TEST_F(RulesTest, ComputerCardGoesToTheTrickAndTheHistoryAndLeavesTheHand) {
    maketrump(0);
    givehand(1, {"AS", "KD", "9C", "10H"});
    givehand(0, {"QS", "9S", "10S", "KS"});
    EXPECT_EQ(pacedms([] {
                  playcard(0, cardnamed("QS"));
                  playcard(1, cardnamed("KD"));
              }),
              2000)
        << "a pause after each card";

    const CARDPILE& pile = gamedata.cardpile;
    ASSERT_EQ(pile.index, 2);
    EXPECT_EQ(nameofcard(pile.card[1]), "KD");
    EXPECT_EQ(pile.player[1], 1);
    const CARDHISTORY& history = gamedata.cardsplayed;
    ASSERT_EQ(history.index, 2);
    EXPECT_EQ(namesofcards(history.card, 2), (std::vector<std::string>{"QS", "KD"}));
    EXPECT_EQ(history.player[0], 0);
    EXPECT_EQ(history.player[1], 1);
    EXPECT_EQ(handof(1), (std::vector<std::string>{"AS", "9C", "10H"}));
    EXPECT_EQ(player[0].totalcards, 3);
    // The hands are drawn again, the side hand two rows up per card: the
    // third card's frame starts on row 11.
    EXPECT_EQ(console_cell(1, 11).character, 0xDA);
    // A fourth card would start on row 9 and cover row 10, so blanks here show that none is left
    // on the screen.
    EXPECT_EQ(console_text(1, 10, 16), std::string(16, ' '));
    EXPECT_EQ(console_cell(35, 2).character, 0xDA);
    // Face up in the centre, second place of the trick.
    EXPECT_EQ(console_text(33, 11, 1), "K");
    EXPECT_EQ(console_text(29, 11, 1), "Q");
}

TEST_F(RulesTest, HumanCardIsRecordedAndLeavesTheHandOnScreen) {
    maketrump(2);
    givehand(3, {"9D", "AC", "KS"});
    playcard(3, cardnamed("AC"));
    EXPECT_EQ(gamedata.cardpile.index, 1);
    EXPECT_EQ(gamedata.cardsplayed.index, 1);
    EXPECT_EQ(handof(3), (std::vector<std::string>{"9D", "KS"}));
    // Cards in this row stand four columns apart. Once the AC is gone, the KS moves from third
    // place, rank in column 36, to second place, rank in column 32.
    EXPECT_EQ(console_cell(28, 19).character, '9') << "the hand closed up from column 27";
    EXPECT_EQ(console_cell(32, 19).character, 'K');
}

// Six cards are weighed and the 9C goes. Trumps come first in the sorted hand, so even the 10H
// stands before the plain aces.
TEST_F(RulesTest, ComputerDealerTakesTheTurnedUpCardAndDropsItsLowest) {
    maketrump(0);
    givehand(0, {"9C", "AS", "KD", "10H", "AD"});
    cardturnedup = cardnamed("JH");
    EXPECT_EQ(pacedms([] { pickcardup(0); }), 1000);
    EXPECT_TRUE(facedowncentre()) << "the discard lies face down";
    // Equal values (the two plain aces) keep their order.
    EXPECT_EQ(handof(0), (std::vector<std::string>{"JH", "10H", "AS", "AD", "KD"}));
    EXPECT_TRUE(dialogs.empty());
}

struct PICKUPCASE {
    signed char maker;
    const char* lineone;
};

void PrintTo(const PICKUPCASE& c, std::ostream* out) {
    *out << "maker " << int(c.maker);
}

class HumanPickUpTest : public RulesTest, public ::testing::WithParamInterface<PICKUPCASE> {};

TEST_P(HumanPickUpTest, HumanDealerChoosesTheDiscard) {
    maketrump(3);
    gamedata.whomadetrump = GetParam().maker;
    givehand(3, {"9H", "AS", "KD", "10S", "QC"});
    cardturnedup = cardnamed("9S");
    // Queued before the call, because pickcardup() waits for the choice. Places count from 0, so 2
    // is the KD; the picked-up 9S ends up last in the hand.
    keys({choosecard(2)});
    // The pause after the discard, and a few ticks for the key.
    std::int64_t took = pacedms([] { pickcardup(3); });
    EXPECT_GE(took, 1000);
    EXPECT_LT(took, 1500);
    EXPECT_TRUE(facedowncentre()) << "the discard lies face down";

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lineone, GetParam().lineone);
    EXPECT_EQ(dialogs[0].linetwo, " Now You Must Discard One Card ");
    EXPECT_EQ(handof(3), (std::vector<std::string>{"9H", "AS", "10S", "QC", "9S"}));
}

INSTANTIATE_TEST_SUITE_P(Makers, HumanPickUpTest,
                         ::testing::Values(PICKUPCASE{3, " HUMAN, You Have Picked Up The Card "},
                                           PICKUPCASE{0, " HUMAN, The Card Has Been Ordered Up "}));

TEST_F(RulesTest, HumanDealerWhosePartnerGoesAloneKeepsSixCardsForThePass) {
    maketrump(3);
    gamedata.whomadetrump = 1;
    player[1].isalone = 1;
    player[3].isingame = 0;
    givehand(3, {"9H", "AS", "KD", "10S", "QC"});
    cardturnedup = cardnamed("9S");
    // An unchanged clock shows that the call neither paused nor waited for a key, unlike the
    // ordinary pick-up above.
    std::int64_t before = machine_clock_ns();
    pickcardup(3);
    EXPECT_EQ(player[3].totalcards, 6);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(machine_clock_ns(), before);
    // The new card face up in the sixth place of the human's row.
    EXPECT_EQ(console_text(48, 19, 1), "9");
}

} // namespace
