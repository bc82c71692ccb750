/*
 * Drives the bidding and trick-play rules with fixed hands and prepared answers, and checks which
 * chair is asked what, and in which order. A test deals the hands, puts the answers in seats,
 * calls the rules and compares log with the expected questions before it looks at the game's
 * state. The flag in an expected entry is true only for the dealer who may not pass. The last test
 * looks at the seating instead: who ends up in a chair that was filled beforehand or left empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/eucard.h"
#include "logic/eulogic.h"
#include "rules/eugame.h"
#include "rules/scripted_seats_fixture.h"
#include "seat/expertseat.h"
#include "seat/humanseat.h"
#include "seat/seat.h"
#include "seat/seating.h"
#include "support/scripted_seat.h"

namespace {

// Four scripted players in the chairs: the rules must ask each decision of
// the seat in the chair, the human's chair included, and open no dialog.
class SeatTest : public ScriptedSeatsTest {
  protected:
    void SetUp() override {
        ScriptedSeatsTest::SetUp();
        scriptseats();
    }
};

// Chair 0 orders up alone over dealer 1: the dealer lays one away, the
// sitting-out partner hands over a card and the lone player lays one away.
TEST_F(SeatTest, RoundOneAsksFromTheDealersLeftThenTheCardsOfALoneHand) {
    givehand(0, {"JH", "JD", "AH", "KH", "9C"});
    givehand(1, {"9D", "10D", "QD", "KD", "9S"});
    givehand(2, {"AC", "QC", "KC", "10H", "10S"});
    givehand(3, {"JS", "QS", "KS", "AD", "9H"});
    cardturnedup = cardnamed("QH");
    seats[0].orders = true;
    seats[0].alone = true;
    // Answers to the three card questions: dealer 1 gives up 9S for the QH it takes up, chair 2
    // passes 10H to its partner, and chair 0, by then holding six cards, drops 9C.
    seats[1].cards = {cardnamed("9S")};
    seats[2].cards = {cardnamed("10H")};
    seats[0].cards = {cardnamed("9C")};

    decideonturnedupcard(1);

    EXPECT_EQ(log, (std::vector<ASKEDOF>{{ASKING::firstround, 2, false},
                                         {ASKING::firstround, 3, false},
                                         {ASKING::firstround, 0, false},
                                         {ASKING::goalone, 0, false},
                                         {ASKING::discard, 1, false},
                                         {ASKING::partnercard, 2, false},
                                         {ASKING::discard, 0, false}}));
    EXPECT_EQ(gamedata.whomadetrump, 0);
    // A yes-or-no mark, not a chair number: the lone player is chair 0, yet this reads 1.
    EXPECT_EQ(gamedata.loaner, 1);
    EXPECT_EQ(player[2].isingame, 0);
    EXPECT_EQ(handof(1), (std::vector<std::string>{"QH", "KD", "QD", "10D", "9D"}));
    EXPECT_EQ(handof(0), (std::vector<std::string>{"JH", "JD", "AH", "KH", "10H"}));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(asked().asking, ASKING::nothing);
}

TEST_F(SeatTest, RoundTwoTellsTheStuckDealerItMayNotPass) {
    stickdealer = 1;
    givehand(0, {"9D", "10D", "QD", "KD", "9S"});
    givehand(1, {"AC", "QC", "KC", "10H", "10S"});
    givehand(2, {"JS", "QS", "KS", "AD", "9H"});
    givehand(3, {"JC", "JD", "AH", "KH", "9C"});
    cardturnedup = cardnamed("QH");
    // Chairs 0 to 2 have no call scripted and pass, so the question comes round to dealer 3, who
    // must name a suit because stickdealer is on.
    seats[3].names = 2;

    decideonothertrumps(3);

    EXPECT_EQ(log, (std::vector<ASKEDOF>{{ASKING::secondround, 0, false},
                                         {ASKING::secondround, 1, false},
                                         {ASKING::secondround, 2, false},
                                         {ASKING::secondround, 3, true},
                                         {ASKING::goalone, 3, false}}));
    EXPECT_EQ(gamedata.trumpsuit, 2);
    EXPECT_EQ(gamedata.whomadetrump, 3);
    EXPECT_EQ(gamedata.loaner, 0);
    EXPECT_TRUE(dialogs.empty());
}

// A lone hand's trick: the seat sitting out is skipped, each card answered
// leaves its hand and lands on the trick in turn.
TEST_F(SeatTest, ATrickAsksEachSeatInTheHandInTurn) {
    maketrump(0);
    gamedata.loaner = 1;
    // Chair 1 plays alone, so its partner, 1 + 2 = 3, is out and is dealt nothing; after chair 2
    // the turn goes to chair 0.
    player[3].isingame = 0;
    givehand(1, {"AS", "9H"});
    givehand(2, {"10H", "KS"});
    givehand(0, {"QS", "JD"});
    seats[1].cards = {cardnamed("AS")};
    seats[2].cards = {cardnamed("KS")};
    seats[0].cards = {cardnamed("QS")};

    leadoff(1);
    playofflead(1);

    EXPECT_EQ(log,
              (std::vector<ASKEDOF>{
                  {ASKING::play, 1, false}, {ASKING::play, 2, false}, {ASKING::play, 0, false}}));
    EXPECT_EQ(namesofcards(gamedata.cardpile.card, gamedata.cardpile.index),
              (std::vector<std::string>{"AS", "KS", "QS"}));
    const signed char by[3] = {1, 2, 0};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(gamedata.cardpile.player[n], by[n]);
        // Two cards less the one played leaves 1. The cast makes a failure print the chair as a
        // number, not as a character.
        EXPECT_EQ(player[by[n]].totalcards, 1) << "seat " << int(by[n]);
    }
}

// A player put down with sitdown() keeps its chair through takeseats(), which fills the empty
// ones; expertplay decides whether chair 0 gets an expert.
TEST_F(RulesTest, TheGameSeatsItsOwnPlayersWhereNobodySatDown) {
    std::vector<ASKEDOF> log;
    ScriptedSeat scripted(log);
    sitdown(2, &scripted);
    expertplay = 1;
    takeseats();
    EXPECT_EQ(&seatin(2), &scripted);
    EXPECT_NE(dynamic_cast<ExpertSeat*>(&seatin(0)), nullptr) << "/expert";
    EXPECT_NE(dynamic_cast<HumanSeat*>(&seatin(3)), nullptr);

    // Null gives chair 2 back to the game, so it no longer refers to the local scripted when the
    // test ends.
    sitdown(2, nullptr);
    expertplay = 0;
    takeseats();
    EXPECT_NE(&seatin(2), &scripted);
    EXPECT_EQ(dynamic_cast<ExpertSeat*>(&seatin(0)), nullptr);
}

} // namespace
