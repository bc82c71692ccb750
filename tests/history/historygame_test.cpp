// Whole headless games recorded in a real history file, then replayed.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "devices/eukeybd.h"
#include "devices/euscreen.h"
#include "history/history.h"
#include "history/history_fixture.h"
#include "history/historyreplay.h"
#include "history/historystate.h"
#include "history/historystore.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"
#include "support/screen_text.h"

namespace {

// The tests play whole games through the program with playrun or playcollectingerrors, read them
// back from the file with storedgames, and feed them to replay. The file lies in the fixture's
// folder, so the runs of one test add to the same history. Program state is global, so restart
// must come before each new run or replay; playcollectingerrors leaves that call to the test.
class HistoryGameTest : public ProgramTest {
  protected:
    std::string historyfile() const { return (folder / "games.sqlite3").string(); }

    // Plays games of one seeded run into the history file.
    void playrun(unsigned seed, int games, const std::vector<std::string>& switches) {
        restart();
        writeconfig(9, "TESTER");
        GamePlayer gameplayer(seed, games, true);
        // The hook holds gameplayer by reference, so the run has to finish before this function
        // returns.
        headless_on_wait([&] { gameplayer.onwait(); });
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed), "--history",
                                              historyfile()};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        RUNRESULT result = run(arguments);
        ASSERT_TRUE(result.exited);
        ASSERT_EQ(result.status, 0);
    }

    std::vector<HISTORYGAME> storedgames() {
        HistoryStore store;
        EXPECT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::read)) << store.error();
        std::vector<HISTORYGAME> listed;
        store.recentgames(100, &listed);
        std::vector<HISTORYGAME> games;
        // The list is walked from its end, so the games come out in the reverse of the order
        // recentgames gives. The tests count on the first game played being at index 0.
        for (auto game = listed.rbegin(); game != listed.rend(); ++game) {
            // The listed entry serves only for its id; readgame fetches the game together with its
            // hands.
            HISTORYGAME whole;
            EXPECT_TRUE(store.readgame(game->id, &whole)) << store.error();
            games.push_back(whole);
        }
        return games;
    }

    // One game of the seeded run, its standard error collected; during calls
    // the hook at every wait, before the player's answer.
    std::string playcollectingerrors(unsigned seed, const std::string& history,
                                     const std::function<void()>& during) {
        writeconfig(9, "TESTER");
        GamePlayer gameplayer(seed, 1, true);
        headless_on_wait([&] {
            // The hook comes before the player's answer, so a test can lock or remove the file
            // before the game moves on from this wait.
            during();
            gameplayer.onwait();
        });
        ::testing::internal::CaptureStderr();
        RUNRESULT result = run({"euchre", "--seed", std::to_string(seed), "--history", history});
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(result.exited && result.status == 0);
        // One "no" to the question of playing again shows that the game reached its end. A clean
        // exit alone would not prove that.
        EXPECT_EQ(gameplayer.counts.playagainno, 1) << "the game did not play to its end";
        return err;
    }

    REPLAYRESULT replay(const HISTORYGAME& game) {
        // replaygame is called directly here and not through run, so the state is reset and the
        // configuration read by hand first.
        restart();
        readconfiguration();
        return replaygame(game);
    }
};

// Each hand's score follows from the one before, the plays match the tricks
// taken, and the last hand gives the game's result.
void expectconsistent(const HISTORYGAME& game) {
    int before[2] = {0, 0};
    for (const HISTORYHAND& hand : game.hands) {
        SCOPED_TRACE("hand " + std::to_string(hand.number));
        int plays = 0;
        int tricks[2] = {0, 0};
        for (const HISTORYMOVE& move : hand.moves) {
            // The comparison counts as 1 or 0, so this adds one for each card played.
            plays += move.kind == MOVEKIND::play;
            if (move.kind == MOVEKIND::trick) {
                // Partners sit opposite each other, so the seat's remainder by two is the team:
                // seats 0 and 2 are team 0, seats 1 and 3 team 1.
                tricks[move.seat % 2]++;
            }
        }
        int played = tricks[0] + tricks[1];
        // A hand without a trick move has no plays to compare, so only its score, deals and trump
        // are checked.
        if (played > 0) {
            EXPECT_EQ(tricks[0], hand.tricks[0]);
            EXPECT_EQ(tricks[1], hand.tricks[1]);
            // When someone plays alone the partner sits out and a trick has three cards. Five
            // tricks make 20 plays in an ordinary hand and 15 in a lone one.
            EXPECT_EQ(plays, played * (hand.alone == -1 ? 4 : 3));
        }
        for (int team = 0; team < 2; ++team) {
            // The stored score is the one after the hand. With 3 before and 2 points the hand must
            // say 5, and that 5 becomes the start for the next hand.
            EXPECT_EQ(hand.score[team], before[team] + hand.points[team]);
            before[team] = hand.score[team];
        }
        EXPECT_FALSE(hand.deals.empty());
        EXPECT_NE(hand.trump, -1);
    }
    EXPECT_EQ(game.score[0], before[0]);
    EXPECT_EQ(game.score[1], before[1]);
    EXPECT_FALSE(game.ended.empty());
    // Only one team can have reached the points needed, so if it is not team 0 the winner must be
    // team 1.
    EXPECT_EQ(game.winner, game.score[0] >= game.maxpoints ? 0 : 1);
}

TEST_F(HistoryGameTest, EveryGameIsKeptWholeAndReplaysAsPlayed) {
    const std::vector<std::string> switches[] = {{}, {"/noskip"}, {"/NOPASS", "/nosort"}};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // Seeds 1 to 6 take the three sets of switches in turn, two games each. Games 0 and 1 come
        // from seed 1 with /noskip, and game 2 is the first of seed 2 with /NOPASS and /nosort.
        playrun(seed, 2, switches[seed % 3]);
    }
    std::vector<HISTORYGAME> games = storedgames();
    ASSERT_EQ(games.size(), 12u);
    EXPECT_EQ(games[1].switches, "/noskip");
    EXPECT_EQ(games[2].switches, "/NOPASS /nosort");
    for (const HISTORYGAME& game : games) {
        SCOPED_TRACE("game " + std::to_string(game.id));
        EXPECT_FALSE(game.names[3].empty());
        expectconsistent(game);
        REPLAYRESULT result = replay(game);
        EXPECT_FALSE(result.diverged) << result.message;
        // A replay that stopped early without reporting a difference would be caught by the count
        // of hands and the score.
        EXPECT_EQ(result.hands, static_cast<int>(game.hands.size()));
        EXPECT_EQ(result.score[0], game.score[0]);
        EXPECT_EQ(result.score[1], game.score[1]);
    }
}

TEST_F(HistoryGameTest, AReplayThatLeavesTheRecordStopsAtTheFirstWrongMove) {
    playrun(3, 1, {});
    HISTORYGAME game = storedgames().at(0);
    // The changes go into the second hand. One whole hand before it gives the replay something to
    // get right, and the hands after it show that the replay stops there.
    ASSERT_GE(game.hands.size(), 3u);
    struct CASE {
        const char* what;
        void (*tamper)(HISTORYGAME*);
    };
    const CASE cases[] = {
        {"a card played",
         [](HISTORYGAME* g) {
             for (HISTORYMOVE& move : g->hands[1].moves) {
                 if (move.kind == MOVEKIND::play) {
                     // Adding one modulo 24 always gives another card that is still within the
                     // deck: 5 becomes 6 and 23 becomes 0. The return leaves every later play as
                     // recorded.
                     move.card = (move.card + 1) % 24;
                     return;
                 }
             }
         }},
        {"a deal", [](HISTORYGAME* g) { g->hands[1].deals.back().turnedup ^= 1; }},
        {"the points", [](HISTORYGAME* g) { g->hands[1].points[0] += 1; }},
        {"the answers", [](HISTORYGAME* g) { g->hands[1].answers.clear(); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case alters a copy, so one change does not carry over into the next.
        HISTORYGAME tampered = game;
        c.tamper(&tampered);
        REPLAYRESULT result = replay(tampered);
        EXPECT_TRUE(result.diverged);
        EXPECT_NE(result.message.find("differs from the record"), std::string::npos)
            << result.message;
        // The first hand replays in full and the second breaks off, whichever part of it was
        // altered, so one hand is counted.
        EXPECT_EQ(result.hands, 1);
    }
}

TEST_F(HistoryGameTest, AQuitGameKeepsItsWholeHandsAndItsReplayEndsThere) {
    playrun(5, 1, {});
    HISTORYGAME whole = storedgames().at(0);
    ASSERT_GE(whole.hands.size(), 3u);
    HISTORYGAME cut = whole;
    // Only the hands are cut. The game's own score and end stay those of the whole game, so the
    // expected score below is taken from the second hand.
    cut.hands.resize(2);
    REPLAYRESULT result = replay(cut);
    EXPECT_FALSE(result.diverged) << result.message;
    EXPECT_EQ(result.message, "End of the recorded game");
    EXPECT_EQ(result.hands, 2);
    EXPECT_EQ(result.score[0], cut.hands[1].score[0]);
    EXPECT_EQ(result.score[1], cut.hands[1].score[1]);
}

TEST_F(HistoryGameTest, TheReplayOptionWritesNothing) {
    playrun(2, 1, {});
    // The raw bytes are kept because a rewrite that left the same rows would go unnoticed by a
    // query.
    std::string before = [&] {
        std::ifstream in(historyfile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    restart();
    writeconfig(9, "TESTER");
    // Only the replay's last word waits for a key.
    std::string lastword;
    headless_on_wait([&] {
        // The key is typed only once the replay is over and a dialog is up. The test for an empty
        // lastword keeps it to the first such dialog and to a single key.
        if (dialog.dialogactive == 1 && !historyreplaying() && lastword.empty()) {
            lastword = dialog.text_line_one;
            keyboard_type('c');
        }
    });
    RUNRESULT result = run({"euchre", "--history", historyfile(), "--replay", "1"});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(lastword, " End of the replay ");
    std::vector<HISTORYGAME> games = storedgames();
    EXPECT_EQ(games.size(), 1u);
    std::ifstream in(historyfile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);

    restart();
    // The file holds a single game, so number 2 does not exist. The program must end with status 1
    // and not by its usual exit.
    result = run({"euchre", "--history", historyfile(), "--replay", "2"});
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.status, 1);
}

// A disk that fills up in the middle of the game: the child may not make its
// files any longer than they are once the history is open, so the first
// hand's write fails as on a full disk.
TEST_F(HistoryGameTest, AFullDiskLosesTheHandAndTheGameGoesOnWithoutHistory) {
    // The size of the -wal is the measure because a hand's write goes there first, and its
    // presence shows that the history is open.
    const std::string wal = historyfile() + "-wal";
    CHILDRUN child = inchild([&] {
        // As the terminal's start does: the write past the limit then fails
        // instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        restart();
        writeconfig(9, "TESTER");
        GamePlayer gameplayer(4, 1, true);
        bool limited = false;
        headless_on_wait([&] {
            if (!limited) {
                std::error_code missing;
                // While the -wal does not exist, file_size sets the error code and its result
                // means nothing. limited then stays false, and the next wait tries again.
                const auto size = static_cast<rlim_t>(std::filesystem::file_size(wal, missing));
                // The limit holds for every file this process writes. No file can grow past the
                // present size of the -wal, so the next append to it fails.
                const rlimit full{size, size};
                limited = !missing && setrlimit(RLIMIT_FSIZE, &full) == 0;
            }
            gameplayer.onwait();
        });
        RUNRESULT result = run({"euchre", "--seed", "4", "--history", historyfile()});
        if (!limited) {
            // Status 2 tells a failed setup from a failed game, so the parent can say which of
            // them went wrong.
            return 2;
        }
        return result.exited && result.status == 0 && gameplayer.counts.playagainno == 1 ? 0 : 1;
    });
    ASSERT_NE(child.status, 2) << "the history was not open, or its size could not be limited";
    EXPECT_EQ(child.status, 0) << "the game did not play to its end";
    EXPECT_EQ(child.err.rfind("euchre: history not kept: " + historyfile() + ": ", 0), 0u)
        << child.err;
    EXPECT_NE(child.err.find("(File too large); "), std::string::npos) << child.err;
    EXPECT_NE(child.err.find(" hands were not recorded\n"), std::string::npos) << child.err;
    // One newline means one line in all: the loss is reported a single time and not again for each
    // hand.
    EXPECT_EQ(std::count(child.err.begin(), child.err.end(), '\n'), 1) << child.err;

    HistoryStore store;
    ASSERT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::read)) << store.error();
    std::vector<HISTORYGAME> games;
    ASSERT_TRUE(store.recentgames(10, &games)) << store.error();
    // The first hand's write failed, and the game's row must have gone with it, so no game without
    // hands is left in the list.
    EXPECT_TRUE(games.empty()) << games.size() << " games kept";
}

// The lock is taken once two hands are in and given up two seconds of the
// game's clock later, once a hand has ended under it.
TEST_F(HistoryGameTest, AHandThatEndsWhileAnotherProgramLocksTheFileIsWrittenLater) {
    restart();
    sqlite3* other = nullptr;
    std::int64_t lockedat = -1;
    int handsatlock = 0;
    bool released = false;
    std::string err = playcollectingerrors(6, historyfile(), [&] {
        int hands = historystate.game.handcount;
        // Two hands are awaited so that the file already exists with this game in it, and the lock
        // then meets a game under way.
        if (lockedat < 0 && hands >= 2) {
            sqlite3_open(historyfile().c_str(), &other);
            // BEGIN EXCLUSIVE holds the write lock until the rollback, so a hand that ends
            // meanwhile cannot be stored at once.
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            lockedat = machine_clock_ns();
            // Both conditions are needed: a hand has ended under the lock, and two seconds of the
            // game's clock have passed. Without the first, the test could pass with no write ever
            // having met the lock.
            handsatlock = hands;
        } else if (lockedat >= 0 && !released && hands > handsatlock &&
                   machine_clock_ns() - lockedat >= 2'000'000'000) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
            released = true;
        }
    });
    ASSERT_TRUE(released) << "no hand ended under the lock";
    EXPECT_EQ(err, "");
    const int played = historystate.game.handcount;
    EXPECT_EQ(onevalue(historyfile(), "SELECT count(*) FROM hands"), std::to_string(played));
    // The count alone would not show a gap or a wrong number. For three hands both sides must read
    // "1,2,3", the right one being built by counting up to the hands played.
    EXPECT_EQ(onevalue(historyfile(), "SELECT group_concat(number) FROM hands"),
              onevalue(historyfile(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1"
                                      " FROM n WHERE i < " +
                                          std::to_string(played) +
                                          ") SELECT group_concat(i) FROM n"));
    expectconsistent(storedgames().at(0));
}

// The folder goes once two hands are in: it is made again for the next
// hand, which starts the game afresh there.
TEST_F(HistoryGameTest, AHistoryFolderRemovedDuringTheGameIsMadeAgain) {
    restart();
    // The history gets a folder of its own inside the fixture's, so that it can be removed whole
    // while the rest of the run's files stay.
    const std::filesystem::path kept = folder / "kept";
    const std::string history = (kept / "games.sqlite3").string();
    int handsatremoval = -1;
    std::string err = playcollectingerrors(7, history, [&] {
        // The negative start value makes the removal happen once, and afterwards the variable
        // holds the number of hands that went with the folder.
        if (handsatremoval < 0 && historystate.game.handcount >= 2) {
            std::filesystem::remove_all(kept);
            handsatremoval = historystate.game.handcount;
        }
    });
    ASSERT_GE(handsatremoval, 0);
    EXPECT_EQ(err, "");
    ASSERT_TRUE(std::filesystem::exists(history));
    const int played = historystate.game.handcount;
    // If the folder went after 2 hands of 9, the new file must hold 7, numbered from 3. The
    // numbers go on from the game and do not start again at 1.
    EXPECT_EQ(onevalue(history, "SELECT count(*) FROM hands"),
              std::to_string(played - handsatremoval));
    EXPECT_EQ(onevalue(history, "SELECT min(number) FROM hands"),
              std::to_string(handsatremoval + 1));
    // The new file has a single row for the game. Its score is the full one, points from the
    // removed hands included, and the final 1 says that the end was stored as well.
    EXPECT_EQ(onevalue(history, "SELECT score0 || '-' || score1 || ' ' || (ended IS NOT NULL)"
                                " FROM games"),
              std::to_string(historystate.game.score[0]) + "-" +
                  std::to_string(historystate.game.score[1]) + " 1");
}

// With no HOME and a user the password file does not know, there is truly
// nowhere to write: the game is played and the line after it counts the loss.
TEST_F(HistoryGameTest, WithNoPlaceForTheHistoryTheLastLineCountsTheHandsLost) {
    const char* variables[] = {"HOME", "XDG_DATA_HOME"};
    // Giving up the superuser's rights and clearing the environment cannot be taken back easily,
    // so both happen in a child.
    CHILDRUN child = inchild([&] {
        // The folder changes hands first, because after becomeotheruser the process could no
        // longer give it away and could not write its configuration there.
        if (chown(folder.c_str(), otheruser, otheruser) != 0 || !becomeotheruser()) {
            return 2;
        }
        for (const char* variable : variables) {
            unsetenv(variable);
        }
        restart();
        writeconfig(9, "TESTER");
        GamePlayer gameplayer(8, 1, true);
        headless_on_wait([&] { gameplayer.onwait(); });
        RUNRESULT result = run({"euchre", "--seed", "8"});
        // The count goes to standard error after the program's own line, since the child's memory
        // is gone once it ends and the parent has only this text.
        std::fprintf(stderr, "%d\n", historystate.game.handcount);
        return result.exited && result.status == 0 && gameplayer.counts.playagainno == 1 ? 0 : 1;
    });
    if (child.status == 2) {
        GTEST_SKIP() << "cannot run as user " << otheruser << ", whom the password file lacks";
    }
    EXPECT_EQ(child.status, 0) << child.err;
    // The text ends in a newline, so the search starts one character before it and finds the
    // newline that closes the program's line. From "recorded\n7\n" this leaves "7\n", and pop_back
    // makes it "7".
    std::size_t cut = child.err.rfind('\n', child.err.size() - 2);
    ASSERT_NE(cut, std::string::npos) << child.err;
    std::string hands = child.err.substr(cut + 1);
    hands.pop_back();
    EXPECT_EQ(child.err.substr(0, cut + 1),
              "euchre: no history kept: no home folder is known (HOME is unset or not absolute,"
              " and the password file has no entry for this user); " +
                  hands + " hands were not recorded\n");
    EXPECT_GT(std::stoi(hands), 1);
}

// Three finished games, two of them won: the player sees 67% in the F3
// box during a game and from --stats, not the 66% a share cut off gives.
TEST_F(HistoryGameTest, TheF3BoxAndStatsShowTheShareRounded) {
    {
        HistoryStore store;
        ASSERT_TRUE(store.open(historyfile(), HistoryStore::ACCESS::write));
        // The player's team is 1, so these winners give two wins in three games, a share of
        // 66.67%.
        for (int winner : {1, 0, 1}) {
            HISTORYGAME game = samplegame("TESTER");
            // samplegame sets no end, and the statistics here are meant to count finished games.
            game.ended = "2026-12-22 10:00:00";
            game.winner = winner;
            ASSERT_TRUE(store.writehand(&game, samplehand(1, 0, 0)));
        }
    }
    const std::string share = "Games played:   3, won 2 (67%)";
    ::testing::internal::CaptureStdout();
    // The name is given in small letters while the games were stored under TESTER, so the lookup
    // must also ignore case.
    RUNRESULT stats = run({"euchre", "--history", historyfile(), "--stats", "tester"});
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(stats.status, 0);
    EXPECT_NE(out.find(share + "\n"), std::string::npos) << out;

    restart();
    writeconfig(9, "TESTER");
    GamePlayer gameplayer(3, 1, true);
    std::string screen;
    // The hook works in steps: at 0 the player plays until a dialog is up and F3 is pressed, at 1
    // the screen is read until the box is complete, and at 2 Esc is typed at each wait until the
    // program ends.
    int step = 0;
    headless_on_wait([&] {
        if (step == 0 && dialog.dialogactive == 1) {
            keyboard_type_extended(f3key >> 8);
            step = 1;
        } else if (step == 1) {
            // The screen is read afresh at each wait, so what remains at the end is the picture
            // that held "Press any key", with the box fully drawn.
            screen.clear();
            for (int row = 1; row <= 25; ++row) {
                screen += console_text(1, row, 80) + "\n";
            }
            if (screen.find("Press any key") != std::string::npos) {
                keyboard_type(27);
                step = 2;
            }
        } else if (step == 2) {
            keyboard_type(27);
        } else if (step == 0) {
            gameplayer.onwait();
        }
    });
    run({"euchre", "--history", historyfile()});
    EXPECT_NE(screen.find("Statistics for TESTER"), std::string::npos) << screen;
    EXPECT_NE(screen.find(share), std::string::npos) << screen;
}

} // namespace
