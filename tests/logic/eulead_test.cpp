/*
 * Tests which card a seat leads to a trick. getcarddesire scores each card by what could still
 * beat it and by earlier tricks, and leadoff plays the one with the lowest score, while a lone
 * leader and the human choose by other means. The pile must be empty before a lead, so the fixture
 * clears it and tests that lead repeatedly clear it again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "logic/eulogic.h"
#include "logic/trick_fixture.h"

namespace {

class LeadTest : public TrickTest {
  protected:
    void SetUp() override {
        TrickTest::SetUp();
        gamedata.cardpile.index = 0;
    }

    // Keyed by card name, so the scores compare equal whatever the order of the hand.
    static std::map<std::string, int> desirabilities(signed char person) {
        std::map<std::string, int> found;
        for (int n = 0; n < player[person].totalcards; n++) {
            found[nameofcard(player[person].card[n])] =
                getcarddesire(n, player[person].card, person);
        }
        return found;
    }
};

TEST_F(LeadTest, DesirabilityCountsTheCardsThatCouldStillBeatEachCard) {
    struct LEADCASE {
        const char* what;
        std::initializer_list<const char*> hand;
        std::initializer_list<const char*> played;
        std::map<std::string, int> desirability;
        const char* led;
    };
    // In the first row 10H has five higher trumps out (QH, KH, AH, JD and JH) and scores 10, two
    // for each. AS has nothing above it in its suit and scores 4, QD with KD and AD above it
    // scores 8, and 9C with five clubs above it scores 14. KS scores like AS because the ace is in
    // the same hand.
    const LEADCASE cases[] = {
        {"equal numbers go to the higher card",
         {"AS", "KS", "9C", "10H", "QD"},
         {},
         {{"10H", 10}, {"AS", 4}, {"KS", 4}, {"QD", 8}, {"9C", 14}},
         "AS"},
        {"the highest trump out is always led",
         {"AS", "KS", "9C", "JH", "QD"},
         {},
         {{"JH", 0}, {"AS", 4}, {"KS", 4}, {"QD", 8}, {"9C", 14}},
         "JH"},
        {"the left bower counts the right bower still out",
         {"AS", "KS", "9C", "JD", "QD"},
         {},
         {{"JD", 2}, {"AS", 4}, {"KS", 4}, {"QD", 8}, {"9C", 14}},
         "JD"},
        {"a suit trumped before is half as risky again",
         {"AS", "QD", "9C", "10H"},
         {"9S", "9H", "10S", "JS"},
         {{"AS", 9}, {"QD", 7}, {"9C", 13}, {"10H", 10}},
         "QD"},
        {"plain aces alike go by hand order", {"AC", "AD"}, {}, {{"AC", 4}, {"AD", 4}}, "AC"},
        {"plain aces alike go by hand order", {"AD", "AC"}, {}, {{"AD", 4}, {"AC", 4}}, "AD"},
    };
    for (const LEADCASE& c : cases) {
        SCOPED_TRACE(c.what);
        givehand(0, c.hand);
        history(c.played, static_cast<int>(c.played.size()));
        gamedata.cardpile.index = 0;
        // The scores are read before the lead, because leading takes the card out of the hand.
        EXPECT_EQ(desirabilities(0), c.desirability);
        leadoff(0);
        ASSERT_EQ(gamedata.cardpile.index, 1);
        EXPECT_EQ(gamedata.cardpile.player[0], 0);
        EXPECT_EQ(lastplayed(), c.led);
    }
}

TEST_F(LeadTest, LookBackReadsWholeTricksOfThisHandOnly) {
    struct LOOKBACK {
        const char* what;
        signed char loaner;
        std::initializer_list<const char*> entries;
        int index;
        int desirability;
    };
    // The seat holds the ace of spades and the ace of clubs; entries past
    // the index are an earlier hand's.
    const LOOKBACK cases[] = {
        {"a lone hand's second trick was spades trumped",
         1,
         {"QC", "KC", "10C", "9S", "9H", "10S"},
         6,
         9},
        {"a trump as the fourth card of a spade trick", 0, {"9S", "10S", "QS", "9H"}, 4, 12},
        {"half as much again rounds down", 0, {"9S", "10H", "QS", "9H"}, 4, 7},
        {"an earlier lone hand trumped spades", 1, {"QD", "KD", "AD", "9S", "9H", "10S"}, 3, 4},
        {"an earlier hand trumped spades",
         0,
         {"9D", "10D", "QD", "KD", "9S", "9H", "10S", "JS"},
         4,
         4},
    };
    for (const LOOKBACK& c : cases) {
        SCOPED_TRACE(c.what);
        // A lone hand has tricks of three cards, so in the first row the second trick is 9S, 9H,
        // 10S. Cut into fours, that spade lead would count as the last card of a club trick.
        gamedata.loaner = c.loaner;
        givehand(0, {"AS", "AC"});
        history(c.entries, c.index);
        EXPECT_EQ(getcarddesire(0, player[0].card, 0), c.desirability);
    }
}

TEST_F(LeadTest, ALoneLeaderLeadsItsHighestCard) {
    player[0].isalone = 1;
    // The same hand as in the first desirability row, where AS is led with a score of 4 against 10
    // for this trump. For a lone leader those scores do not decide.
    givehand(0, {"AS", "KS", "9C", "10H", "QD"});
    leadoff(0);
    EXPECT_EQ(lastplayed(), "10H");
}

TEST_F(LeadTest, TheHumanLeadsAnyCardAndTheLastOneWithoutADialog) {
    givehand(3, {"AH", "9S", "KC"});
    answers = {1};
    leadoff(3);
    EXPECT_EQ(lastplayed(), "9S");
    EXPECT_EQ(gamedata.cardpile.player[0], 3);
    EXPECT_EQ(firstlines, (std::vector<std::string>{"  ME, It's Your Lead  "}));

    gamedata.cardpile.index = 0;
    givehand(3, {"KC"});
    leadoff(3);
    EXPECT_EQ(lastplayed(), "KC");
    EXPECT_EQ(firstlines.size(), 1u) << "no dialog for the last card";
    EXPECT_EQ(player[3].totalcards, 0);
}

} // namespace
