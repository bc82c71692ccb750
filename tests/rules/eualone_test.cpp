/*
 * Checks what happens to hands, screen and score when one seat plays alone and when a seat holds
 * the five highest trumps. The going-alone tests set trump and the lone seat, deal to the two
 * partners and call getpartnersbest, which hands over the partner's best card and has the lone
 * player drop one. A human's keys are queued before the call, because the dialogs read them while
 * it runs. The lay-down tests take hands from a table and compare laydownhand's return value with
 * its effects. Both groups work on the globals gamedata, player and score, seats 0 and 2 being
 * partners against 1 and 3.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "rules/eugmplay.h"
#include "rules/rules_fixture.h"

namespace {

using Cards = std::vector<std::string>;

class GoingAloneTest : public RulesTest {
  protected:
    // Sets the state that a lone bid leaves behind. The partner sits two places on, (3 + 2) % 4 =
    // 1 for seat 3, and is taken out of the game. person must be 0 to 3, as it indexes player
    // unchecked.
    void goalone(signed char person) {
        gamedata.loaner = 1;
        gamedata.whomadetrump = person;
        player[person].isalone = 1;
        player[(person + 2) % 4].isingame = 0;
    }
};

TEST_F(GoingAloneTest, ComputerPartnerPassesItsBestAndTheLonePlayerDropsItsLowest) {
    // With hearts as trump JH ranks first and JD second. The lone hand loses 9C and comes back
    // sorted, trumps first from the top, not in the order dealt.
    maketrump(0);
    goalone(0);
    givehand(0, {"9C", "AH", "KS", "JD", "10D"});
    givehand(2, {"9S", "AS", "JH", "QD", "10C"});
    EXPECT_EQ(pacedms([] { getpartnersbest(2, 0); }), 1000);
    EXPECT_TRUE(facedowncentre()) << "the lone player's discard lies face down";
    EXPECT_EQ(handof(0), (Cards{"JH", "JD", "AH", "KS", "10D"}));
    // The passed card stays in the partner's list as well.
    EXPECT_EQ(handof(2)[0], "JH");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(GoingAloneTest, ComputerPartnerWithoutTrumpPassesItsHighestPlainCard) {
    maketrump(0);
    goalone(0);
    givehand(0, {"9C", "AH", "KS", "JD", "10D"});
    // This hand has neither a heart nor JD, so plain rank decides and AS goes ahead of KC.
    givehand(2, {"9S", "KC", "AS", "QD", "10C"});
    getpartnersbest(2, 0);
    EXPECT_EQ(handof(0), (Cards{"JD", "AH", "AS", "KS", "10D"}));
}

TEST_F(GoingAloneTest, HumanPartnerMayPassAnyCard) {
    maketrump(3);
    goalone(1);
    givehand(1, {"JS", "JC", "AS", "KD", "QH"});
    givehand(3, {"AH", "9D", "10S", "KC", "AD"});
    // Index 0 is AH, a plain card under spades, although 10S is a trump. Unlike a computer
    // partner's list, the human's gives up the passed card and falls to four.
    keys({choosecard(0)});
    getpartnersbest(3, 1);

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lineone, " Your Partner Needs Your Best Card ");
    EXPECT_EQ(dialogs[0].linetwo, " Please Select One Card ");
    // The ace of hearts was passed, not the ten of trump, and the lone
    // player dropped its lowest card for it.
    EXPECT_EQ(handof(3), (Cards{"9D", "10S", "KC", "AD"}));
    EXPECT_EQ(handof(1), (Cards{"JS", "JC", "AS", "AH", "KD"}));
}

TEST_F(GoingAloneTest, LoneHumanTakesThePartnersBestAndDiscards) {
    maketrump(2);
    goalone(3);
    givehand(3, {"JC", "AC", "9H", "KD", "10S"});
    givehand(1, {"9S", "AD", "JS", "QC", "10H"});
    // The screen is looked at from inside the key script, since the sixth card is gone once the
    // discard is made. Cards stand four columns apart from column 27, so the sixth starts at 27 +
    // 4 * 5 = 47.
    keys({atdialog([] {
              // The card given is shown face up in the sixth place, column 47.
              EXPECT_EQ(console_text(48, 19, 1), "J");
              EXPECT_EQ(console_cell(47, 18).character, 0xDA);
          }),
          choosecard(2)});
    getpartnersbest(1, 3);

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lineone, " Your Partner Has Given You His/Her Best Card ");
    EXPECT_EQ(dialogs[0].linetwo, " Now You Must Discard One Card ");
    // Under clubs JS is the left bower and so seat 1's best card. Dropping index 2, 9H, closes the
    // gap and JS goes to the end: the human's hand is not sorted as a computer's is.
    EXPECT_EQ(handof(3), (Cards{"JC", "AC", "KD", "10S", "JS"}));
}

TEST_F(GoingAloneTest, NoPassLeavesEveryHandAndThePauseOut) {
    passbest = 0;
    maketrump(0);
    goalone(0);
    givehand(0, {"9C", "AH", "KS", "JD", "10D"});
    givehand(2, {"9S", "AS", "JH", "QD", "10C"});
    // Both counters are taken just before the call, so equality afterwards shows that nothing was
    // drawn and no time was spent.
    unsigned long screen = console_generation();
    std::int64_t before = machine_clock_ns();
    getpartnersbest(2, 0);
    EXPECT_EQ(handof(0), (Cards{"9C", "AH", "KS", "JD", "10D"}));
    EXPECT_EQ(handof(2), (Cards{"9S", "AS", "JH", "QD", "10C"}));
    EXPECT_EQ(machine_clock_ns(), before);
    EXPECT_EQ(console_generation(), screen);
}

// lineone is compared only when found is 1, which is why the rows that expect no lay-down leave it
// empty.
struct LAYDOWNCASE {
    const char* what;
    signed char seat;
    std::vector<const char*> hand;
    signed char loneseat; // -1: nobody alone
    signed char found;
    const char* lineone;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct for failures to show the case's name.
void PrintTo(const LAYDOWNCASE& c, std::ostream* out) {
    *out << c.what;
}

class LayDownTest : public RulesTest, public ::testing::WithParamInterface<LAYDOWNCASE> {};

// Fills every other seat with cards that are not the unbeatable hand.
void fillotherseats(signed char seat) {
    // There is no jack and no heart here, so a filler hand can neither be unbeatable under hearts
    // nor repeat a card of the tested hand.
    const std::vector<std::vector<const char*>> others = {{"9S", "10S", "QS", "KS", "AS"},
                                                          {"9C", "10C", "QC", "KC", "AC"},
                                                          {"9D", "10D", "QD", "KD", "AD"}};
    // next moves on only when a seat is filled. seat must be 0 to 3, or a fourth fill would read
    // past the three lists.
    int next = 0;
    for (signed char other = 0; other < 4; ++other) {
        if (other != seat) {
            PLAYERDATA& hand = player[other];
            hand.totalcards = 0;
            for (const char* code : others[next]) {
                hand.card[hand.totalcards++] = cardnamed(code);
            }
            ++next;
        }
    }
}

TEST_P(LayDownTest, OnlyTheFiveHighestTrumpsOfASeatInTheGameAreLaidDown) {
    const LAYDOWNCASE& c = GetParam();
    maketrump(0);
    fillotherseats(c.seat);
    PLAYERDATA& hand = player[c.seat];
    hand.totalcards = 0;
    for (const char* code : c.hand) {
        hand.card[hand.totalcards++] = cardnamed(code);
    }
    if (c.loneseat != -1) {
        player[c.loneseat].isalone = 1;
        player[(c.loneseat + 2) % 4].isingame = 0;
        gamedata.loaner = 1;
    }
    // A key is queued only where a dialog is expected to read it.
    if (c.found == 1) {
        keys({answer({'c'})});
    }
    // The seat's cards as dealt, to be taken off the table when laid down.
    for (int i = 0; i < 5; ++i) {
        if (c.seat == 3) {
            printcard(27 + 4 * i, 18, hand.card[i]);
        } else if (c.seat == 1) {
            printfacedowncard(27 + 4 * i, 2, 1, -1);
        } else {
            printfacedowncard(c.seat == 0 ? 1 : 66, 15 - 2 * i, 0, -1);
        }
    }
    // The recording is emptied last, so that it holds just the tones laydownhand plays.
    speaker_clear_recording();

    EXPECT_EQ(laydownhand(), c.found) << c.what;
    if (c.found == 1) {
        std::vector<unsigned> played = tonesof(speaker_recording());
        EXPECT_EQ(played, tonesofeffect(4));
        // One cell inside each seat's drawn cards. For seat 1, column 45 falls in the fifth card,
        // which starts at 27 + 4 * 4 = 43.
        const int emptyx[4] = {5, 45, 70, 45};
        const int emptyy[4] = {9, 4, 9, 20};
        EXPECT_EQ(console_cell(emptyx[c.seat], emptyy[c.seat]).character, ' ')
            << "the laid-down hand left the seat";
        EXPECT_EQ(console_text(c.seat % 2 == 1 ? 3 : 66, 4, 11), " Tricks: 5 ");
        EXPECT_EQ(score[c.seat % 2].tricks, 5);
        EXPECT_EQ(score[1 - c.seat % 2].tricks, 0);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].lineone, c.lineone);
        EXPECT_EQ(dialogs[0].linetwo, "Score All Five Tricks");
        EXPECT_EQ(dialogs[0].buttons, (Cards{"<C>ontinue"}));
        // Laid out face up in the centre, highest first.
        std::string ranks;
        for (int i = 0; i < 5; ++i) {
            ranks += console_text(29 + 4 * i, 11, 1);
        }
        EXPECT_EQ(ranks, "JJAKQ");
    } else {
        EXPECT_EQ(score[0].tricks + score[1].tricks, 0);
        EXPECT_TRUE(dialogs.empty());
    }
}

// Being alone does not stop seat 3 from laying down, but seat 0 in the last row is out of the game
// because its partner, seat 2, is alone. The third row has 10H where QH is needed, so one card
// short of the top five is enough to fail.
INSTANTIATE_TEST_SUITE_P(
    Hands, LayDownTest,
    ::testing::Values(
        LAYDOWNCASE{"a computer seat",
                    2,
                    {"QH", "AH", "JD", "KH", "JH"},
                    -1,
                    1,
                    "  RIGHTY Has The Hand Which Can't Be Beat  "},
        LAYDOWNCASE{"the human",
                    3,
                    {"JH", "KH", "JD", "AH", "QH"},
                    3,
                    1,
                    "  HUMAN, You Have The Hand Which Can't Be Beat  "},
        LAYDOWNCASE{"the ten for the queen", 1, {"JH", "JD", "AH", "KH", "10H"}, -1, 0, ""},
        LAYDOWNCASE{"a lone player's partner", 0, {"JH", "JD", "AH", "KH", "QH"}, 2, 0, ""}),
    [](const ::testing::TestParamInfo<LAYDOWNCASE>& param) { return std::to_string(param.index); });

} // namespace
