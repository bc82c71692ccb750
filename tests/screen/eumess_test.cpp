/*
 * Checks the speech balloons, the dealer and lead labels and the trump panel by calling them and
 * reading characters and colours back from the console. A balloon is gone by the time speak
 * returns, so the tests that look at one queue a step beforehand; it runs while speak waits and
 * copies the cells into locals that are compared afterwards. The labels and the panel stay on the
 * screen and are read directly, often after a second call that has to wipe what the first one
 * left.
 */
#include "screen/eumess.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/machine.h"
#include "screen_fixture.h"

namespace {

constexpr std::int64_t millisecond = 1000000;

class EumessTest : public ScreenTest {
  protected:
    // Rows from (x, y) down, length cells each.
    static std::vector<std::string> block(int x, int y, int length, int rows) {
        std::vector<std::string> lines;
        for (int n = 0; n < rows; ++n) {
            lines.push_back(console_text(x, y + n, length));
        }
        return lines;
    }

    // A balloon row is 13 cells: a border, 11 cells of run or of inside, a border. The inside text
    // is not padded here, so callers pass all 11 characters, blanks included.
    static std::string framerow(char left, char run, char right, const std::string& inside = "") {
        return left + (inside.empty() ? std::string(11, run) : inside) + right;
    }
};

TEST_F(EumessTest, OneLineBalloonOverTheTopSeatIsDrawnAndPutBack) {
    fillscreenwithpattern();
    Snapshot before = snapshot();
    std::vector<std::string> shown;
    std::string besideframe;
    int textattribute = -1;
    keys({atwait([&] {
        shown = block(29, 5, 13, 3);
        // The balloon covers columns 29 to 41, so column 42 is the first one it must not draw on.
        besideframe = console_text(42, 5, 1) + console_text(42, 6, 1) + console_text(42, 7, 1);
        textattribute = console_cell(30, 6).attribute;
        // The column beside the frame is saved and put back with the box.
        gotoxy(42, 6);
        cputs("#");
    })});
    speak(1, " I'll  Pass", "");
    EXPECT_EQ(shown, (std::vector<std::string>{framerow('\xC9', '\xCD', '\xBB'),
                                               framerow('\xBA', ' ', '\xBA', " I'll  Pass"),
                                               framerow('\xC8', '\xCD', '\xBC')}));
    std::string wasbeside;
    for (int y = 5; y <= 7; ++y) {
        // Cells are stored row by row from index 0: column 42 of row 5 is 4 * 80 + 41 = 361.
        wasbeside += static_cast<char>(before.cells[(y - 1) * 80 + 41].character);
    }
    EXPECT_EQ(besideframe, wasbeside);
    EXPECT_EQ(textattribute, attribute(0, 7));
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(EumessTest, TwoLineBalloonCentresEachLineOnItsOwnLength) {
    fillscreenwithpattern();
    Snapshot before = snapshot();
    std::vector<std::string> shown;
    keys({atwait([&] { shown = block(3, 17, 13, 4); })});
    speak(0, "I'll", "Pick It Up");
    EXPECT_EQ(shown, (std::vector<std::string>{framerow('\xC9', '\xCD', '\xBB'),
                                               framerow('\xBA', ' ', '\xBA', "   I'll    "),
                                               framerow('\xBA', ' ', '\xBA', "Pick It Up "),
                                               framerow('\xC8', '\xCD', '\xBC')}));
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(EumessTest, RightSeatBalloonStartsAtItsOrigin) {
    std::string corners;
    keys({atwait([&] { corners = console_text(67, 17, 1) + console_text(79, 20, 1); })});
    speak(2, "Trumps Are", "  HEARTS");
    EXPECT_EQ(corners, "\xC9\xBC");
}

struct SpeedCase {
    signed char speed;
    std::int64_t milliseconds;
};

TEST_F(EumessTest, BalloonStaysFiveHundredTimesTheStepsBelowTopSpeed) {
    // The wait is 500 ms times (10 - speed): speed 7 gives 3 * 500 = 1500, and speed 10 gives no
    // wait at all.
    const SpeedCase cases[] = {{9, 500}, {7, 1500}, {1, 4500}, {10, 0}};
    for (const SpeedCase& c : cases) {
        config.speed = c.speed;
        std::int64_t start = machine_clock_ns();
        speak(0, "I'll", "Go Alone");
        EXPECT_EQ(machine_clock_ns() - start, c.milliseconds * millisecond) << int(c.speed);
    }
}

TEST_F(EumessTest, HumanSeatSpeaksNoBalloonAndDoesNotWait) {
    unsigned long generation = console_generation();
    std::int64_t start = machine_clock_ns();
    speak(3, " I'll  Pass", "");
    EXPECT_EQ(console_generation(), generation);
    EXPECT_EQ(machine_clock_ns(), start);
}

TEST_F(EumessTest, DealerLabelClearsTheLeadLabelAndTheLeadLabelKeepsTheDealer) {
    identifylead(1);
    identifydealer(0);
    EXPECT_EQ(block(2, 21, 10, 2), (std::vector<std::string>{"LEFTY     ", "Dealt     "}));
    EXPECT_EQ(block(2, 24, 10, 2), (std::vector<std::string>{"          ", "          "}));
    EXPECT_STREQ(text(dealername), "LEFTY");

    identifylead(1);
    identifylead(2);
    EXPECT_EQ(block(2, 24, 10, 2), (std::vector<std::string>{"RIGHTY    ", "Lead      "}));
    EXPECT_EQ(console_text(2, 21, 10), "LEFTY     ");
    EXPECT_EQ(console_cell(2, 24).attribute, attribute(0, 3));
}

TEST_F(EumessTest, AShorterNameWipesALongerOneInBothLabels) {
    std::strcpy(text(player[0].name), "ABCDEFGHIJ");
    std::strcpy(text(player[1].name), "BO");
    identifydealer(0);
    identifylead(0);
    identifydealer(1);
    // Naming the dealer has just cleared the lead label, so the long name goes back there first;
    // without it the short name would land on blanks and prove no wiping.
    identifylead(0);
    identifylead(1);
    EXPECT_EQ(console_text(2, 21, 10), "BO        ");
    EXPECT_EQ(console_text(2, 24, 10), "BO        ");
}

struct TrumpCase {
    int turnedup;
    signed char suit;
    const char* maker;
    const char* how;
    const char* suitname;
};

// Seat 0 (LEFTY) deals. Card 8, the jack of diamonds, is hearts' left
// bower: naming hearts moves its suit field, yet nobody picked it up.
TEST_F(EumessTest, TrumpPanelSaysHowTrumpWasMade) {
    // The wording turns on whether the suit is that of the card turned up and whether the maker is
    // the dealer. Card 5 is a heart, so hearts is picked up by LEFTY but ordered up by TOPPER,
    // while another suit reads Made Trump.
    const TrumpCase cases[] = {
        {5, 0, "LEFTY", " Picked Up", "  HEARTS"},  {5, 0, "TOPPER", "Ordered Up", "  HEARTS"},
        {5, 2, "LEFTY", "Made Trump", "  CLUBS  "}, {5, 1, "HUMAN", "Made Trump", " DIAMONDS"},
        {20, 3, "AL", "Ordered Up", "  SPADES "},   {8, 0, "LEFTY", "Made Trump", "  HEARTS"},
        {8, 0, "TOPPER", "Made Trump", "  HEARTS"},
    };
    for (const TrumpCase& c : cases) {
        resetgamerecords();
        std::strcpy(text(dealername), "LEFTY");
        cardturnedup = static_cast<signed char>(c.turnedup);
        card[8].suit = 0;
        // Blanks the panel so that a longer text from the case before cannot stay beside a shorter
        // one.
        displaytrumpsuit(-1, "");
        displaytrumpsuit(c.suit, c.maker);
        // The maker is centred in ten columns, rounding left: AL starts at 69 + 8 / 2 = 73, LEFTY
        // at 69 + 5 / 2 = 71.
        int namecolumn = 69 + (10 - static_cast<int>(std::strlen(c.maker))) / 2;
        EXPECT_EQ(console_text(69, 21, 12), "** TRUMPS **");
        EXPECT_EQ(console_cell(69, 21).attribute, attribute(5, 3));
        EXPECT_EQ(console_text(namecolumn, 22, static_cast<int>(std::strlen(c.maker))), c.maker);
        EXPECT_EQ(console_text(69, 23, 10), c.how) << c.turnedup << " " << c.maker;
        EXPECT_EQ(console_text(69, 24, static_cast<int>(std::strlen(c.suitname))), c.suitname);
        EXPECT_EQ(console_cell(69, 23).attribute, attribute(0, 3));
        // The title is in colour 5 and the lines below in 0, so the print colour has to be back at
        // 0 afterwards.
        EXPECT_EQ(config.forecolor, 0);
    }
}

TEST_F(EumessTest, NoTrumpBlanksThePanelBelowItsTitle) {
    cardturnedup = 5;
    displaytrumpsuit(2, "TOPPER");
    displaytrumpsuit(-1, "");
    EXPECT_EQ(console_text(69, 21, 12), "** TRUMPS **");
    EXPECT_EQ(console_text(69, 22, 12), std::string(12, ' '));
    EXPECT_EQ(console_text(69, 23, 10), std::string(10, ' '));
    EXPECT_EQ(console_text(69, 24, 9), std::string(9, ' '));
}

} // namespace
