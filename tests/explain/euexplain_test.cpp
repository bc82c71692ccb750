/*
 * Calls the explain functions directly on a prepared game state and checks the text they put on
 * the console, how long they hold it there on the virtual clock and that the table comes back
 * afterwards. The fixture turns explain on at speed 10, and shownduring reads rows at the first
 * wait inside a call, while the message is still up. The refusal and end-of-game tests queue keys
 * first and then read the recorded dialogs. State is shared through globals such as gamedata,
 * player, score and cardturnedup, so the loops reset what one case changed before the next begins.
 */
#include "explain/euexplain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "cards/eutable.h"
#include "platform/machine.h"
#include "rules/eugmplay.h"
#include "rules/eumain.h"
#include "rules/rules_fixture.h"
#include "screen/eumess.h"
#include "screen/euplayer.h"

namespace {

// The clock counts nanoseconds, so 500 * ms is 500,000,000, half a second.
constexpr std::int64_t ms = 1'000'000;

// A console row with the blanks at both ends cut off.
std::string rowtext(int y, int x1 = 1, int x2 = 80) {
    std::string row = console_text(x1, y, x2 - x1 + 1);
    const std::size_t first = row.find_first_not_of(' ');
    // A blank row has no first character to cut from; substr with npos as its start would throw.
    if (first == std::string::npos) {
        return "";
    }
    return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

class ExplainTest : public RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        explain = 1;
        config.speed = 10;
    }
    void TearDown() override {
        explain = 0;
        debug = 0;
        RulesTest::TearDown();
    }

    // What rows y1 to y2 showed at the first wait of the call, and how long
    // the call took on the virtual clock.
    template <typename Call>
    std::vector<std::string> shownduring(int y1, int y2, Call call, std::int64_t* took = nullptr) {
        std::vector<std::string> shown;
        // The lambda holds references to shown and the row numbers, which works because call runs
        // before this function returns. A call that never waits leaves shown empty, so the callers
        // assert its size before they index it.
        keys({atwait([&] {
            for (int y = y1; y <= y2; ++y) {
                shown.push_back(rowtext(y));
            }
        })});
        const std::int64_t before = machine_clock_ns();
        call();
        if (took != nullptr) {
            *took = machine_clock_ns() - before;
        }
        return shown;
    }
};

struct HANDCASE {
    const char* what;
    signed char maker;
    signed char aloneseat; // -1: nobody alone
    signed char makertricks;
    const char* made;
    const char* points;
};

// GoogleTest finds this by its name and signature and prints the case's description in a failure
// instead of the bytes of the struct.
void PrintTo(const HANDCASE& c, std::ostream* out) {
    *out << c.what;
}

class HandSummaryTest : public ExplainTest, public ::testing::WithParamInterface<HANDCASE> {};

TEST_P(HandSummaryTest, SaysWhoMadeTrumpTheTricksAndThePointsThenPutsTheTableBack) {
    const HANDCASE& c = GetParam();
    const int makers = c.maker % 2;
    gamedata.whomadetrump = c.maker;
    if (c.aloneseat != -1) {
        player[c.aloneseat].isalone = 1;
        player[(c.aloneseat + 2) % 4].isingame = 0;
    }
    score[makers].tricks = c.makertricks;
    score[1 - makers].tricks = static_cast<signed char>(5 - c.makertricks);
    score[0].points = 3;
    score[1].points = 4;
    // Captured before whogetspoints, so the comparison at the end covers that call as well as the
    // summary.
    const Snapshot table = snapshot();
    // explainhand is given the score as it stood before the hand was counted, so the copy has to
    // be made ahead of whogetspoints.
    const SCOREINFO before[2] = {score[0], score[1]};
    whogetspoints();
    std::int64_t took = 0;
    const std::vector<std::string> shown = shownduring(
        12, 13, [&] { explainhand(before); }, &took);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find(c.made), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find(c.points), std::string::npos) << shown[1];
    EXPECT_GE(took, 500 * ms) << "at speed 10 the summary still stays half a second";
    EXPECT_TRUE(snapshot() == table);
}

// The cases are numbered because test names allow no spaces or commas. With three or four tricks
// the makers get 1 point, alone or not; five give 2, or 4 alone; below three the other side gets
// 2.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandSummaryTest,
    ::testing::Values(
        HANDCASE{"three tricks", 0, -1, 3, "LEFTY made trump: 3 tricks", "LEFTY/RIGHTY +1"},
        HANDCASE{"four tricks", 3, -1, 4, "HUMAN made trump: 4 tricks", "TOPPER/HUMAN +1"},
        HANDCASE{"a march", 1, -1, 5, "TOPPER made trump: 5 tricks", "March! TOPPER/HUMAN +2"},
        HANDCASE{"alone, four tricks", 2, 2, 4, "RIGHTY went alone: 4 tricks", "LEFTY/RIGHTY +1"},
        HANDCASE{"alone and march", 3, 3, 5, "HUMAN went alone: 5 tricks",
                 "Alone and march: TOPPER/HUMAN +4"},
        HANDCASE{"euchred", 1, -1, 2, "TOPPER made trump: 2 tricks",
                 "TOPPER/HUMAN euchred: LEFTY/RIGHTY +2"},
        HANDCASE{"euchred alone", 0, 0, 1, "LEFTY went alone: 1 trick",
                 "LEFTY/RIGHTY euchred: TOPPER/HUMAN +2"}),
    [](const ::testing::TestParamInfo<HANDCASE>& param) { return std::to_string(param.index); });

// Bids are replayed in order and the rows compared afterwards. In a bid, result 0 is a pass, 1
// takes the card or names a suit, and 2 does the same alone; a second-round pass carries suit -1.
struct BIDCASE {
    const char* what;
    std::vector<std::vector<int>> bids; // round, seat, result, suit
    std::vector<std::string> rows;      // the seats' lines (0 to 3), then the turned-down line
};

// The fields beside the score boards, seats 0 to 3, and the turned-down line.
std::vector<std::string> bidrows() {
    // Seats 0 and 2 have their fields on the right, 1 and 3 on the left, which is why the columns
    // alternate; the order must match BIDCASE::rows.
    return {rowtext(2, 57, 80), rowtext(2, 2, 25), rowtext(6, 57, 80), rowtext(6, 2, 25),
            rowtext(9, 17, 65)};
}

// Seat 0 deals; the turned-up card is the nine of hearts. Every kind of bid
// reads as what the seat did, the second round after the first.
TEST_F(ExplainTest, TheBiddingShowsWhatEachSeatDid) {
    // The suit signs are console characters, three above the suit number: suit 3 shows as \x06 and
    // the hearts turned down, suit 0, as \x03. The last string is filled only in the cases where
    // the dealer has passed too and the bidding goes to the second round.
    const BIDCASE cases[] = {
        {"passes and an order",
         {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 1, 0}},
         {"", "TOPPER pass", "RIGHTY pass", "HUMAN orders up", ""}},
        {"the dealer picks up",
         {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 0, 1, 0}},
         {"LEFTY picks up", "TOPPER pass", "RIGHTY pass", "HUMAN pass", ""}},
        {"ordered up alone", {{1, 1, 2, 0}}, {"", "TOPPER orders up alone", "", "", ""}},
        {"picked up alone",
         {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 0, 2, 0}},
         {"LEFTY picks up alone", "TOPPER pass", "RIGHTY pass", "HUMAN pass", ""}},
        {"a suit named",
         {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, -1}, {2, 2, 1, 3}},
         {"LEFTY pass", "TOPPER pass, pass", "RIGHTY pass, names \x06", "HUMAN pass",
          "\x03 turned down"}},
        {"a suit named alone",
         {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 0, 0, 0}, {2, 1, 2, 2}},
         {"LEFTY pass", "TOPPER pass, \x05 alone", "RIGHTY pass", "HUMAN pass",
          "\x03 turned down"}},
    };
    cardturnedup = 0;
    for (const BIDCASE& c : cases) {
        for (const std::vector<int>& bid : c.bids) {
            explainbid(bid[0], static_cast<signed char>(bid[1]), 0, bid[2],
                       static_cast<signed char>(bid[3]));
        }
        EXPECT_EQ(bidrows(), c.rows) << c.what;
        explainbidsdone();
        EXPECT_EQ(bidrows(), std::vector<std::string>(5, "")) << c.what;
    }
}

// A seat's first-round bid after a thrown-in deal starts the new bidding.
TEST_F(ExplainTest, ANewDealStartsTheBiddingAfresh) {
    cardturnedup = 0;
    // Eight passes and no explainbidsdone: the lines of the old deal are still up when the next
    // bid comes.
    for (int round : {1, 2}) {
        for (int seat : {1, 2, 3, 0}) {
            explainbid(round, static_cast<signed char>(seat), 0, 0,
                       static_cast<signed char>(round == 1 ? 0 : -1));
        }
    }
    EXPECT_EQ(rowtext(2, 2, 25), "TOPPER pass, pass");
    // The deal has moved to seat 1, so seat 2 bids first. Its first-round bid after a finished
    // second round must wipe the other seats' lines too, not just its own.
    explainbid(1, 2, 1, 1, 0);
    EXPECT_EQ(bidrows(), (std::vector<std::string>{"", "", "RIGHTY orders up", "", ""}));
    explainbidsdone();
}

// With every hand, the turned-up card, the score boards and the labels on
// the table, the longest bids change only bare table cells, none on row 1,
// which a terminal of 24 rows leaves out.
TEST_F(ExplainTest, TheBiddingCoversNothingOnTheTable) {
    for (signed char seat = 0; seat < 4; ++seat) {
        std::strcpy(text(player[seat].name), "ABCDEFGHIJ");
        for (int n = 0; n < 5; ++n) {
            // Gives the seats cards 0 to 19 (seat 3 ends with 3 * 5 + 4 = 19), so card 20 is free
            // to be the turned-up one.
            drawhandcard(seat, n, static_cast<signed char>(seat * 5 + n));
        }
        displayplayernames(seat);
    }
    cardturnedup = 20;
    printcard(turnedupspot.x, turnedupspot.y, cardturnedup);
    displayscore();
    identifydealer(0);
    displaytrumpsuit(-1, "");
    const Snapshot table = snapshot();
    const ConsoleCell blank = console_cell(20, 9);
    for (signed char seat = 1; seat < 4; ++seat) {
        explainbid(1, seat, 0, 0, 0);
    }
    explainbid(1, 0, 0, 0, 0);
    explainbid(2, 1, 0, 0, -1);
    explainbid(2, 2, 0, 0, -1);
    explainbid(2, 3, 0, 2, 2);
    const Snapshot shown = snapshot();
    int changed = 0;
    for (std::size_t n = 0; n < table.cells.size(); ++n) {
        if (shown.cells[n].character != table.cells[n].character) {
            ++changed;
            EXPECT_GE(n, static_cast<std::size_t>(screen_columns)) << n;
            EXPECT_EQ(table.cells[n].character, ' ') << n;
            EXPECT_EQ(table.cells[n].attribute, blank.attribute) << n;
        }
    }
    // Guards against passing because nothing was drawn; the loop checks only cells that changed.
    EXPECT_GT(changed, 60);
    explainbidsdone();
}

TEST_F(ExplainTest, WithoutTheSwitchTheHandEndsInSilenceAndAtOnce) {
    explain = 0;
    gamedata.whomadetrump = 0;
    score[0].tricks = 3;
    score[1].tricks = 2;
    const SCOREINFO kept[2] = {score[0], score[1]};
    whogetspoints();
    const Snapshot table = snapshot();
    const std::int64_t before = machine_clock_ns();
    explainhand(kept);
    explainthrowin();
    explaintrickwinner(0);
    explainbid(1, 1, 0, 2, 0);
    EXPECT_EQ(machine_clock_ns(), before);
    EXPECT_TRUE(snapshot() == table);
    EXPECT_EQ(followsuitexplained(), nullptr);
    EXPECT_EQ(gameoverexplained(), nullptr);
}

TEST_F(ExplainTest, AThrownInDealIsAnnounced) {
    const Snapshot table = snapshot();
    std::int64_t took = 0;
    const std::vector<std::string> shown = shownduring(12, 12, explainthrowin, &took);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Everyone passed: new deal"), std::string::npos) << shown[0];
    EXPECT_GE(took, 500 * ms);
    EXPECT_TRUE(snapshot() == table);
}

// The winner's card is marked in the trick and the winner says so beside
// its hand, at least half a second even at speed 10; then all goes back.
TEST_F(ExplainTest, TheTrickWinnerIsMarkedAndSaysSo) {
    const struct {
        signed char winner;
        int balloonrow;
        int x1, x2;
        const char* says;
    } cases[] = {
        {0, 18, 4, 14, "Mine"},
        {1, 6, 30, 40, "Mine"},
        {2, 18, 68, 78, "Mine"},
        {3, 17, 53, 63, "You take it"},
    };
    // Hearts are trump and the trick is all spades, so rank alone decides and the ace wins.
    maketrump(0);
    const char* trick[4] = {"9S", "KS", "AS", "QS"};
    for (const auto& c : cases) {
        gamedata.cardpile.index = 0;
        // The lead goes two seats ahead of the winner, so that the third card is the winner's: for
        // winner 3 the seats play 1, 2, 3, 0.
        signed char seat = static_cast<signed char>((c.winner + 2) % 4);
        for (int i = 0; i < 4; ++i) {
            // The third card played, the ace, takes the trick.
            if (i == 2) {
                seat = c.winner;
            }
            givehand(seat, {trick[i]});
            playcard(seat, cardnamed(trick[i]));
            seat = static_cast<signed char>((seat + 1) % 4);
        }
        // Taken with the trick on the table but not yet marked, the state explaintrickdone has to
        // bring back.
        const Snapshot table = snapshot();
        const std::int64_t before = machine_clock_ns();
        explaintrickwinner(c.winner);
        EXPECT_GE(machine_clock_ns() - before, 500 * ms);
        EXPECT_EQ(rowtext(c.balloonrow, c.x1, c.x2), c.says) << int(c.winner);
        // The ace's strip in the third place is marked, the others are not.
        EXPECT_EQ(console_cell(37, 12).attribute >> 4, 6) << int(c.winner);
        EXPECT_EQ(console_cell(33, 12).attribute >> 4, 7) << int(c.winner);
        explaintrickdone();
        for (int y = 1; y <= screen_rows; ++y) {
            if (y < 10 || y > 16) {
                for (int x = 1; x <= screen_columns; ++x) {
                    const ConsoleCell now = console_cell(x, y);
                    // Console coordinates count from 1, the cells from 0: with 80 columns, column
                    // 4 of row 18 is 17 * 80 + 3 = 1363.
                    const ConsoleCell was = table.cells[(y - 1) * screen_columns + x - 1];
                    ASSERT_TRUE(now.character == was.character && now.attribute == was.attribute)
                        << "cell " << x << "," << y << " of seat " << int(c.winner);
                }
            }
        }
    }
}

TEST_F(ExplainTest, TheFollowSuitRefusalNamesTheSuitAndTrump) {
    const struct {
        const char* led;
        signed char trumpsuit;
        // The first card breaks suit and the second follows it, in this order, as the keys below
        // pick them by position.
        std::vector<const char*> hand;
        const char* expected;
    } cases[] = {
        {"AS", 0, {"QH", "9S"}, " You must follow suit: SPADES "},
        {"KH", 0, {"9D", "AH"}, " You must follow suit: HEARTS (trump) "},
        // The left bower led is a trump lead; the jack of hearts follows it.
        {"JD", 0, {"AD", "JH"}, " You must follow suit: HEARTS (trump) "},
    };
    for (const auto& c : cases) {
        maketrump(c.trumpsuit);
        gamedata.cardpile.index = 0;
        givehand(0, {c.led});
        playcard(0, cardnamed(c.led));
        givehumanhand({cardnamed(c.hand[0]), cardnamed(c.hand[1])});
        dialogs.clear();
        // Try the wrong card, answer the refusal, then play the right one. That makes three
        // dialogs, with the refusal at index 1.
        keys({choosecard(0), answer({'c'}), choosecard(1)});
        gethumandiscard("Play", "a card", 1);
        ASSERT_EQ(dialogs.size(), 3u) << c.led;
        EXPECT_EQ(dialogs[1].lineone, c.expected);
    }
}

TEST_F(ExplainTest, TheEndOfGameQuestionNamesTheWinnersAndTheScore) {
    score[0].points = 6;
    score[1].points = 10;
    keys({answer({'n'})});
    EXPECT_EQ(playagain(), 0);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lineone, " TOPPER and HUMAN win 10 to 6 ");
    EXPECT_EQ(dialogs[0].linetwo, " Would You Like To Play Again? ");
}

TEST_F(ExplainTest, ALoneHandShowsInTheTrumpPanelUntilTheNextDeal) {
    player[2].isalone = 1;
    displaytrumpsuit(1, "RIGHTY");
    EXPECT_EQ(rowtext(25, 69, 80), "Alone");
    EXPECT_EQ(rowtext(22, 69, 80), "RIGHTY");
    // The panel is drawn for no trump, as between deals, and then for a new trump without a lone
    // player; neither may leave the old word behind.
    player[2].isalone = 0;
    displaytrumpsuit(-1, "");
    EXPECT_EQ(rowtext(25, 69, 80), "");
    displaytrumpsuit(1, "RIGHTY");
    EXPECT_EQ(rowtext(25, 69, 80), "");
}

// With /debug the face-down cards are labelled; a pick-up changes the hand
// off the table, and the labels follow it only with /explain.
TEST_F(ExplainTest, DebugLabelsFollowAComputerDealersPickUp) {
    debug = 1;
    for (const signed char explaining :
         {static_cast<signed char>(0), static_cast<signed char>(1)}) {
        explain = explaining;
        maketrump(0);
        // Dealt afresh in each pass, as the pick-up changes the hand. The nine of clubs comes
        // first, so its 9 is the label at column 1 until the hand is redrawn.
        givehand(0, {"9C", "AS", "KD", "10H", "AD"});
        redrawcomputerhand(0);
        cardturnedup = cardnamed("JH");
        pickcardup(0);
        // The highest card, the right bower, now stands first.
        EXPECT_EQ(console_text(1, 20, 1), explaining == 1 ? "J" : "9") << int(explaining);
    }
}

} // namespace
