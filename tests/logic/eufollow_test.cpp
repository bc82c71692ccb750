/*
 * Tests how a seat answers a card already led and how the turn passes round the table until the
 * trick is full. A test lays out a trick and a hand, lets decidewhichcardtoplay or playofflead add
 * to the pile, and reads the pile afterwards. Hands, lone flags and forced draws are shared state,
 * so the loops with lone players clear the flags before each case. The human's turn runs through
 * dialogs answered from a prepared list.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cards/euchre.h"
#include "logic/eulogic.h"
#include "logic/trick_fixture.h"
#include "platform/random.h"

namespace {

// A draw that random(6) turns into this outcome (0 to 5).
int drawforoutcome(int outcome) {
    // Gives the smallest draw with this outcome, taking random(6) as draw * 6 / 32768; the + 5
    // rounds the division up. Outcome 5 gives 163845 / 6 = 27307, while 27306 would still come out
    // as 4.
    return (outcome * 32768 + 5) / 6;
}

// The lists only refer to arrays made by the braces that fill them, and copying a POSITION does
// not copy those arrays. Use one only while its table, or the call it is written in, is still
// alive.
struct POSITION {
    const char* what;
    std::initializer_list<std::pair<signed char, const char*>> trick;
    signed char person;
    std::initializer_list<const char*> hand;
    signed char alone; // the seat playing alone, or -1
};

class FollowTest : public TrickTest {
  protected:
    static void setposition(const POSITION& p) {
        history({}, 0);
        tricksofar(p.trick);
        givehand(p.person, p.hand);
        // The lone player's partner sits out, so with seat 1 alone seat 3 is gone and the trick is
        // full after three cards.
        if (p.alone != -1) {
            gamedata.loaner = 1;
            player[p.alone].isalone = 1;
            player[findpartner(p.alone)].isingame = 0;
        }
    }
};

// Covers choices with one right answer. The place in the trick matters: as third hand seat 2 plays
// the ace over its partner's jack, but as fourth hand it lets the jack win and throws the nine.
TEST_F(FollowTest, FixedRulesByPosition) {
    struct FOLLOWCASE {
        POSITION position;
        const char* played;
    };
    // Hearts trump; seats 0 and 2 are partners, 1 and 3 too.
    const FOLLOWCASE cases[] = {
        {{"partner winning with a queen: lowest", {{0, "QS"}, {1, "9S"}}, 2, {"AS", "KS"}, -1},
         "KS"},
        {{"a partner's jack is not trusted", {{0, "JS"}, {1, "9S"}}, 2, {"AS", "QS"}, -1}, "AS"},
        {{"last wins as cheaply as it can",
          {{3, "KS"}, {0, "9S"}, {1, "10S"}},
          2,
          {"QS", "AS"},
          -1},
         "AS"},
        {{"last beats a queen with the king",
          {{3, "QS"}, {0, "9S"}, {1, "10S"}},
          2,
          {"AS", "KS"},
          -1},
         "KS"},
        {{"last and void trumps with its lowest trump",
          {{3, "AS"}, {0, "9S"}, {1, "10S"}},
          2,
          {"AH", "9H"},
          -1},
         "9H"},
        {{"second plays its highest of the suit", {{3, "KS"}}, 0, {"QS", "AS"}, -1}, "AS"},
        {{"one winning trump is the only choice",
          {{3, "AS"}, {0, "9H"}},
          1,
          {"9C", "AH", "KD"},
          -1},
         "AH"},
        {{"void of the suit and of trump: lowest", {{3, "AS"}}, 0, {"KC", "9D"}, -1}, "9D"},
        {{"of two lowest cards the first in the hand", {{3, "AS"}}, 0, {"9C", "KD", "9D"}, -1},
         "9C"},
        {{"of two lowest cards the first in the hand", {{3, "AS"}}, 0, {"9D", "KD", "9C"}, -1},
         "9D"},
        {{"last against a lone player, a partner's jack is not trusted",
          {{2, "JS"}, {1, "9S"}},
          0,
          {"AS", "10S"},
          1},
         "AS"},
        {{"trumps too low to win: lowest card",
          {{3, "AS"}, {0, "AH"}},
          1,
          {"KH", "KD", "9C", "9H"},
          -1},
         "9C"},
        {{"trump led and no winner: lowest trump", {{3, "JH"}}, 0, {"AH", "QC", "KH"}, -1}, "KH"},
        {{"printed suit led, left bower does not follow", {{3, "AD"}}, 0, {"JD", "9D"}, -1}, "9D"},
        {{"partner trumped, fourth seat throws low",
          {{1, "KS"}, {2, "9H"}, {3, "10S"}},
          0,
          {"AH", "9C"},
          -1},
         "9C"},
        {{"fourth seat lets even a partner's jack win",
          {{3, "10S"}, {0, "JS"}, {1, "9C"}},
          2,
          {"AS", "9S"},
          -1},
         "9S"},
        {{"last and void: an off-suit king never wins",
          {{3, "9S"}, {0, "10S"}, {1, "QS"}},
          2,
          {"KC", "9H"},
          -1},
         "9H"},
        {{"partner of a lone player is out: third is last",
          {{1, "QS"}, {2, "9S"}},
          0,
          {"AS", "KS"},
          1},
         "KS"},
        {{"a lone player takes its best trump", {{3, "AS"}}, 0, {"9H", "JH", "AH"}, 0}, "JH"},
    };
    for (const FOLLOWCASE& c : cases) {
        SCOPED_TRACE(c.position.what);
        // Should the rules draw, the lowest winning trump would come out.
        random_reset();
        // A draw here would give the lone player the 9H from {9H, JH, AH}, so the expected JH
        // shows that its choice is not left to chance.
        for (int n = 0; n < 4; n++) {
            random_force_next(drawforoutcome(5));
        }
        // setposition only sets the lone flags and takes the partner out. Without this reset a
        // lone case would carry over into the next one.
        for (PLAYERDATA& seat : player) {
            seat.isalone = 0;
            seat.isingame = 1;
        }
        gamedata.loaner = 0;
        setposition(c.position);
        // Read after setposition has refilled the pile, so that it names the slot where the seat's
        // own card has to land.
        int before = gamedata.cardpile.index;
        decidewhichcardtoplay(c.position.person);
        ASSERT_EQ(gamedata.cardpile.index, before + 1);
        EXPECT_EQ(gamedata.cardpile.player[before], c.position.person);
        EXPECT_EQ(lastplayed(), c.played);
    }
}

TEST_F(FollowTest, WinningTrumpsAreChosenAtRandomHalfAThirdASixth) {
    struct RANDOMCASE {
        POSITION position;
        const char* best;   // outcomes 0, 1, 2
        const char* middle; // outcomes 3, 4
        const char* lowest; // outcome 5
    };
    // With fewer than three winning trumps the shares merge: of two, outcomes 3 to 5 all give the
    // lower, and a single one comes out on every draw. In the third row 9H cannot beat the king
    // led, so AH is the lowest winner.
    const RANDOMCASE cases[] = {
        {{"void of spades", {{3, "AS"}}, 0, {"9H", "AH", "JH"}, -1}, "JH", "AH", "9H"},
        {{"trump led, all three win", {{3, "9H"}}, 0, {"AH", "JD", "QH"}, -1}, "JD", "AH", "QH"},
        {{"only two of three trumps win", {{3, "KH"}}, 0, {"9H", "AH", "JH"}, -1},
         "JH",
         "AH",
         "AH"},
        {{"a plain card above the lead is no winner", {{3, "9S"}}, 0, {"KC", "JH"}, -1},
         "JH",
         "JH",
         "JH"},
    };
    struct DRAW {
        int forced;
        int outcome;
    };
    // The draws sit at both edges of each share. 16383 * 6 / 32768 is still 2 and 16384 gives 3,
    // which ends the best card's half; 27306 gives 4 and 27307 gives 5.
    const DRAW draws[] = {{0, 0},     {16383, 2}, {16384, 3}, {21846, 4},
                          {27306, 4}, {27307, 5}, {32767, 5}};
    for (const RANDOMCASE& c : cases) {
        for (const DRAW& d : draws) {
            SCOPED_TRACE(testing::Message() << c.position.what << ", draw " << d.forced);
            random_reset();
            random_force_next(d.forced);
            setposition(c.position);
            decidewhichcardtoplay(c.position.person);
            const char* expected = d.outcome < 3 ? c.best : d.outcome < 5 ? c.middle : c.lowest;
            EXPECT_EQ(lastplayed(), expected);
        }
    }
}

TEST_F(FollowTest, SeatsFollowInTurnSkippingTheLonePlayersPartner) {
    struct TURNCASE {
        signed char lead;
        signed char alone;
        std::vector<signed char> order;
    };
    // The turn wraps from seat 3 to seat 0. With seat 2 alone its partner 0 is out, so a lead from
    // 1 ends at 3; with seat 1 alone seat 3 is passed over and 0 follows 2.
    const TURNCASE cases[] = {{1, -1, {1, 2, 3, 0}}, {1, 2, {1, 2, 3}}, {2, 1, {2, 0, 1}}};
    for (const TURNCASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "lead " << int(c.lead) << " alone " << int(c.alone));
        for (PLAYERDATA& seat : player) {
            seat.isalone = 0;
            seat.isingame = 1;
        }
        gamedata.loaner = 0;
        // Each seat holds a single club, so nobody can follow the spade and the choice of card
        // plays no part.
        givehand(0, {"9C"});
        givehand(1, {"10C"});
        givehand(2, {"QC"});
        givehand(3, {"KC"});
        // Has to come after the hands are given: the leader's list is empty because its nine of
        // spades already lies on the table.
        setposition({"", {{c.lead, "9S"}}, c.lead, {}, c.alone});
        playofflead(c.lead);
        const CARDPILE& pile = gamedata.cardpile;
        EXPECT_EQ(std::vector<signed char>(pile.player, pile.player + pile.index), c.order);
    }
    // Seat 3 is the human, who either held one card or sat out as the lone player's partner.
    EXPECT_TRUE(firstlines.empty()) << "the human's last card needs no dialog";
}

TEST_F(FollowTest, TheHumanMustFollowSuitWhenAble) {
    // Seats 0 and 1 need cards as well, because playofflead goes on past the human until the trick
    // is full.
    givehand(0, {"9C"});
    givehand(1, {"10C"});
    givehand(3, {"AH", "9S", "KC"});
    tricksofar({{2, "KS"}});
    // The ace of hearts is refused, the refusal answered, then the nine.
    answers = {0, 0, 1};
    playofflead(2);
    const CARDPILE& pile = gamedata.cardpile;
    ASSERT_EQ(pile.index, 4);
    EXPECT_EQ(pile.player[1], 3);
    EXPECT_EQ(nameofcard(pile.card[1]), "9S");
    EXPECT_EQ(firstlines,
              (std::vector<std::string>{"  ME, It's Your Turn To Play  ", " You must follow suit ",
                                        "  ME, It's Your Turn To Play  "}));
}

} // namespace
