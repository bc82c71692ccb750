/*
 * Tests the table as a value and the list of legal answers drawn from it. One group saves,
 * restores and renews a table and compares whole copies; another checks legalanswers case by case
 * against a hand set up in seat 2. The last plays whole games in which each chair's classic player
 * is wrapped, so that its bids, discards and plays are looked up in that same list as they are
 * given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "logic/eulogic.h"
#include "platform/random.h"
#include "rules/program_fixture.h"
#include "rules/rules_fixture.h"
#include "seat/classicseat.h"
#include "seat/seat.h"
#include "support/game_player.h"
#include "table/answers.h"
#include "table/table.h"

namespace {

class TableTest : public RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The tests play tricks without a human, so chair 3 gets a classic player of its own.
        sitdown(3, &classic);
    }

    ClassicSeat classic;
};

// Seat 2, void in clubs, has three winning trumps and draws at random
// among them; so the copy must hold the generator too.
TEST_F(TableTest, ACopyPutBackPlaysOnExactlyAsBefore) {
    maketrump(0);
    givehand(1, {"9C", "AS"});
    givehand(2, {"JH", "AH", "KH"});
    givehand(3, {"10C", "9D"});
    givehand(0, {"QC", "KD"});
    random_seed(41);
    const TABLE before = tablenow();

    leadoff(1);
    playofflead(1);
    const TABLE after = tablenow();
    // Without this check the test could pass on a trick that used no random number, and would then
    // prove nothing about the generator being restored.
    ASSERT_NE(after.random, before.random) << "the trick drew from the generator";
    ASSERT_NE(after, before);

    settable(before);
    // Reading the table back shows that settable loses nothing; replaying the trick then shows
    // that the restored generator makes the same draws.
    EXPECT_EQ(tablenow(), before);
    leadoff(1);
    playofflead(1);
    EXPECT_EQ(tablenow(), after);
}

TEST_F(TableTest, ANewGameKeepsTheNamesAndNothingElse) {
    givehand(1, {"9C", "AS"});
    // The hand, score, dealer and bid are all disturbed first, so that anything newgame leaves
    // behind shows up against a fresh TABLE holding only the names.
    score[0] = {2, 7};
    table.dealer = 2;
    notebid(3, 1, 1, 0);
    newgame();
    TABLE expected;
    const char* names[4] = {"LEFTY", "TOPPER", "RIGHTY", "HUMAN"};
    for (int seat = 0; seat < 4; ++seat) {
        std::strcpy(text(expected.player[seat].name), names[seat]);
    }
    EXPECT_EQ(table, expected);
}

// The expected list is suits followed by cards. Each case fills at most one of them, and the case
// with nothing asked fills neither, because no answer is legal then.
struct ANSWERCASE {
    const char* what;
    ASKED question;
    std::vector<const char*> hand;  // seat 2's
    const char* led;                // nullptr: nothing led yet
    std::vector<signed char> suits; // the answers when they are not cards
    std::vector<const char*> cards; // the answers when they are cards
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's words in a
// failure instead of its raw bytes.
void PrintTo(const ANSWERCASE& c, std::ostream* out) {
    *out << c.what;
}

class LegalAnswersTest : public RulesTest, public ::testing::WithParamInterface<ANSWERCASE> {};

// Trump is hearts; the turned-down card, for round two, a club.
TEST_P(LegalAnswersTest, TheAnswersAllowedToTheQuestion) {
    const ANSWERCASE& c = GetParam();
    maketrump(0);
    // Clubs are suit 2, so 2 is missing from the second round's answers: -1, 0, 1, 3 when passing
    // is allowed, and 0, 1, 3 for the stuck dealer.
    cardturnedup = cardnamed("QC");
    PLAYERDATA& seat = player[2];
    seat.totalcards = 0;
    for (const char* code : c.hand) {
        seat.card[seat.totalcards++] = cardnamed(code);
    }
    if (c.led != nullptr) {
        gamedata.cardpile.card[0] = cardnamed(c.led);
        gamedata.cardpile.player[0] = 1;
        gamedata.cardpile.index = 1;
    }
    std::vector<signed char> expected = c.suits;
    for (const char* code : c.cards) {
        expected.push_back(cardnamed(code));
    }
    EXPECT_EQ(legalanswers(table, c.question), expected);
}

// With hearts as trump the JD counts as a heart, so a led 9H allows JD and 10H, while a led QS
// allows 9S and KS.
const std::vector<const char*> hand = {"9S", "JD", "AC", "10H", "KS"};

// The vectors are compared in order, so cards must be listed as they lie in the hand and suits in
// rising order. Test names may not hold spaces or punctuation, hence the index as the name.
INSTANTIATE_TEST_SUITE_P(
    Questions, LegalAnswersTest,
    ::testing::Values(
        ANSWERCASE{"a bid: no or yes", {ASKING::firstround, 2, false}, hand, nullptr, {0, 1}, {}},
        ANSWERCASE{"alone: no or yes", {ASKING::goalone, 2, false}, hand, nullptr, {0, 1}, {}},
        ANSWERCASE{"round two: pass or another suit",
                   {ASKING::secondround, 2, false},
                   hand,
                   nullptr,
                   {-1, 0, 1, 3},
                   {}},
        ANSWERCASE{"the stuck dealer may not pass",
                   {ASKING::secondround, 2, true},
                   hand,
                   nullptr,
                   {0, 1, 3},
                   {}},
        ANSWERCASE{"the suit to make", {ASKING::whichsuit, 3, false}, hand, nullptr, {0, 1, 3}, {}},
        ANSWERCASE{"a lead: any card", {ASKING::play, 2, false}, hand, nullptr, {}, hand},
        ANSWERCASE{
            "a follow: the led suit", {ASKING::play, 2, false}, hand, "QS", {}, {"9S", "KS"}},
        ANSWERCASE{"trump led: the left bower follows",
                   {ASKING::play, 2, false},
                   hand,
                   "9H",
                   {},
                   {"JD", "10H"}},
        ANSWERCASE{"void in the led suit: any card",
                   {ASKING::play, 2, false},
                   {"9S", "AC", "KS"},
                   "9D",
                   {},
                   {"9S", "AC", "KS"}},
        ANSWERCASE{"a discard: any card of six",
                   {ASKING::discard, 2, false},
                   {"9S", "JD", "AC", "10H", "KS", "QH"},
                   nullptr,
                   {},
                   {"9S", "JD", "AC", "10H", "KS", "QH"}},
        ANSWERCASE{"the card for a lone partner: any card",
                   {ASKING::partnercard, 2, false},
                   hand,
                   nullptr,
                   {},
                   hand},
        ANSWERCASE{"nothing asked", {ASKING::nothing, -1, false}, hand, nullptr, {}, {}}),
    [](const ::testing::TestParamInfo<ANSWERCASE>& param) { return std::to_string(param.index); });

// The classic player, each of whose answers is checked against the table's
// list of legal answers as it is given.
class CheckedSeat : public Seat {
  public:
    int answers = 0;
    std::vector<std::string> faults;

  private:
    // Must be called while the question is still open, since tablenow() and asked() describe the
    // present moment. A wrong answer is noted and still returned unchanged, so the game plays on
    // and the test reports the faults at its end.
    signed char checked(signed char answer) {
        ++answers;
        std::vector<signed char> legal = legalanswers(tablenow(), asked());
        if (std::find(legal.begin(), legal.end(), answer) == legal.end()) {
            faults.push_back("question " + std::to_string(static_cast<int>(asked().asking)) +
                             ", answer " + std::to_string(answer));
        }
        return answer;
    }

    bool answerfirstround(signed char person, signed char dealer) override {
        // Yes and no appear in the legal list as 1 and 0, so the bool is turned into a number for
        // the look-up and back again afterwards.
        return checked(classic.firstround(person, dealer) ? 1 : 0) == 1;
    }
    signed char answersecondround(signed char person, bool stuck) override {
        return checked(classic.secondround(person, stuck));
    }
    bool answergoalone(signed char person) override {
        return checked(classic.goalone(person) ? 1 : 0) == 1;
    }
    signed char answerdiscard(signed char person, LAYAWAY why) override {
        return checked(classic.discard(person, why));
    }
    signed char answerpartnercard(signed char partner) override {
        return checked(classic.partnercard(partner));
    }
    signed char answerplay(signed char person) override { return checked(classic.play(person)); }

    ClassicSeat classic;
};

using LegalPlayTest = ProgramTest;

TEST_F(LegalPlayTest, EveryAnswerOfWholeGamesIsAmongTheLegalOnes) {
    int answers = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        restart();
        writeconfig(10, "ALEX");
        CheckedSeat seats[4];
        for (signed char chair = 0; chair < 4; ++chair) {
            sitdown(chair, &seats[chair]);
        }
        // The seats make the bids and plays, leaving this player the prompts outside them. With
        // one game allowed, its count drops from 1 to 0 at the end question and it answers no, so
        // each seed plays a single game.
        GamePlayer gameplayer(seed, 1, false);
        headless_on_wait([&] { gameplayer.onwait(); });
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed)};
        // Seeds 2, 4 and so on to 12 play with the dealer stuck, so the list without a pass can
        // come up too.
        if (seed % 2 == 0) {
            arguments.push_back("/stick");
        }
        RUNRESULT result = run(arguments);
        ASSERT_TRUE(result.exited) << "seed " << seed;
        for (const CheckedSeat& seat : seats) {
            EXPECT_EQ(seat.faults, std::vector<std::string>{}) << "seed " << seed;
            answers += seat.answers;
        }
    }
    // Guards against passing because hardly anything was asked: the twelve games together must
    // give more than 1200 checked answers.
    EXPECT_GT(answers, 12 * 100);
}

} // namespace
