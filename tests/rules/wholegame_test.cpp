/*
 * Plays whole games of the program from start to exit and demands that the rules held and that the
 * games between them met enough different situations. A run starts with restart(), then writes the
 * options file, then sets the wait hook that watches the table and types the answers, and only
 * then calls run(), which returns when the program has ended. The order matters, since restart()
 * deletes the options file and clears the hook. Counts are summed over many seeds, because one
 * seed alone need not reach a given case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "platform/keyboard.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_checker.h"
#include "support/game_player.h"

namespace {

// Speed 9: every paced pause still waits, so the checker sees every card.
constexpr signed char checkingspeed = 9;

class WholeGameTest : public ProgramTest {
  protected:
    // The switches of a run, varied by seed so that each is met often.
    static std::vector<std::string> argumentsfor(unsigned seed) {
        // A switch is added when the seed divides by its number: seed 12 gets /nosound, /nosort
        // and /Debug, seed 1 none. As 6 is a multiple of 3, /Debug comes only together with
        // /nosound. The two arrays are matched by position, so they must change together.
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed)};
        const char* switches[5] = {"/noskip", "/NOPASS", "/nosound", "/nosort", "/Debug"};
        const unsigned every[5] = {5, 7, 3, 4, 6};
        for (int n = 0; n < 5; ++n) {
            if (seed % every[n] == 0) {
                arguments.push_back(switches[n]);
            }
        }
        return arguments;
    }
};

// The fields are summed one by one, so a counter left out here stays at its start value in the
// total. dealernamedunderstick and notrumphands are not in the list; the tests that need them add
// them up themselves.
void add(CHECKCOUNTS& total, const CHECKCOUNTS& c) {
    total.deals += c.deals;
    total.thrownin += c.thrownin;
    total.hands += c.hands;
    total.games += c.games;
    total.onepoint += c.onepoint;
    total.marches += c.marches;
    total.lonemarches += c.lonemarches;
    total.euchres += c.euchres;
    total.lonehands += c.lonehands;
    total.roundtwohands += c.roundtwohands;
    total.humanmade += c.humanmade;
    total.humanalone += c.humanalone;
    total.partneralone += c.partneralone;
    total.laydowns += c.laydowns;
    total.stoppedatthreeone += c.stoppedatthreeone;
    total.stoppedatonethree += c.stoppedatonethree;
    total.stoppedeuchred += c.stoppedeuchred;
    total.playedonfromthreenil += c.playedonfromthreenil;
}

void add(PLAYERCOUNTS& total, const PLAYERCOUNTS& c) {
    total.roundoneorders += c.roundoneorders;
    total.roundonealone += c.roundonealone;
    total.roundtwomakes += c.roundtwomakes;
    total.roundtwoalone += c.roundtwoalone;
    total.cancels += c.cancels;
    total.renegetries += c.renegetries;
    total.refusals += c.refusals;
    total.clicks += c.clicks;
    total.playagainyes += c.playagainyes;
}

TEST_F(WholeGameTest, SeededGamesKeepEveryRuleOfTheTable) {
    CHECKCOUNTS checked;
    PLAYERCOUNTS played;
    const unsigned runs = 150;
    for (unsigned seed = 1; seed <= runs; ++seed) {
        restart();
        writeconfig(checkingspeed, seed % 2 == 0 ? "ALEX" : "");
        // Seeds 1, 2 and 3 ask for 2, 3 and 1 games, and so on in turn, so the 150 runs make 300
        // games.
        const int games = 1 + static_cast<int>(seed % 3);
        GamePlayer gameplayer(seed, games, true);
        GameChecker checker;
        // The checker goes first so that it sees the table before the player's keys change
        // anything. The hook refers to objects that live for one turn of the loop; restart() and
        // TearDown() both clear it before doing anything else.
        headless_on_wait([&] {
            checker.onwait();
            gameplayer.onwait();
        });
        RUNRESULT result{};
        try {
            result = run(argumentsfor(seed));
        } catch (const std::exception& fault) {
            FAIL() << "seed " << seed << ": " << fault.what();
        }
        ASSERT_TRUE(result.exited) << "seed " << seed;
        ASSERT_EQ(result.status, 0) << "seed " << seed;
        ASSERT_EQ(checker.counts.games, games) << "seed " << seed;
        add(checked, checker.counts);
        add(played, gameplayer.counts);
    }
    // The seeds between them reach every kind of hand.
    EXPECT_GT(checked.thrownin, 0);
    EXPECT_GT(checked.onepoint, 0);
    EXPECT_GT(checked.marches, 0);
    EXPECT_GT(checked.lonemarches, 0);
    EXPECT_GT(checked.euchres, 0);
    EXPECT_GT(checked.lonehands, 0);
    EXPECT_GT(checked.roundtwohands, 0);
    EXPECT_GT(checked.humanmade, 0);
    EXPECT_GT(checked.humanalone, 0);
    EXPECT_GT(checked.partneralone, 0);
    EXPECT_GT(checked.stoppedatthreeone, 0);
    EXPECT_GT(checked.stoppedatonethree, 0);
    EXPECT_GT(checked.stoppedeuchred, 0);
    EXPECT_GT(checked.playedonfromthreenil, 0);
    EXPECT_GT(played.roundoneorders, 0);
    EXPECT_GT(played.roundonealone, 0);
    EXPECT_GT(played.roundtwomakes, 0);
    EXPECT_GT(played.roundtwoalone, 0);
    EXPECT_GT(played.cancels, 0);
    EXPECT_GT(played.refusals, 0);
    EXPECT_GT(played.clicks, 0);
    EXPECT_GT(played.playagainyes, 0);
    std::cout << "[ games    ] " << checked.games << " games, " << checked.hands << " hands, "
              << checked.deals << " deals, " << checked.laydowns << " laid down\n";
}

struct HOUSERUN {
    CHECKCOUNTS checked;
    PLAYERCOUNTS played;
};

class HouseRulesTest : public WholeGameTest {
  protected:
    // One game under the checker, played by the seeded player.
    HOUSERUN playonegame(unsigned seed, std::vector<std::string> rules) {
        restart();
        writeconfig(checkingspeed, "");
        GamePlayer gameplayer(seed, 1, true);
        GameChecker checker;
        headless_on_wait([&] {
            checker.onwait();
            gameplayer.onwait();
        });
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed)};
        arguments.insert(arguments.end(), rules.begin(), rules.end());
        RUNRESULT result{};
        try {
            result = run(arguments);
        } catch (const std::exception& fault) {
            // FAIL() and the ASSERT macros return without a value, which a function returning
            // HOUSERUN may not do, so faults are recorded here and the counts go back all the
            // same.
            ADD_FAILURE() << "seed " << seed << ": " << fault.what();
        }
        EXPECT_TRUE(result.exited) << "seed " << seed;
        EXPECT_EQ(result.status, 0) << "seed " << seed;
        EXPECT_EQ(checker.counts.games, 1) << "seed " << seed;
        return {checker.counts, gameplayer.counts};
    }
};

TEST_F(HouseRulesTest, ATargetOfOneEndsTheGameWithItsFirstHand) {
    const std::vector<std::vector<std::string>> spellings = {{"--points", "1"}, {"--points=1"}};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // Odd seeds pass the target as one argument, --points=1, and even seeds as two.
        HOUSERUN run = playonegame(seed, spellings[seed % 2]);
        EXPECT_EQ(maxpoints, 1);
        EXPECT_EQ(run.checked.hands, 1) << "seed " << seed;
        // Equal counts mean that each lone hand was the human's: no computer seat went alone for a
        // game that one point wins.
        EXPECT_EQ(run.checked.lonehands, run.checked.humanalone) << "seed " << seed;
    }
}

// The checker fails a deal thrown in with the dealer stuck, a computer seat
// alone at the target less 2 and a game ending anywhere but at the target.
TEST_F(HouseRulesTest, StuckDealersAndOtherTargetsKeepEveryRuleOfTheTable) {
    HOUSERUN total;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // 7 and 30 share no factor, so seeds 1 to 30 give each target from 1 to 30 once: seed 1
        // gives 8, seed 30 gives 1. Seeds 31 to 39 repeat the first nine, and seed 40 takes 99
        // instead.
        signed char target = static_cast<signed char>(seed == 40 ? 99 : 1 + seed * 7 % 30);
        HOUSERUN run = playonegame(seed, {"/STICK", "--points", std::to_string(target)});
        EXPECT_EQ(maxpoints, target);
        EXPECT_EQ(stickdealer, 1);
        // The globals still hold the end of this run, as playonegame() resets them only at its
        // start. The winner may pass the target, since a hand can bring more than one point.
        EXPECT_GE(std::max(score[0].points, score[1].points), target) << "seed " << seed;
        EXPECT_EQ(run.checked.thrownin, 0) << "seed " << seed;
        total.checked.dealernamedunderstick += run.checked.dealernamedunderstick;
        total.played.stuckquestions += run.played.stuckquestions;
    }
    EXPECT_GT(total.checked.dealernamedunderstick, 0);
    EXPECT_GT(total.played.stuckquestions, 0);
}

// With no trump on offer the player names it now and then, the checker
// takes every such trick from the led suit's highest card, and a stuck
// dealer may name it too.
TEST_F(HouseRulesTest, NoTrumpGamesKeepEveryRuleOfTheTable) {
    HOUSERUN total;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        HOUSERUN run = playonegame(seed, {"/NOTRUMP", "/stick"});
        EXPECT_EQ(notrumpbid, 1);
        total.checked.notrumphands += run.checked.notrumphands;
        total.played.notrumps += run.played.notrumps;
    }
    EXPECT_GT(total.played.notrumps, 0);
    EXPECT_GE(total.checked.notrumphands, total.played.notrumps);
}

class SeedTest : public WholeGameTest {
  protected:
    // The hands of the first deal and the turned-up card, seen when the
    // human is first asked; then Esc ends the run.
    std::vector<int> firstdealof(unsigned seed) {
        restart();
        writeconfig(checkingspeed, "");
        // The player's own seed stays 1, so only the program's seed can make two deals differ.
        GamePlayer gameplayer(1, 1, false);
        std::vector<int> cards;
        headless_on_wait([&] {
            if (cards.empty() && dialog.dialogactive == 1 && dialog.boxtype == 0 &&
                player[3].totalcards >= 5) {
                for (const PLAYERDATA& seat : player) {
                    cards.insert(cards.end(), seat.card, seat.card + 5);
                }
                cards.push_back(cardturnedup);
                keyboard_type(27);
            }
            // A plain else would let the player go on typing at later waits; this test keeps it
            // silent once Esc has been sent.
            if (cards.empty()) {
                gameplayer.onwait();
            }
        });
        RUNRESULT result = run({"euchre", "--seed", std::to_string(seed)});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0);
        return cards;
    }
};

TEST_F(SeedTest, TheSameSeedDealsTheSameCards) {
    std::vector<int> first = firstdealof(4242);
    // Four hands of five and the turned-up card make 21. Without this check two empty lists would
    // compare equal below.
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(firstdealof(4242), first);
    EXPECT_NE(firstdealof(4243), first);
}

} // namespace
