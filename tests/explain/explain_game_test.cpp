/*
 * Plays twelve seeded games with /explain through the whole program and watches the screen from
 * the wait callback. At each wait it looks for the messages, counts those that have appeared and
 * times the trick balloons by the virtual clock, then lets the scripted player act. The totals are
 * checked after the last game, so they are sums over all seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "cards/euchre.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"
#include "support/question.h"

namespace {

class ExplainGameTest : public ProgramTest {};

bool screenshows(const std::string& wanted, int y1, int y2) {
    for (int y = y1; y <= y2; ++y) {
        if (console_text(1, y, screen_columns).find(wanted) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Whole games at speed 10 with /explain: every trick's winner is shown for
// at least half a second, hands are summed up, thrown-in deals announced
// and the end question names the winners with the real score.
TEST_F(ExplainGameTest, WholeGamesAtTopSpeedSayWhatHappened) {
    int trickballoons = 0;
    int summaries = 0;
    int throwins = 0;
    int alonepanels = 0;
    int endquestions = 0;
    // Starts at the largest value so that the first finished balloon replaces it.
    std::int64_t shortestballoon = INT64_MAX;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        restart();
        writeconfig(10, "ALEX");
        GamePlayer gameplayer(seed, 1, seed % 2 == 0);
        bool balloonup = false;
        std::int64_t balloonsince = 0;
        bool summaryup = false;
        bool throwinup = false;
        headless_on_wait([&] {
            const bool balloon = screenshows(" Mine ", 6, 18) || screenshows("You take it", 17, 17);
            // A message can stay up over several waits, so only the change from absent to present
            // counts, and the change back ends the timing.
            if (balloon && !balloonup) {
                balloonsince = machine_clock_ns();
                ++trickballoons;
            } else if (!balloon && balloonup) {
                shortestballoon = std::min(shortestballoon, machine_clock_ns() - balloonsince);
            }
            balloonup = balloon;
            const bool summary =
                screenshows(" made trump: ", 12, 12) || screenshows(" went alone: ", 12, 12);
            summaries += summary && !summaryup ? 1 : 0;
            summaryup = summary;
            const bool throwin = screenshows("Everyone passed: new deal", 12, 12);
            throwins += throwin && !throwinup ? 1 : 0;
            throwinup = throwin;
            // This counts waits, not hands, which is enough as the total is compared only with 0.
            alonepanels += console_text(69, 25, 7) == "  Alone" ? 1 : 0;
            if (openquestion() == QUESTION::playagain) {
                const int winners = score[1].points > score[0].points ? 1 : 0;
                const std::string expected = " " + std::string(text(player[winners].name)) +
                                             " and " + text(player[winners + 2].name) + " win " +
                                             std::to_string(score[winners].points) + " to " +
                                             std::to_string(score[1 - winners].points) + " ";
                EXPECT_EQ(dialog.text_line_one, expected) << "seed " << seed;
                endquestions += dialog.text_line_one == expected ? 1 : 0;
            }
            // The screen is read first, because the player's move may answer the question or end
            // the message.
            gameplayer.onwait();
        });
        const RUNRESULT result = run({"euchre", "--seed", std::to_string(seed), "/EXPLAIN"});
        ASSERT_TRUE(result.exited) << "seed " << seed;
    }
    // Twenty tricks a game are four hands of five, which matches the bound on summaries: more than
    // 240 balloons and 48 summaries in all.
    EXPECT_GT(trickballoons, 12 * 20);
    EXPECT_GE(shortestballoon, 500'000'000);
    EXPECT_GT(summaries, 12 * 4);
    EXPECT_GT(throwins, 0);
    EXPECT_GT(alonepanels, 0);
    EXPECT_GE(endquestions, 12);
}

} // namespace
