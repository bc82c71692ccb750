#include "screen/eutext.h"

#include <string>

#include "platform/console.h"
#include "screen/eumlib.h"
#include "screen_fixture.h"

namespace {

class EutextTest : public ScreenTest {};

TEST_F(EutextTest, PrintsInThePrintColourOnTheLastBackground) {
    color_(14, 5, -1);
    config.forecolor = 2;
    print(10, 4, "%s=%d", "N", 42);
    EXPECT_EQ(console_text(10, 4, 4), "N=42");
    for (int x = 10; x < 14; ++x) {
        EXPECT_EQ(console_cell(x, 4).attribute, attribute(2, 5)) << x;
    }
    EXPECT_EQ(getforecolor(), 2);
    EXPECT_EQ(getbackcolor(), 5);
}

// The console writes on around the same row, so 300 characters of output
// would leave the last 60 at the row's start; the cut at the buffer leaves
// 254, whose last 14 land at the start.
TEST_F(EutextTest, LongOutputIsCutAtTheBufferAndStaysOnItsRow) {
    Snapshot before = snapshot();
    std::string text = std::string(240, 'a') + std::string(60, 'b');
    print(1, 3, "%s", text.c_str());
    EXPECT_EQ(console_text(1, 3, 15), std::string(14, 'b') + "a");
    EXPECT_EQ(console_text(16, 3, 65), std::string(65, 'a'));
    for (int y : {2, 4}) {
        for (int x = 1; x <= 80; ++x) {
            EXPECT_EQ(console_cell(x, y).character, before.cells[(y - 1) * 80 + x - 1].character);
        }
    }
}

TEST_F(EutextTest, WritingTheBottomRightCellDoesNotScroll) {
    fillscreenwithpattern();
    Snapshot before = snapshot();
    config.forecolor = 15;
    color_(-1, 1, -1);
    print(80, 25, "%c", 'X');
    Snapshot after = snapshot();
    EXPECT_EQ(console_cell(80, 25).character, 'X');
    after.cells.back() = before.cells.back();
    EXPECT_TRUE(after == before);
}

} // namespace
