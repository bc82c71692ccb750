#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cards/deck_fixture.h"
#include "expert/exbid.h"
#include "expert/exhint.h"
#include "expert/expert.h"
#include "expert/explay.h"
#include "expert/exthreads.h"
#include "platform/random.h"

namespace {

// A card as the hint names it: its rank, then its suit's code page symbol.
std::string hintname(signed char cardnum) {
    std::string name = nameofcard(cardnum);
    name.back() = static_cast<char>(3 + cardnum / 6);
    return name;
}

class ExpertTable : public DeckTest {
  protected:
    void SetUp() override {
        DeckTest::SetUp();
        expertnewdeal(3);
    }

    static void played(std::initializer_list<std::pair<signed char, const char*>> cards) {
        CARDHISTORY& history = gamedata.cardsplayed;
        history.index = 0;
        for (const auto& [seat, code] : cards) {
            history.player[history.index] = seat;
            history.card[history.index++] = cardnamed(code);
        }
    }
};

bool sameoptions(const CARDCHOICE& a, const CARDCHOICE& b) {
    if (a.options.size() != b.options.size()) {
        return false;
    }
    for (std::size_t n = 0; n < a.options.size(); ++n) {
        if (a.options[n].card != b.options[n].card || a.options[n].worth != b.options[n].worth) {
            return false;
        }
    }
    return true;
}

} // namespace

// Seat 1 leads the second trick. Swapping a spade and a diamond between
// seats 0 and 2, neither of whom has shown out of anything, leaves all it
// may know alone: its choice and every worth it found stay the same.
TEST_F(ExpertTable, ChoosesFromWhatTheSeatMayKnowOnly) {
    maketrump(0);
    cardturnedup = cardnamed("QH");
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 0;
    givehand(0, {"AS", "KD", "10C", "9S"});
    givehand(1, {"JH", "AD", "QS", "9C"});
    givehand(2, {"QD", "KS", "AC", "10S"});
    givehand(3, {"QH", "10D", "JS", "KC"});
    played({{0, "9D"}, {1, "JD"}, {2, "9H"}, {3, "10H"}});
    score[1].tricks = 1;
    CARDCHOICE before = expertcard(viewofseat(1));
    std::swap(player[0].card[0], player[2].card[0]);
    std::swap(player[0].card[1], player[2].card[1]);
    CARDCHOICE after = expertcard(viewofseat(1));
    EXPECT_TRUE(sameoptions(before, after));
    EXPECT_EQ(before.card(), expertcardfor(1));

    // Only the open-hand player is handed the other hands.
    EXPECT_TRUE(viewofseat(1).openhands[0].empty());
    seatstyle[1] = openstyle;
    SEATVIEW open = viewofseat(1);
    seatstyle[1] = classicstyle;
    EXPECT_EQ(namesofcards(open.openhands[2].data(), 4), handof(2));
}

// With every hand in sight, the maker holding both top trumps and the ace of
// hearts cashes trump before the ace that seat 1 would trump: a march, not a
// point.
TEST_F(ExpertTable, PlaysForTheMarch) {
    maketrump(3);
    cardturnedup = cardnamed("9S");
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 0;
    givehand(0, {"AH", "JS", "AS"});
    givehand(1, {"KS", "9C", "10C"});
    givehand(2, {"9D", "10D", "QD"});
    givehand(3, {"QS", "KH", "QH"});
    played(
        {{0, "AC"}, {1, "QC"}, {2, "KC"}, {3, "JC"}, {0, "AD"}, {1, "KD"}, {2, "JD"}, {3, "9H"}});
    score[0].tricks = 2;
    seatstyle[0] = openstyle;
    CARDCHOICE choice = expertcard(viewofseat(0));
    seatstyle[0] = classicstyle;
    EXPECT_EQ(nameofcard(choice.card()).back(), 'S');
    EXPECT_NEAR(choice.options.front().points, 2.0, 1e-9);
    EXPECT_NEAR(choice.options.back().points, 1.0, 1e-9);
    EXPECT_EQ(nameofcard(choice.options.back().card), "AH");

    // Seat 1, following a heart with no heart, may play anything; seat 3
    // with hearts is offered hearts only.
    played({{0, "AC"},
            {1, "QC"},
            {2, "KC"},
            {3, "JC"},
            {0, "AD"},
            {1, "KD"},
            {2, "JD"},
            {3, "9H"},
            {0, "AH"},
            {1, "9C"},
            {2, "9D"}});
    EXPECT_EQ(expertcard(viewofseat(3)).options.size(), 2u);
    for (const CARDWORTH& option : expertcard(viewofseat(3)).options) {
        EXPECT_EQ(nameofcard(option.card).back(), 'H');
    }
}

struct BIDCASE {
    const char* name;
    std::initializer_list<const char*> hand;
    int answer;
};

// Seat 0, first to speak, with the queen of hearts turned up by seat 3.
TEST_F(ExpertTable, BidsByTheWorthOfEachAnswer) {
    const BIDCASE cases[] = {
        {"both bowers, ace, king and a trump more: alone", {"JH", "JD", "AH", "KH", "10H"}, 2},
        {"nothing in hearts: pass", {"9C", "10C", "9S", "10S", "KD"}, 0},
    };
    setcardvalue(0);
    cardturnedup = cardnamed("QH");
    for (const BIDCASE& c : cases) {
        givehand(0, c.hand);
        EXPECT_EQ(expertturnedup(viewofseat(0)).answer(), c.answer) << c.name;
    }
}

// After a first-round pass the seat speaks again in the second round,
// where it knows no more in one deal than in another: with its own choice
// there, the pass is worth its one best second-round answer over the deals
// that come back to it, and every bid keeps its worth. With every playout
// open from its first lead the answer is chosen by the worths it is then
// played out with, so the pass is never worth less than with the classic
// answer. The lay-down in clubs is one the classic answer already makes
// alone; the third hand is one it undersells.
TEST_F(ExpertTable, APassIsWorthTheSeatsBestSecondRoundAnswer) {
    const std::initializer_list<const char*> hands[] = {
        {"JC", "JS", "AC", "KC", "QC"},
        {"9C", "10C", "9S", "10S", "KD"},
        {"JH", "AS", "KH", "10C", "9S"},
    };
    setcardvalue(0);
    cardturnedup = cardnamed("QH");
    double gain = 0;
    for (const auto& hand : hands) {
        givehand(0, hand);
        SEATVIEW view = viewofseat(0);
        view.settings.leadsamples = 0;
        view.settings.ownsecondround = false;
        const BIDCHOICE classic = expertturnedup(view);
        view.settings.ownsecondround = true;
        const BIDCHOICE own = expertturnedup(view);
        for (const BIDWORTH& option : own.options) {
            const BIDWORTH& before =
                *std::find_if(classic.options.begin(), classic.options.end(),
                              [&](const BIDWORTH& other) { return other.answer == option.answer; });
            if (option.answer == bidpass) {
                EXPECT_GE(option.worth, before.worth - 1e-12) << *hand.begin();
                gain = std::max(gain, option.worth - before.worth);
            } else {
                EXPECT_EQ(option.worth, before.worth) << *hand.begin();
            }
        }
    }
    EXPECT_GT(gain, 0.01);
}

// Later seats that bid the expert way bid by the model of the expert's
// bids, who play alone many a hand the classic rules pass: a pass, in
// either round, is worth something else then, while every bid, which ends
// the bidding, keeps its worth. Without the setting the classic rules
// answer for every seat.
TEST_F(ExpertTable, LaterExpertSeatsBidByTheModel) {
    setcardvalue(0);
    cardturnedup = cardnamed("QH");
    givehand(0, {"JD", "AS", "KH", "10C", "9S"});
    auto worthof = [](const BIDCHOICE& choice, int answer, signed char suit) {
        return std::find_if(choice.options.begin(), choice.options.end(),
                            [&](const BIDWORTH& option) {
                                return option.answer == answer && option.suit == suit;
                            })
            ->worth;
    };
    for (bool firstround : {true, false}) {
        SEATVIEW view = viewofseat(0);
        view.settings.leadsamples = 0;
        auto judge = [&] { return firstround ? expertturnedup(view) : expertothertrump(view); };
        const BIDCHOICE classic = judge();
        std::fill(view.expertbidder, view.expertbidder + 4, true);
        const BIDCHOICE modelled = judge();
        view.settings.modelledbidders = false;
        const BIDCHOICE off = judge();
        for (const BIDWORTH& option : classic.options) {
            EXPECT_EQ(worthof(off, option.answer, option.suit), option.worth) << firstround;
            if (option.answer != bidpass) {
                EXPECT_EQ(worthof(modelled, option.answer, option.suit), option.worth)
                    << firstround;
            }
        }
        EXPECT_GT(std::abs(worthof(modelled, bidpass, -1) - worthof(classic, bidpass, -1)), 0.01)
            << firstround;
    }
}

// With /stick the dealer may not pass the second round: the expert names a
// suit even with a hand it would pass, never the suit turned down, while the
// seat before it may still pass.
TEST_F(ExpertTable, AStuckDealerNamesASuit) {
    cardturnedup = cardnamed("QH");
    const signed char turneddown = static_cast<signed char>(cardturnedup / 6);
    givehand(3, {"9C", "10C", "9S", "10S", "KD"});
    ASSERT_EQ(expertothertrump(viewofseat(3)).answer(), bidpass) << "the hand is not one to make";
    stickdealer = 1;
    const BIDCHOICE stuck = expertothertrump(viewofseat(3));
    EXPECT_NE(stuck.answer(), bidpass);
    for (const BIDWORTH& option : stuck.options) {
        EXPECT_NE(option.answer, bidpass);
        EXPECT_NE(option.suit, turneddown);
    }
    givehand(2, {"9C", "10C", "9S", "10S", "KS"});
    const BIDCHOICE before = expertothertrump(viewofseat(2));
    EXPECT_TRUE(std::any_of(before.options.begin(), before.options.end(),
                            [](const BIDWORTH& option) { return option.answer == bidpass; }));
}

// Asking for a hint leaves the computer seats' choices and the game's own
// generator as they were, and the hint names the card it moves to.
TEST_F(ExpertTable, AHintChangesNothing) {
    maketrump(0);
    cardturnedup = cardnamed("QH");
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 0;
    givehand(0, {"AS", "KD", "10C", "KC"});
    givehand(1, {"JH", "AD", "QS", "9C"});
    givehand(2, {"QD", "KS", "AC", "10S"});
    givehand(3, {"QH", "10D", "JS", "9S"});
    played({{0, "9D"}, {1, "JD"}, {2, "9H"}, {3, "10H"}, {1, "QS"}});
    score[1].tricks = 1;
    random_seed(77);
    CARDCHOICE before = expertcard(viewofseat(2));
    ASSERT_EQ(before.options.size(), 2u);
    int draw = random_next();

    // Seat 2 plays the king; seat 3, with two spades, asks.
    random_seed(77);
    CARDHISTORY& history = gamedata.cardsplayed;
    history.card[history.index] = cardnamed("KS");
    history.player[history.index++] = 2;
    DIALOGHINT hint{};
    ASSERT_TRUE(hintcard(&hint));
    CARDCHOICE advice = expertcard(viewofseat(3));
    ASSERT_EQ(advice.options.size(), 2u);
    EXPECT_EQ(player[3].card[hint.button], advice.card());
    ASSERT_GT(hint.numworths, 0);
    EXPECT_EQ(std::string(hint.worths[0].label), hintname(advice.card()));

    history.index--;
    EXPECT_TRUE(sameoptions(before, expertcard(viewofseat(2))));
    EXPECT_EQ(random_next(), draw);
}

// A card that must be played has no worth to weigh: the hint names it, with
// its suit's symbol as the hand shows it, as the only card.
TEST_F(ExpertTable, AForcedCardIsHintedAsTheOnlyCard) {
    maketrump(0);
    cardturnedup = cardnamed("QH");
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 0;
    givehand(0, {"AS", "KD", "10C", "KC"});
    givehand(1, {"JH", "AD", "QS", "9C"});
    givehand(2, {"QD", "KS", "AC", "10S"});
    givehand(3, {"QH", "10D", "JS", "AH"});
    played({{0, "9D"}, {1, "JD"}, {2, "9H"}, {3, "10H"}, {1, "QS"}, {2, "KS"}});
    score[1].tricks = 1;
    DIALOGHINT hint{};
    ASSERT_TRUE(hintcard(&hint));
    ASSERT_EQ(hint.numworths, 1);
    EXPECT_EQ(player[3].card[hint.button], cardnamed("JS"));
    char line[80];
    hintline(hint, 40, line, static_cast<int>(sizeof line));
    EXPECT_STREQ(line, "J\x06 only card");
}

// Once the human has chosen to go alone in the second round, the suit
// question's hint weighs naming each suit alone, and advises by that worth.
TEST_F(ExpertTable, TheSuitHintWeighsTheAnswerTheHumanChose) {
    cardturnedup = cardnamed("QH");
    givehand(3, {"JD", "JH", "AD", "KC", "AS"});
    const BIDCHOICE choice = expertothertrump(viewofseat(3));
    for (int answer : {bidmake, bidalone}) {
        DIALOGHINT hint{};
        ASSERT_TRUE(answer == bidalone ? hintwhichsuitalone(&hint) : hintwhichsuit(&hint));
        ASSERT_EQ(hint.numworths, 3);
        int best = -1;
        for (const BIDWORTH& option : choice.options) {
            if (option.answer != answer) {
                continue;
            }
            const int button = option.suit - 1;
            EXPECT_DOUBLE_EQ(hint.worths[button].points, option.points) << answer;
            best = best == -1 ? button : best;
        }
        EXPECT_EQ(hint.button, best) << answer;
    }
}

// Seat 1 went alone on the right bower turned up by seat 3, its partner, who
// sat out and passed it over. Seat 0 leads the fourth trick with the left
// bower and the ace of spades against a lone hand that has three tricks: the
// left bower cannot take the right, so leading it risks a lone march. The
// pimc rung, which lost the turned-up card, counts it as a sure trick.
TEST_F(ExpertTable, ADefenderKnowsTheLonePlayerWasPassedTheTurnedUpCard) {
    maketrump(0);
    cardturnedup = cardnamed("JH");
    passbest = 1;
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 1;
    gamedata.loaner = 1;
    player[1].isalone = 1;
    player[3].isingame = 0;
    givehand(0, {"JD", "AS"});
    givehand(1, {"JH", "9C"});
    givehand(2, {"9D", "10C"});
    givehand(3, {"10S", "KS", "QD", "KD", "9H"});
    played({{0, "9S"},
            {1, "AH"},
            {2, "10S"},
            {1, "KH"},
            {2, "10D"},
            {0, "10H"},
            {1, "AC"},
            {2, "KC"},
            {0, "QC"}});
    score[1].tricks = 3;
    auto leftbower = [](const CARDCHOICE& choice) {
        for (const CARDWORTH& option : choice.options) {
            if (nameofcard(option.card) == "JD") {
                return option.points;
            }
        }
        return 0.0;
    };
    EXPECT_LT(leftbower(expertcard(viewofseat(0))), -1.5);
    seatstyle[0] = pimcstyle;
    EXPECT_NEAR(leftbower(expertcard(viewofseat(0))), -1.0, 1e-9);
    seatstyle[0] = classicstyle;
}

// Between answers of equal worth the more points come first, and between
// cards of equal worth and points the stated rule decides.
TEST_F(ExpertTable, EqualAnswersGoByAStatedRule) {
    struct TIECASE {
        const char* name;
        TIEBREAK::RULE rule;
        std::initializer_list<std::pair<const char*, double>> options;
        const char* first;
    };
    const TIECASE cases[] = {
        {"more points first", TIEBREAK::lowest, {{"9C", 1}, {"AC", 2}}, "AC"},
        {"the lowest of equal cards", TIEBREAK::lowest, {{"KC", 1}, {"9C", 1}, {"QD", 1}}, "9C"},
        {"a plain card before a trump", TIEBREAK::lowest, {{"9S", 1}, {"AC", 1}}, "AC"},
        {"the left bower above the ace of trump", TIEBREAK::highest, {{"AS", 1}, {"JC", 1}}, "JC"},
        {"the pimc rung keeps the order held", TIEBREAK::firstheld, {{"KC", 1}, {"9C", 1}}, "KC"},
    };
    for (const TIECASE& c : cases) {
        std::vector<CARDWORTH> options;
        for (const auto& [code, points] : c.options) {
            options.push_back({cardnamed(code), points, 0.5});
        }
        rankoptions(options, {c.rule, 3});
        EXPECT_EQ(nameofcard(options.front().card), c.first) << c.name;
    }
}

// Seat 0 must follow the ace of clubs with the king or the nine, and the
// trumps left in every other hand take both tricks whichever it plays: of
// the equal cards it plays the higher, whatever order it holds them in;
// the pimc rung plays the first it holds.
TEST_F(ExpertTable, PlaysTheHigherOfTwoEqualCards) {
    maketrump(3);
    cardturnedup = cardnamed("10C");
    gamedata.whomadetrump = 1;
    givehand(0, {"9C", "KC"});
    givehand(1, {"JS", "9S"});
    givehand(2, {"AS", "KS"});
    givehand(3, {"QS"});
    played({{0, "9H"},
            {1, "10H"},
            {2, "QH"},
            {3, "KH"},
            {3, "AH"},
            {0, "JH"},
            {1, "9D"},
            {2, "10D"},
            {3, "AD"},
            {0, "JD"},
            {1, "KD"},
            {2, "QD"},
            {3, "AC"}});
    score[1].tricks = 3;
    seatstyle[0] = openstyle;
    EXPECT_EQ(nameofcard(expertcard(viewofseat(0)).card()), "KC");
    seatstyle[0] = pimcstyle;
    EXPECT_EQ(nameofcard(expertcard(viewofseat(0)).card()), "9C");
    seatstyle[0] = classicstyle;
}

// At game point a single point wins as surely as a march: the worths are
// equal, and the expert still plays for the march.
TEST_F(ExpertTable, PlaysForTheMarchAtGamePoint) {
    maketrump(3);
    cardturnedup = cardnamed("9S");
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 0;
    givehand(0, {"AH", "JS", "AS"});
    givehand(1, {"KS", "9C", "10C"});
    givehand(2, {"9D", "10D", "QD"});
    givehand(3, {"QS", "KH", "QH"});
    played(
        {{0, "AC"}, {1, "QC"}, {2, "KC"}, {3, "JC"}, {0, "AD"}, {1, "KD"}, {2, "JD"}, {3, "9H"}});
    score[0].tricks = 2;
    score[0].points = 9;
    seatstyle[0] = openstyle;
    CARDCHOICE choice = expertcard(viewofseat(0));
    seatstyle[0] = classicstyle;
    EXPECT_DOUBLE_EQ(choice.options.front().worth, choice.options.back().worth);
    EXPECT_EQ(nameofcard(choice.card()).back(), 'S');
    EXPECT_NEAR(choice.options.front().points, 2.0, 1e-9);
}

// The deals a decision spreads over threads are summed in their own order:
// the bid (the later seats bidding by the model), the discard and the card
// come out the same to the last bit on one thread and on four.
TEST_F(ExpertTable, AChoiceIsTheSameOnOneThreadOrFour) {
    const int before = expertthreads();
    auto worths = [](auto decide) {
        std::vector<double> found[2];
        for (int n = 0; n < 2; ++n) {
            setexpertthreads(n == 0 ? 1 : 4);
            for (const auto& option : decide().options) {
                found[n].push_back(option.worth);
            }
        }
        EXPECT_EQ(found[0], found[1]);
        return found[0].size();
    };
    setcardvalue(0);
    cardturnedup = cardnamed("QH");
    givehand(0, {"JH", "AS", "KH", "10C", "9S"});
    EXPECT_EQ(worths([] {
                  SEATVIEW view = viewofseat(0);
                  std::fill(view.expertbidder, view.expertbidder + 4, true);
                  return expertturnedup(view);
              }),
              3u);

    maketrump(static_cast<signed char>(cardturnedup / 6));
    gamedata.whohascardturnedup = 3;
    gamedata.whomadetrump = 0;
    givehand(3, {"QH", "10D", "JS", "KC", "9D", "10H"});
    EXPECT_EQ(worths([] { return expertdiscard(viewofseat(3)); }), 6u);

    maketrump(0);
    givehand(0, {"AS", "KD", "10C", "9S"});
    givehand(1, {"JH", "AD", "QS", "9C"});
    givehand(2, {"QD", "KS", "AC", "10S"});
    givehand(3, {"QH", "10D", "JS", "KC"});
    played({{0, "9D"}, {1, "JD"}, {2, "9H"}, {3, "10H"}});
    score[1].tricks = 1;
    EXPECT_EQ(worths([] { return expertcard(viewofseat(1)); }), 4u);
    setexpertthreads(before);
}
