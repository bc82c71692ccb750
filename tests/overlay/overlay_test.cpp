#include <gtest/gtest.h>

#include "devices/devices_fixture.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "screen/eumlib.h"

namespace {

class OverlayTest : public DevicesTest {
  protected:
    // Covers the whole screen in one colour and leaves the cursor elsewhere.
    static void paint(char fill, int colour) {
        color_(colour, 0, -1);
        std::string row(screen_columns, fill);
        for (int y = 1; y <= screen_rows; ++y) {
            gotoxy_(1, y);
            cputs_(row.c_str());
        }
        gotoxy_(colour, 3);
    }
};

// Help over the table, the boss over the help: each closing gives back the
// screen, colours and cursor it covered.
TEST_F(OverlayTest, NestedOverlaysGiveBackWhatEachCovered) {
    fillscreenwithpattern();
    color_(2, 1, -1);
    gotoxy_(7, 9);
    const Snapshot table = snapshot();
    OVERLAYSCOPE help(OVERLAY::help);
    ASSERT_TRUE(help.opened());
    paint('h', 14);
    const Snapshot helpscreen = snapshot();
    {
        OVERLAYSCOPE boss(OVERLAY::boss);
        ASSERT_TRUE(boss.opened());
        EXPECT_TRUE(overlayopen(OVERLAY::boss));
        paint('b', 7);
        boss.close();
    }
    EXPECT_TRUE(snapshot() == helpscreen);
    EXPECT_EQ(wherex_(), 14);
    EXPECT_FALSE(overlayopen(OVERLAY::boss));
    help.close();
    EXPECT_TRUE(snapshot() == table);
    EXPECT_EQ(getforecolor(), 2);
    EXPECT_EQ(getbackcolor(), 1);
    EXPECT_EQ(wherex_(), 7);
    EXPECT_EQ(wherey_(), 9);
    EXPECT_FALSE(overlayopen(OVERLAY::help));
}

struct REFUSALCASE {
    OVERLAY open;
    OVERLAY asked;
    bool opens;
};

// The about screen and the two boxes show one at a time, the help once,
// and the boss screen over anything.
TEST_F(OverlayTest, OnlyTheBossOpensOverItsOwnKind) {
    const REFUSALCASE cases[] = {
        {OVERLAY::about, OVERLAY::about, false},
        {OVERLAY::about, OVERLAY::lasttrick, false},
        {OVERLAY::lasttrick, OVERLAY::statistics, false},
        {OVERLAY::statistics, OVERLAY::about, false},
        {OVERLAY::help, OVERLAY::help, false},
        {OVERLAY::help, OVERLAY::about, true},
        {OVERLAY::about, OVERLAY::help, true},
        {OVERLAY::boss, OVERLAY::boss, true},
        {OVERLAY::statistics, OVERLAY::boss, true},
    };
    for (const REFUSALCASE& c : cases) {
        OVERLAYSCOPE first(c.open);
        ASSERT_TRUE(first.opened());
        paint('x', 5);
        const Snapshot under = snapshot();
        OVERLAYSCOPE second(c.asked);
        EXPECT_EQ(second.opened(), c.opens)
            << static_cast<int>(c.open) << " then " << static_cast<int>(c.asked);
        second.close();
        EXPECT_TRUE(snapshot() == under) << "a refused overlay puts nothing back";
        first.close();
    }
    EXPECT_FALSE(boxshown());
}

// The program ending from inside an overlay leaves the screen as it is.
TEST_F(OverlayTest, AnOverlayLeftUnclosedOnlyLeavesTheStack) {
    {
        OVERLAYSCOPE about(OVERLAY::about);
        EXPECT_TRUE(boxshown());
        paint('a', 3);
    }
    EXPECT_FALSE(boxshown());
    EXPECT_EQ(console_cell(40, 12).character, 'a') << "the about screen is still drawn";
    OVERLAYSCOPE again(OVERLAY::about);
    EXPECT_TRUE(again.opened());
}

} // namespace
