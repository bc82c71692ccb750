/*
 * Opens the about screen and plays a user against it. displayaboutscreen does not return while the
 * screen is open, so each test queues a script beforehand whose steps run while the program waits.
 * The steps look at the screen, send keys or clicks and store what they saw in local flags, which
 * are asserted afterwards. SetUp keeps a picture of the game in table, the measure for whether
 * closing restores it. Some tests open the screen by a direct call, others through F10 and the
 * keyboard hook.
 */
#include "devices/euabout.h"
#include "devices/eukeybd.h"

#include <cstring>
#include <iterator>
#include <string>

#include "devices/devices_fixture.h"
#include "devices/euscreen.h"
#include "devices/euspeed.h"
#include "overlay/overlay.h"
#include "screen/eutitle.h"

namespace {

class EuaboutTest : public DevicesTest {
  protected:
    void SetUp() override {
        DevicesTest::SetUp();
        initializescreen();
        displayhotkeys();
        displayspeedbar();
        // Game text down the last column, which the box covers and closing gives back.
        for (int y = 2; y <= screen_rows; y++) {
            textcolor(y % 16);
            gotoxy(80, y);
            cputs("Z");
        }
        // The loop left textcolor changed, so the table's print colours are set again before the
        // reference picture is taken.
        color_(config.forecolor, config.backcolor, -1);
        table = snapshot();
    }

    Snapshot table;
};

TEST_F(EuaboutTest, ShowsItsBoxOverTheGameAndPutsTheGameBack) {
    bool drawn = false;
    script({when(aboutopen, [&] {
        Snapshot shown = snapshot();
        // Cells are stored row by row from 0 while x and y count from 1: cell(80, 2) is 1 * 80 +
        // 79 = 159.
        auto cell = [&](int x, int y) { return shown.cells[(y - 1) * screen_columns + x - 1]; };
        auto tablecell = [&](int x, int y) {
            return table.cells[(y - 1) * screen_columns + x - 1];
        };
        drawn = mouseok == 0;
        drawn = drawn && cell(1, 2).character == 0xC9 && cell(80, 2).character == 0xBB &&
                cell(1, 25).character == 0xC8 && cell(80, 25).character == 0xBC &&
                cell(40, 5).attribute == 0x50;
        // Row 1, with the hot keys and the speed bar, lies outside the box and must look as
        // before.
        for (int x = 1; x <= screen_columns; x++) {
            drawn = drawn && cell(x, 1).character == tablecell(x, 1).character &&
                    cell(x, 1).attribute == tablecell(x, 1).attribute;
        }
        for (int y = 3; y < screen_rows; y++) {
            drawn = drawn && cell(80, y).character == 0xBA && cell(80, y).attribute == 0x50;
        }
        for (int n = 0; n < aboutlinecount; n++) {
            int length = static_cast<int>(std::strlen(aboutlines[n]));
            drawn = drawn && console_text(15, 10 + n, length) == aboutlines[n];
        }
        drawn = drawn && cell(34, 22).character == 0xDA && cell(47, 24).character == 0xD9 &&
                cell(34, 22).attribute == 0x70;
        drawn = drawn && console_text(35, 23, 12) == " <C>ONTINUE " &&
                cell(35, 23).attribute == 0x30 && cell(46, 23).attribute == 0x30;
        // Without this key the screen would stay open until the script's limit on waits ended the
        // test with an exception.
        keyboard_type(13);
    })});
    displayaboutscreen();
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(snapshot() == table);
    EXPECT_FALSE(boxshown());
    EXPECT_EQ(mouseok, 1);
}

// Here quits means that the screen is left by a thrown JUMPVALUE instead of a return.
enum class Outcome { closes, stays, quits };

struct InputCase {
    const char* what;
    std::function<void()> input;
    Outcome outcome;
};

// The input comes once the screen is up; a screen still open ten waits later
// is closed with Enter and counts as having stayed.
TEST_F(EuaboutTest, ClosesOnItsOwnKeysAndClicksOnly) {
    // The column cases follow the label, whose first blank is at column 35: 36 holds <, 37 the C
    // and 45 the last E, so a click counts from C to E and misses on both sides.
    const InputCase cases[] = {
        {"Enter", [] { keyboard_type(13); }, Outcome::closes},
        {"Space", [] { keyboard_type(' '); }, Outcome::closes},
        {"C", [] { keyboard_type('C'); }, Outcome::closes},
        {"c", [] { keyboard_type('c'); }, Outcome::closes},
        {"x", [] { keyboard_type('x'); }, Outcome::stays},
        {"Tab", [] { keyboard_type(9); }, Outcome::stays},
        {"Right", [] { keyboard_type_extended(scan_right); }, Outcome::stays},
        {"right click", [] { click(10, 10, mouse_right); }, Outcome::closes},
        {"column 35", [] { click(35, 23, mouse_left); }, Outcome::stays},
        {"column 36", [] { click(36, 23, mouse_left); }, Outcome::stays},
        {"column 37", [] { click(37, 23, mouse_left); }, Outcome::closes},
        {"column 45", [] { click(45, 23, mouse_left); }, Outcome::closes},
        {"column 46", [] { click(46, 23, mouse_left); }, Outcome::stays},
        {"row 22", [] { click(40, 22, mouse_left); }, Outcome::stays},
        {"F10 - ABOUT", [] { click(60, 1, mouse_left); }, Outcome::stays},
        {"ESC - QUIT", [] { click(47, 1, mouse_left); }, Outcome::quits},
    };
    for (const InputCase& c : cases) {
        bool stayed = false;
        // If the input closes the screen, the later steps are left over; stayed keeps its false
        // and the next script call replaces them.
        script({when(aboutopen, c.input), idles(10), act([&] {
                    stayed = aboutopen();
                    keyboard_type(13);
                })});
        bool quit = false;
        try {
            displayaboutscreen();
        } catch (const JUMPVALUE&) {
            quit = true;
        }
        EXPECT_EQ(quit, c.outcome == Outcome::quits) << c.what;
        EXPECT_EQ(stayed, c.outcome == Outcome::stays) << c.what;
        if (c.outcome == Outcome::quits) {
            // After a quit the game's picture is not expected back, so it is restored by hand to
            // give a later case its starting point.
            putback(table);
        } else {
            EXPECT_TRUE(snapshot() == table) << c.what;
        }
        mouseok = 1;
    }
}

TEST_F(EuaboutTest, F10WhileOpenChangesNothing) {
    // The second pass opens the screen from within the hook, so F10 is pressed while the hook is
    // already at work, and runticks(1) does not return until the script has closed the screen.
    for (bool fromhotkey : {false, true}) {
        bool unchanged = false;
        Snapshot shown;
        script({
            when(aboutopen,
                 [&] {
                     shown = snapshot();
                     keyboard_type_extended(scan_f10);
                 }),
            idles(5),
            act([&] {
                unchanged = aboutopen() && snapshot() == shown;
                keyboard_type(13);
            }),
        });
        if (fromhotkey) {
            keyboard_type_extended(scan_f10);
            runticks(1);
        } else {
            displayaboutscreen();
        }
        EXPECT_TRUE(unchanged) << fromhotkey;
        EXPECT_FALSE(boxshown());
        EXPECT_TRUE(snapshot() == table);
    }
}

// A key that does not close the screen empties the queue behind it.
TEST_F(EuaboutTest, AKeyThatDoesNotCloseDropsTheKeysTypedWithIt) {
    bool stillopen = false;
    script({when(aboutopen,
                 [] {
                     // appendkey puts both keys in the program's queue at once. Through
                     // keyboard_type the hook would pass on one key per call, and c could arrive
                     // after the queue had been emptied and close the screen.
                     appendkey('x');
                     appendkey('c');
                 }),
            idles(3), act([&] {
                stillopen = aboutopen();
                keyboard_type(13);
            })});
    displayaboutscreen();
    EXPECT_TRUE(stillopen);
    EXPECT_FALSE(boxshown());
}

TEST_F(EuaboutTest, TheSpeedSignsWorkWhileOpenAndTheBarIsRedrawnAtClose) {
    bool markermoved = false;
    // Four clicks take the speed from 7 to 8, 9, 8 and 9 again; the waits between them let each
    // click be taken before the next.
    script({when(aboutopen, [] { click(25, 1, mouse_left); }), idles(5), act([&] {
                markermoved = console_cell(22, 1).attribute == 0x02;
                click(25, 1, mouse_left);
            }),
            idles(5), act([] { click(14, 1, mouse_left); }), idles(5),
            act([] { click(25, 1, mouse_left); }), idles(5), act([] { keyboard_type(13); })});
    displayaboutscreen();
    EXPECT_EQ(config.speed, 9);
    EXPECT_TRUE(markermoved);
    // The marker stands at column 14 + speed: it was at 22 for speed 8, is now at 23, and column
    // 21, where it began at speed 7, has the bar's colour again.
    EXPECT_EQ(console_cell(23, 1).attribute, 0x02);
    EXPECT_EQ(console_cell(21, 1).attribute, 0x20);
}

TEST_F(EuaboutTest, AltSpaceFromInsideOpensTheBossScreenAndReturnsHere) {
    bool bossseen = false;
    bool backinabout = false;
    script({
        when(aboutopen, [] { keyboard_type(' ', shift_alt); }),
        when(bossshown,
             [&] {
                 bossseen = true;
                 keyboard_type(' ', shift_alt);
             }),
        idles(5),
        act([&] {
            backinabout = aboutopen() && console_text(35, 23, 12) == " <C>ONTINUE ";
            keyboard_type(13);
        }),
    });
    keyboard_type_extended(scan_f10);
    runticks(1);
    EXPECT_TRUE(bossseen);
    EXPECT_TRUE(backinabout);
    EXPECT_TRUE(snapshot() == table);
}

// The about screen at start-up runs outside the hook, so the boss screen it
// opens must keep the hook's hot keys off itself: '+' and F10 change nothing
// there, and Alt+Space is its way back, not a second boss screen.
TEST_F(EuaboutTest, TheBossScreenFromTheChordHonoursOnlyItsOwnWayBack) {
    Snapshot boss;
    bool unchanged = false;
    bool backinabout = false;
    script({
        when(aboutopen,
             [] {
                 // Both buttons held together make the chord. They are let go only once the boss
                 // screen is up, so the releases arrive there.
                 mouse_report(40, 12, mouse_left, true);
                 mouse_report(40, 12, mouse_right, true);
             }),
        when(bossshown,
             [&] {
                 boss = snapshot();
                 mouse_report(40, 12, mouse_left, false);
                 mouse_report(40, 12, mouse_right, false);
                 keyboard_type('+');
                 keyboard_type_extended(scan_f10);
             }),
        idles(5),
        act([&] {
            unchanged = snapshot() == boss && config.speed == 7;
            keyboard_type(' ', shift_alt);
        }),
        idles(5),
        act([&] {
            backinabout = aboutopen() && console_text(35, 23, 12) == " <C>ONTINUE ";
            keyboard_type(13);
        }),
    });
    displayaboutscreen();
    EXPECT_TRUE(unchanged);
    EXPECT_TRUE(backinabout);
    // This has to be 0 again once both screens are closed, although neither was opened by the
    // hook.
    EXPECT_EQ(interruptactive, 0);
}

} // namespace
