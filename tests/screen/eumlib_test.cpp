/*
 * Checks the screen wrappers two ways: whether color_ changes just the colours it is given, and
 * whether the others guard their console work. For the guard, a callback records inbios and the
 * pointer's visibility as each write begins, and the test compares the list afterwards. Another
 * test checks that both are back as found once the calls return.
 */
#include "screen/eumlib.h"

#include <vector>

#include "platform/console.h"
#include "platform/mouse.h"
#include "screen_fixture.h"

namespace {

class EumlibTest : public ScreenTest {};

struct ColorCase {
    int fcolor, bcolor, borcolor;
    int wantforeground, wantbackground, wantborder;
};

TEST_F(EumlibTest, ColorSetsAndRemembersOnlyTheColoursGiven) {
    const ColorCase cases[] = {
        {-1, -1, -1, 2, 1, 4}, {-1, 7, -1, 2, 7, 4}, {14, -1, -1, 14, 1, 4},
        {-1, -1, 9, 2, 1, 9},  {0, 3, 1, 0, 3, 1},
    };
    for (const ColorCase& c : cases) {
        // Each case starts from 2, 1, 4, so a -1 must give that value back.
        color_(2, 1, 4);
        color_(c.fcolor, c.bcolor, c.borcolor);
        EXPECT_EQ(getforecolor(), c.wantforeground);
        EXPECT_EQ(getbackcolor(), c.wantbackground);
        EXPECT_EQ(getborcolor(), c.wantborder);
        EXPECT_EQ(console_attribute() & 0x7F, attribute(c.wantforeground, c.wantbackground));
        EXPECT_EQ(console_border_color(), c.wantborder);
    }
}

// What the hook guard and the pointer were as each console write began.
struct WRITESTATE {
    int inbios;
    bool pointershown;
    bool operator==(const WRITESTATE&) const = default;
};
std::vector<WRITESTATE> writes;

void notewrite() {
    writes.push_back({inbios, mouse_pointer_visible()});
}

TEST_F(EumlibTest, WrappersRaiseTheHookGuardAndHideThePointerDuringTheWrite) {
    writes.clear();
    console_on_text_write(notewrite);
    cputs_("AB");
    cputs_("CDEF", 2);
    // Unhooked before the checks so that no later test adds to writes.
    console_on_text_write(nullptr);
    EXPECT_EQ(writes, (std::vector<WRITESTATE>{{1, false}, {1, false}}));
    EXPECT_EQ(console_text(1, 1, 4), "ABCD");
}

TEST_F(EumlibTest, WrappersLeaveTheHookGuardAndThePointerAsFound) {
    ASSERT_TRUE(mouse_pointer_visible());
    // Two bytes a cell, character and attribute, for the whole 80 by 25 screen: 4000 bytes.
    char cells[2 * 80 * 25];
    gotoxy_(5, 6);
    cputs_("AB");
    EXPECT_EQ(wherex_(), 7);
    EXPECT_EQ(wherey_(), 6);
    gettext_(1, 1, 80, 25, cells);
    clrscr_();
    puttext_(1, 1, 80, 25, cells);
    color_(1, 2, 3);
    EXPECT_EQ(console_cell(5, 6).character, 'A');
    EXPECT_EQ(inbios, 0);
    EXPECT_TRUE(mouse_pointer_visible());
}

} // namespace
