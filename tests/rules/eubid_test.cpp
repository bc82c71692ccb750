/*
 * Drives both rounds of bidding and checks who makes trump, who goes alone and what the players
 * are shown. A test deals fixed hands, queues the human's answers and, where balloons matter,
 * starts watching them, then calls decideonturnedupcard for round one or decideonothertrumps for
 * round two with the dealer's seat. The outcome is read from gamedata, the player flags and the
 * deck's card array, whose suits and values follow the trump. Seats speak in turn from the
 * dealer's left, so the choice of dealer settles who is heard before the seat under test.
 * maxpoints and stickdealer are globals that two of the fixtures put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "platform/console.h"
#include "rules/eugame.h"
#include "rules/rules_fixture.h"

namespace {

using Cards = std::vector<std::string>;
using Hand = std::vector<const char*>;

// Hands on which no seat bids with the queen of hearts turned up.
const Hand junka = {"9D", "10D", "QD", "KD", "9C"};
// Four clubs look strong, but under hearts none of them is a trump: the left bower is then JD, not
// JC.
const Hand junkb = {"JC", "QC", "KC", "AC", "10S"};
const Hand junkc = {"JS", "QS", "KS", "AD", "9H"};

// Base of the bidding tests. It adds whole-table dealing and a check of hand sizes to the rules
// fixture.
class BiddingTest : public RulesTest {
  protected:
    // hands needs one entry for each of the four seats, in seat order, as it is indexed without a
    // check. Nothing here notices a card dealt twice or one that is also turned up, so the caller
    // must keep the cards distinct.
    void deal(const std::vector<Hand>& hands, const char* turned) {
        for (signed char seat = 0; seat < 4; ++seat) {
            PLAYERDATA& hand = player[seat];
            hand.totalcards = 0;
            for (const char* code : hands[seat]) {
                hand.card[hand.totalcards++] = cardnamed(code);
            }
        }
        cardturnedup = cardnamed(turned);
    }

    // A dealer who picks up holds six cards for a moment, and a lone player who is given a card
    // does too. Five in each hand at the end shows that the discard followed.
    static void expectfivecardseach() {
        for (signed char seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(player[seat].totalcards, 5) << "seat " << int(seat);
        }
    }
};

// maker is the seat expected to name trump for the same four hands, with only the dealer changed.
struct ROUNDONECASE {
    const char* what;
    signed char dealer;
    signed char maker; // -1: all pass
};

void PrintTo(const ROUNDONECASE& c, std::ostream* out) {
    *out << c.what;
}

class RoundOneJudgementTest : public BiddingTest,
                              public ::testing::WithParamInterface<ROUNDONECASE> {};

// Seat 2 holds the same hand in every case. As an opponent of the dealer it
// judges it without the cards after its best one below the queen of hearts
// (worthless nines of diamonds stand in: a nine of hearts would be a trump);
// on the dealer's side, with the queen the dealer would take.
TEST_P(RoundOneJudgementTest, EachSideJudgesItsOwnView) {
    const ROUNDONECASE& c = GetParam();
    deal({junka, junkb, {"JH", "JD", "AS", "10C", "9S"}, junkc}, "QH");
    // The human in seat 3 passes if asked. With dealer 0 the turn goes 1, 2, so seat 2 orders up
    // before the human speaks; with dealers 1 and 2 the pass is needed.
    keys({answer({'a'})});
    decideonturnedupcard(c.dealer);

    EXPECT_EQ(gamedata.whomadetrump, c.maker) << c.what;
    if (c.maker == -1) {
        EXPECT_EQ(gamedata.trumpsuit, -1);
        EXPECT_EQ(gamedata.loaner, 0);
        // JD counts as a heart while hearts are trump. After a round that all pass it must be back
        // in its own suit, 1, or round two would judge the hands wrongly.
        EXPECT_EQ(card[cardnamed("JD")].suit, 1);
    } else {
        EXPECT_EQ(gamedata.trumpsuit, 0);
        EXPECT_EQ(gamedata.whohascardturnedup, c.dealer);
        EXPECT_EQ(card[cardnamed("JD")].suit, 0) << "the left bower joins the trumps";
        Cards dealerhand = handof(c.dealer);
        // QH is a trump, so the dealer keeps it and drops something else.
        EXPECT_NE(std::find(dealerhand.begin(), dealerhand.end(), "QH"), dealerhand.end());
    }
    expectfivecardseach();
}

INSTANTIATE_TEST_SUITE_P(Seats, RoundOneJudgementTest,
                         ::testing::Values(ROUNDONECASE{"an opponent of the dealer", 1, -1},
                                           ROUNDONECASE{"the dealer's partner", 0, 2},
                                           ROUNDONECASE{"the dealer", 2, 2}),
                         [](const ::testing::TestParamInfo<ROUNDONECASE>& param) {
                             return std::to_string(param.index);
                         });

// An opponent of the dealer keeps its cards above the turned-up ace and the
// best one below it: 12 11 9 counts, the queen and the nine do not, so the
// seat orders up but does not go alone.
TEST_F(RoundOneJudgementTest, AnOpponentKeepsOnlyTheBestCardBelowTheTurnedUpCard) {
    // The values are JH 12, JD 11 and KH 9, with the turned-up AH at 10 between them. KH is
    // therefore the one card below AH that still counts.
    deal({junka, junkb, {"JH", "JD", "KH", "QH", "9S"}, junkc}, "AH");
    // With seat 1 dealing, seat 2 speaks first. It orders up at once, so the human is not asked
    // and no dialog opens.
    decideonturnedupcard(1);
    EXPECT_EQ(gamedata.whomadetrump, 2);
    EXPECT_EQ(gamedata.loaner, 0);
    EXPECT_EQ(player[2].isalone, 0);
    EXPECT_TRUE(dialogs.empty());
}

// lefty is seat 0's hand. balloons must match in number and order, the two strings of each being
// its two lines.
struct BALLOONCASE {
    const char* what;
    bool roundtwo;
    signed char dealer;
    Hand lefty;
    const char* turned;
    std::vector<SEENBALLOON> balloons;
    const char* panelhow;
};

void PrintTo(const BALLOONCASE& c, std::ostream* out) {
    *out << c.what;
}

class BalloonTest : public BiddingTest, public ::testing::WithParamInterface<BALLOONCASE> {};

// Seat 0, the first to speak when seat 3 deals, makes trump; the trump panel
// names it, whoever deals.
TEST_P(BalloonTest, TheMakersBalloonAndTheTrumpPanelNameTheMaker) {
    const BALLOONCASE& c = GetParam();
    deal({c.lefty, junkb, {"9S", "QS", "KS", "JS", "QH"}, junka}, c.turned);
    watchballoons();
    // The pass serves the case where seat 1 deals and the human is asked before seat 0. The card
    // choice serves the cases where the human deals, is ordered up and has to discard.
    keys({answer({'a'}), choosecard(0)});
    if (c.roundtwo) {
        decideonothertrumps(c.dealer);
    } else {
        decideonturnedupcard(c.dealer);
    }
    EXPECT_EQ(balloons, c.balloons);
    EXPECT_EQ(gamedata.whomadetrump, 0);
    EXPECT_EQ(console_text(69 + 2, 22, 5), "LEFTY");
    EXPECT_EQ(console_text(69, 23, 10), c.panelhow);
}

// The five highest trumps under hearts, enough for seat 0 to go alone.
const Hand leftybest = {"JH", "JD", "AH", "KH", "QH"};
// Three trumps and two side aces make seat 0 name hearts but stay with its partner.
const Hand leftygood = {"JH", "JD", "AH", "AS", "AD"};

// In an order-up balloon the second line names the dealer who must take the card, HUMAN for seat 3
// and TOPPER for seat 1. A lone bid in round one names no suit, because the turned-up card already
// shows it; in round two the suit is named.
INSTANTIATE_TEST_SUITE_P(
    Bids, BalloonTest,
    ::testing::Values(
        BALLOONCASE{
            "order up", false, 3, leftygood, "10H", {{0, "Pick it up", "HUMAN"}}, "Ordered Up"},
        BALLOONCASE{
            "order up for another dealer",
            false,
            1,
            leftygood,
            "10H",
            {{2, "I'll  Pass", ""}, {3, "HUMAN, It's Your turn", ""}, {0, "Pick it up", "TOPPER"}},
            "Ordered Up"},
        BALLOONCASE{"alone in round one",
                    false,
                    3,
                    leftybest,
                    "10H",
                    {{0, "I'll", "Go Alone"}},
                    "Ordered Up"},
        BALLOONCASE{
            "make trump", true, 3, leftygood, "10C", {{0, "Trumps Are", "HEARTS"}}, "Made Trump"},
        BALLOONCASE{"alone in round two",
                    true,
                    3,
                    leftybest,
                    "10C",
                    {{0, "Going Alone", "HEARTS"}},
                    "Made Trump"}),
    [](const ::testing::TestParamInfo<BALLOONCASE>& param) { return std::to_string(param.index); });

// With seat 2 dealing, seats 3, 0, 1 and 2 are asked in turn.
TEST_F(BiddingTest, EachSeatIsAskedOnceFromTheDealersLeftAndSaysItPasses) {
    deal({junka, junkb, junkc, {"9S", "10H", "KH", "AH", "10C"}}, "QH");
    // Watching has to start before the bidding, since the balloons are gone from the screen by the
    // time the call returns.
    watchballoons();
    keys({answer({'a'})});
    decideonturnedupcard(2);
    EXPECT_EQ(balloons, (std::vector<SEENBALLOON>{{3, "HUMAN, It's Your turn", ""},
                                                  {0, "I'll  Pass", ""},
                                                  {1, "I'll  Pass", ""},
                                                  {2, "I'll  Pass", ""}}));
    EXPECT_EQ(gamedata.trumpsuit, -1);
}

// The lone seat's partner leaves the table: its cards go, its tag stays.
TEST_F(BiddingTest, AComputerGoingAloneTakesItsPartnersBestAndClearsItsCards) {
    deal({leftybest, junkb, {"9S", "QS", "KS", "JS", "QD"}, junka}, "10H");
    // The partner's cards are drawn first, at rows 15 up to 15 - 2 * 4 = 7. Otherwise the blank
    // cells checked below would prove nothing.
    for (int i = 0; i < 5; ++i) {
        printfacedowncard(66, 15 - 2 * i, 0, -1);
    }
    keys({choosecard(0)});
    decideonturnedupcard(3);
    EXPECT_EQ(gamedata.loaner, 1);
    EXPECT_EQ(player[0].isalone, 1);
    EXPECT_EQ(player[2].isingame, 0);
    EXPECT_EQ(console_text(67, 19, 6), "RIGHTY");
    for (int row = 7; row <= 20; ++row) {
        // The tag RIGHTY fills columns 67 to 72 of row 19, so the blank part of that row starts at
        // 73. Elsewhere it starts at 66, and 81 - x takes the check through column 80.
        int x = row == 19 ? 73 : 66;
        EXPECT_EQ(console_text(x, row, 81 - x), std::string(81 - x, ' ')) << "row " << row;
    }
}

// The human deals and seat 1 goes alone: the human picks up first, then
// hands over the best of all six cards.
TEST_F(BiddingTest, TheHumanDealerPicksUpBeforePassingTheBestCardToALonePartner) {
    deal({junka, {"JH", "JD", "AH", "KH", "10S"}, junkc, {"JC", "QC", "KC", "AC", "9S"}}, "10H");
    // Five steps to the right lead from the first card to the sixth, which is there only if 10H
    // was picked up before the question. Giving it away brings the hand back to five, so no
    // separate discard is asked for.
    keys({answer({rightkey, rightkey, rightkey, rightkey, rightkey, enterkey})});
    decideonturnedupcard(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lineone, " Your Partner Needs Your Best Card ");
    EXPECT_EQ(player[1].isalone, 1);
    Cards lone = handof(1);
    EXPECT_NE(std::find(lone.begin(), lone.end(), "10H"), lone.end())
        << "the turned-up card, sixth in the human's hand, went to the lone partner";
    EXPECT_EQ(lone.size(), 5u);
    EXPECT_EQ(player[3].totalcards, 5);
}

TEST_F(BiddingTest, TheHumanMayGoAloneInRoundOne) {
    deal({junka, junkb, junkc, {"JH", "JD", "AH", "KH", "9S"}}, "10H");
    // The second answer drops a card for the one the partner gives, which seat 3 has to do as the
    // lone player.
    keys({answer({'g'}), choosecard(0)});
    decideonturnedupcard(2);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(gamedata.whomadetrump, 3);
    EXPECT_EQ(gamedata.loaner, 1);
    EXPECT_EQ(player[3].isalone, 1);
    EXPECT_EQ(player[1].isingame, 0);
}

// points is the score of seats 0 and 2 before the bid; loaner is 1 if seat 2 should then go alone,
// else 0.
struct ALONECASE {
    bool roundtwo;
    signed char points;
    signed char loaner;
};

void PrintTo(const ALONECASE& c, std::ostream* out) {
    *out << (c.roundtwo ? "round two at " : "round one at ") << int(c.points) << " points";
}

class NearlyWonTest : public BiddingTest, public ::testing::WithParamInterface<ALONECASE> {};

TEST_P(NearlyWonTest, AComputerTeamAtMaxPointsLessTwoNeverGoesAlone) {
    const ALONECASE& c = GetParam();
    const Hand best = {"JH", "JD", "AH", "KH", "QH"};
    // The turned-up card is a club in round two, which leaves hearts open to be named, and a heart
    // in round one. Seat 2 thus ends with hearts as trump both ways.
    deal({junka, junkb, best, junkc}, c.roundtwo ? "10C" : "10H");
    score[0].points = c.points;
    if (c.roundtwo) {
        decideonothertrumps(1);
    } else {
        decideonturnedupcard(1);
    }
    EXPECT_EQ(gamedata.whomadetrump, 2);
    EXPECT_EQ(gamedata.trumpsuit, 0);
    EXPECT_EQ(gamedata.loaner, c.loaner);
    EXPECT_EQ(player[2].isalone, c.loaner);
    // The partner's flag is the reverse of the lone flag: seat 0 is out of the game (0) exactly
    // when seat 2 is alone (1).
    EXPECT_EQ(player[0].isingame, 1 - c.loaner);
    EXPECT_TRUE(dialogs.empty());
}

// The target is 10 here, so the limit is 10 - 2 = 8. At 7 the seat still goes alone; at 8 and 9 it
// makes trump with its partner.
INSTANTIATE_TEST_SUITE_P(Points, NearlyWonTest,
                         ::testing::Values(ALONECASE{false, 7, 1}, ALONECASE{false, 8, 0},
                                           ALONECASE{false, 9, 0}, ALONECASE{true, 7, 1},
                                           ALONECASE{true, 8, 0}, ALONECASE{true, 9, 0}));

// Adds the number of points that wins the game to a lone-bid case.
struct TARGETCASE {
    signed char target;
    ALONECASE bid;
};

void PrintTo(const TARGETCASE& c, std::ostream* out) {
    PrintTo(c.bid, out);
    *out << " of " << int(c.target);
}

class TargetTest : public BiddingTest, public ::testing::WithParamInterface<TARGETCASE> {
  protected:
    // maxpoints outlives the test object, so it goes back to 10 for tests that rely on that
    // target.
    void TearDown() override {
        BiddingTest::TearDown();
        maxpoints = 10;
    }
};

// The same hand as above, worth going alone in either round, at other targets:
// with 1 or 2 no computer seat ever goes alone.
TEST_P(TargetTest, NoComputerSeatGoesAloneAtTheTargetLessTwo) {
    const TARGETCASE& c = GetParam();
    deal({junka, junkb, {"JH", "JD", "AH", "KH", "QH"}, junkc}, c.bid.roundtwo ? "10C" : "10H");
    maxpoints = c.target;
    score[0].points = c.bid.points;
    if (c.bid.roundtwo) {
        decideonothertrumps(1);
    } else {
        decideonturnedupcard(1);
    }
    EXPECT_EQ(gamedata.whomadetrump, 2);
    EXPECT_EQ(gamedata.loaner, c.bid.loaner);
}

// Targets 1 and 2 put the limit at -1 and 0, which a score of 0 already reaches. Target 3 puts it
// at 1, so 0 points go alone and 1 does not. The pairs 12 and 13 of 15, and 96 and 97 of 99, stand
// on either side of the limit in the same way.
INSTANTIATE_TEST_SUITE_P(
    Targets, TargetTest,
    ::testing::Values(TARGETCASE{1, {false, 0, 0}}, TARGETCASE{2, {true, 0, 0}},
                      TARGETCASE{3, {false, 0, 1}}, TARGETCASE{3, {true, 1, 0}},
                      TARGETCASE{15, {true, 12, 1}}, TARGETCASE{15, {false, 13, 0}},
                      TARGETCASE{99, {false, 96, 1}}, TARGETCASE{99, {true, 97, 0}}));

// The middle button and its letter depend on whether the human is the dealer; the other two
// buttons stay the same.
struct HUMANORDERCASE {
    signed char dealer;
    const char* orderbutton;
    int hotkey;
};

void PrintTo(const HUMANORDERCASE& c, std::ostream* out) {
    *out << "dealer " << int(c.dealer);
}

class HumanOrdersTest : public BiddingTest, public ::testing::WithParamInterface<HUMANORDERCASE> {};

TEST_P(HumanOrdersTest, TheHumanDealerPicksUpAndAnyOtherHumanOrdersUp) {
    const HUMANORDERCASE& c = GetParam();
    deal({junka, junkb, junkc, {"10H", "KH", "AH", "9S", "10C"}}, "QH");
    // A human dealer needs the second answer to discard after picking up. When seat 2 deals, the
    // computer discards for itself.
    keys({answer({c.hotkey}), choosecard(0)});
    decideonturnedupcard(c.dealer);

    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs[0].lineone, "HUMAN, It's Your turn");
    EXPECT_EQ(dialogs[0].linetwo, "Choose One");
    EXPECT_EQ(dialogs[0].buttons, (Cards{"P<a>ss", c.orderbutton, "<G>o Alone"}));
    EXPECT_EQ(gamedata.whomadetrump, 3);
    EXPECT_EQ(gamedata.trumpsuit, 0);
    EXPECT_EQ(gamedata.loaner, 0);
    expectfivecardseach();
}

INSTANTIATE_TEST_SUITE_P(Dealers, HumanOrdersTest,
                         ::testing::Values(HUMANORDERCASE{3, "P<i>ck It Up", 'i'},
                                           HUMANORDERCASE{2, "<O>rder It Up", 'o'}));

TEST_F(BiddingTest, RoundTwoOffersTheOtherSuitsAndCancelAsksAgain) {
    const Hand hearts = {"JH", "JD", "AH", "AD", "9S"};
    deal({hearts,
          {"9H", "10H", "QH", "KH", "10C"},
          {"JC", "QC", "KC", "AC", "KD"},
          {"10S", "QS", "KS", "10D", "QD"}},
         "9C");
    // The human asks to make trump, cancels at the suit question, where the letter a means CANCEL,
    // and then passes with the same letter at the first question. That makes three dialogs before
    // seat 0 speaks.
    keys({answer({'m'}), answer({'a'}), answer({'a'})});
    decideonothertrumps(2);

    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].lineone, " HUMAN, It's Your turn");
    EXPECT_EQ(dialogs[0].buttons, (Cards{"P<a>ss", "<M>ake Trump", "<G>o Alone"}));
    EXPECT_EQ(dialogs[1].lineone, " HUMAN, Make Which Suit Trump? ");
    EXPECT_EQ(dialogs[1].linetwo, "Choose One");
    EXPECT_EQ(dialogs[1].buttons, (Cards{"<H>EARTS", "<D>IAMONDS", "<S>PADES", "C<A>NCEL"}));
    EXPECT_EQ(dialogs[1].hotkeys, (std::vector<int>{'H', 'D', 'S', 'a'}));
    EXPECT_EQ(dialogs[2].buttons, dialogs[0].buttons);

    // Seat 0 judges hearts and diamonds alike; the earlier suit wins, and
    // the deck is valued for it, not for the last suit judged.
    EXPECT_EQ(gamedata.trumpsuit, 0);
    EXPECT_EQ(gamedata.whomadetrump, 0);
    // In round two nobody takes the turned-down card, so no seat is recorded as holding it.
    EXPECT_EQ(gamedata.whohascardturnedup, -1);
    EXPECT_EQ(gamedata.loaner, 0);
    EXPECT_EQ(card[cardnamed("JD")].suit, 0);
    // JD at 11 and JH at 12 belong to hearts. Had the deck been left valued for diamonds, the two
    // would be the other way round.
    EXPECT_EQ(card[cardnamed("JD")].value, 11);
    EXPECT_EQ(card[cardnamed("JH")].value, 12);
    expectfivecardseach();
}

TEST_F(BiddingTest, TheHumanMayGoAloneAtAnyScore) {
    deal({{"JH", "JD", "AH", "AD", "9S"},
          {"9H", "10H", "QH", "KH", "10C"},
          {"JC", "QC", "KC", "AC", "KD"},
          {"10S", "QS", "KS", "10D", "QD"}},
         "9C");
    // Seats 1 and 3 stand at 9 of 10, a score at which a computer seat would not go alone. The
    // human's choice is not held to that limit.
    score[1].points = 9;
    keys({answer({'g'}), answer({'s'}), choosecard(3)});
    decideonothertrumps(2);

    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[2].lineone, " Your Partner Has Given You His/Her Best Card ");
    EXPECT_EQ(gamedata.trumpsuit, 3);
    EXPECT_EQ(gamedata.whomadetrump, 3);
    EXPECT_EQ(gamedata.loaner, 1);
    EXPECT_EQ(player[3].isalone, 1);
    EXPECT_EQ(player[1].isingame, 0);
    EXPECT_EQ(card[cardnamed("JC")].suit, 3);
    // The partner's best under spades, the king of hearts, replaced the ten
    // of diamonds the human chose to drop.
    EXPECT_EQ(handof(3), (Cards{"10S", "QS", "KS", "QD", "KH"}));
}

// With ten of clubs turned down no seat but the dealer's would name a suit;
// the dealer's judges every suit 0 and is best under spades, the last of
// hearts, diamonds and spades: 10 9 8 1 0 against 7 5 4 3 0 and 6 5 4 3 1.
const Hand weakdealer = {"9H", "10D", "QS", "KS", "AS"};
// Dealt in order to the three seats that do not deal, whichever those are.
const Hand weakothers[3] = {{"9C", "QC", "KC", "AC", "10H"},
                            {"JC", "9S", "QH", "9D", "QD"},
                            {"KH", "KD", "10S", "AD", "JS"}};

struct STUCKCASE {
    signed char dealer;
    bool stick;
};

void PrintTo(const STUCKCASE& c, std::ostream* out) {
    *out << "dealer " << int(c.dealer) << (c.stick ? " stuck" : "");
}

class StuckDealerTest : public BiddingTest, public ::testing::WithParamInterface<STUCKCASE> {
  protected:
    // stickdealer is a global, so it is switched off again for the tests that follow.
    void TearDown() override {
        BiddingTest::TearDown();
        stickdealer = 0;
    }

    void dealtodealer(signed char dealer) {
        std::vector<Hand> hands;
        int other = 0;
        for (signed char seat = 0; seat < 4; ++seat) {
            // other advances only on the branch that uses it, so it runs from 0 to 2 and stays
            // inside weakothers wherever the dealer sits.
            hands.push_back(seat == dealer ? weakdealer : weakothers[other++]);
        }
        deal(hands, "10C");
    }

    // Both lines of a computer seat's balloon whenever one is up.
    void watchballoons(signed char seat) {
        // Top left corners of the balloons of seats 0 to 2. The human's seat 3 has no entry and
        // must not be passed in.
        static const int origins[3][2] = {{3, 17}, {29, 5}, {67, 17}};
        // The text starts one cell inside the frame. An entry is added on each look, so the same
        // balloon may appear more than once and the test searches the list instead of comparing it
        // whole.
        watch = [this, seat] {
            int x = origins[seat][0] + 1;
            int y = origins[seat][1] + 1;
            balloons.push_back(trimmed(console_text(x, y, 11)) + "/" +
                               trimmed(console_text(x, y + 1, 11)));
        };
    }

    static std::string trimmed(const std::string& line) {
        size_t first = line.find_first_not_of(' ');
        size_t last = line.find_last_not_of(' ');
        // A blank line has to be caught first, because substr throws when its start is npos. For
        // two blanks, SPADES and a blank, first is 2 and last is 7, giving 7 - 2 + 1 = 6 letters.
        return first == std::string::npos ? "" : line.substr(first, last - first + 1);
    }

    // Joined lines such as Trumps Are/SPADES. It hides the inherited list of the same name, which
    // holds whole balloon records.
    std::vector<std::string> balloons;
};

TEST_P(StuckDealerTest, AStuckDealerNamesTheBestSuitAndElseTheDealIsThrownIn) {
    const STUCKCASE& c = GetParam();
    stickdealer = c.stick ? 1 : 0;
    dealtodealer(c.dealer);
    // A stuck human has to name a suit. In the other cases the human just passes, and the dealer's
    // seat or nobody makes trump.
    if (c.dealer == 3 && c.stick) {
        keys({answer({'m'}), answer({'s'})});
    } else {
        keys({answer({'a'})});
    }
    if (c.dealer != 3) {
        watchballoons(c.dealer);
    }
    decideonothertrumps(c.dealer);

    ASSERT_FALSE(dialogs.empty());
    if (c.dealer == 3 && c.stick) {
        EXPECT_EQ(dialogs[0].lineone, " HUMAN, It's Your turn");
        EXPECT_EQ(dialogs[0].buttons, (Cards{"<M>ake Trump", "<G>o Alone"}));
    } else {
        EXPECT_EQ(dialogs[0].buttons, (Cards{"P<a>ss", "<M>ake Trump", "<G>o Alone"}));
    }
    if (!c.stick) {
        EXPECT_EQ(gamedata.trumpsuit, -1);
        EXPECT_EQ(gamedata.whomadetrump, -1);
        // With no trump made there is nothing further to check: the deal is thrown in.
        return;
    }
    EXPECT_EQ(gamedata.trumpsuit, 3);
    EXPECT_EQ(gamedata.whomadetrump, c.dealer);
    EXPECT_EQ(gamedata.whohascardturnedup, -1);
    EXPECT_EQ(gamedata.loaner, 0);
    EXPECT_EQ(card[cardnamed("JC")].suit, 3) << "the left bower joins the trumps";
    EXPECT_EQ(card[cardnamed("AS")].value, 10);
    expectfivecardseach();
    if (c.dealer != 3) {
        EXPECT_NE(std::find(balloons.begin(), balloons.end(), "Trumps Are/SPADES"), balloons.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Dealers, StuckDealerTest,
                         ::testing::Values(STUCKCASE{0, true}, STUCKCASE{1, true},
                                           STUCKCASE{2, true}, STUCKCASE{3, true},
                                           STUCKCASE{1, false}, STUCKCASE{3, false}));

// No pass button, so its letter does nothing; cancelling the suit question
// comes back to the two buttons.
TEST_F(StuckDealerTest, TheStuckHumanCannotPassAndMayCancelBackToMakeOrGoAlone) {
    stickdealer = 1;
    dealtodealer(3);
    // In the first and third answers the letter a comes before the real choice and must be
    // ignored. In the second, at the suit question, the same letter cancels. The suit is then
    // diamonds, and the last answer discards for the partner's card.
    keys({answer({'a', 'm'}), answer({'a'}), answer({'a', 'g'}), answer({'d'}), choosecard(0)});
    decideonothertrumps(3);

    ASSERT_EQ(dialogs.size(), 5u);
    const Cards stuckbuttons = {"<M>ake Trump", "<G>o Alone"};
    EXPECT_EQ(dialogs[0].buttons, stuckbuttons);
    EXPECT_EQ(dialogs[1].buttons, (Cards{"<H>EARTS", "<D>IAMONDS", "<S>PADES", "C<A>NCEL"}));
    EXPECT_EQ(dialogs[2].buttons, stuckbuttons);
    EXPECT_EQ(dialogs[3].buttons, dialogs[1].buttons);
    EXPECT_EQ(dialogs[4].lineone, " Your Partner Has Given You His/Her Best Card ");
    EXPECT_EQ(gamedata.trumpsuit, 1);
    EXPECT_EQ(gamedata.whomadetrump, 3);
    EXPECT_EQ(gamedata.loaner, 1);
    EXPECT_EQ(player[3].isalone, 1);
    EXPECT_EQ(player[1].isingame, 0);
}

TEST_F(BiddingTest, AllPassingTwiceLeavesNoTrump) {
    // Clubs were turned down, so junkb's four clubs cannot be made trump in this round.
    deal({junka, junkb, {"9S", "QS", "KS", "AD", "9H"}, {"10H", "QH", "KH", "AH", "JS"}}, "10C");
    keys({answer({'a'})});
    decideonothertrumps(1);

    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(gamedata.trumpsuit, -1);
    EXPECT_EQ(gamedata.whomadetrump, -1);
    EXPECT_EQ(gamedata.loaner, 0);
    expectfivecardseach();
}

} // namespace
