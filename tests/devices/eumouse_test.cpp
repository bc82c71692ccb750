/*
 * Checks how the timer hook turns mouse reports into game actions: clicks on the top line, a chord
 * of both buttons for the boss screen, the right button as Enter, and left clicks on dialog
 * buttons. mouse_report sets a position and one button's state, click makes a whole click, and
 * script places them in the time the ticks run. Where a screen opens, a later step closes it,
 * since runticks does not return before that. Positions are text cells counted from 1.
 */
#include "devices/eukeybd.h"
#include "devices/eumouse.h"

#include "devices/devices_fixture.h"
#include "overlay/overlay.h"

namespace {

class EumouseTest : public DevicesTest {};

class EumouseNoDriverTest : public DevicesTest {
  protected:
    // GoogleTest runs the constructor before SetUp, so the option is in place when the set-up code
    // runs.
    EumouseNoDriverTest() { headless_options.mouse = false; }
};

TEST_F(EumouseTest, ReadsTheTextCellUnderThePointer) {
    EXPECT_EQ(mouseinstalled, 1);
    positionmouse(70, 15);
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    EXPECT_EQ(mouse.horizposition, 70);
    EXPECT_EQ(mouse.vertposition, 15);
    EXPECT_EQ(mouse.leftbutton, 0);
    EXPECT_EQ(mouse.rightbutton, 0);
    // Reading the pointer must leave inbios at 0, because the hook holds itself off while it is
    // set.
    EXPECT_EQ(inbios, 0);

    mouse_report(80, 25, mouse_right, true);
    getmouseposition(&mouse);
    EXPECT_EQ(mouse.horizposition, 80);
    EXPECT_EQ(mouse.vertposition, 25);
    EXPECT_EQ(mouse.rightbutton, 1);
    EXPECT_EQ(mouse.leftbutton, 0);
}

TEST_F(EumouseNoDriverTest, WithoutADriverNothingHappens) {
    EXPECT_EQ(mouseinstalled, 0);
    // The driver turns up after mouseinstalled has been settled as 0, and a button is even held
    // down, yet readings must still come back empty.
    mouse_set_present(true);
    mouse_report(30, 10, mouse_right, true);
    // Filled with values other than zero, so the checks fail if getmouseposition returns without
    // writing the fields.
    MOUSESTATUS mouse{1, 1, 9, 9};
    getmouseposition(&mouse);
    EXPECT_EQ(mouse.leftbutton, 0);
    EXPECT_EQ(mouse.rightbutton, 0);
    EXPECT_EQ(mouse.horizposition, 0);
    EXPECT_EQ(mouse.vertposition, 0);
    // The right button is still down here and would put an Enter in the queue if it counted.
    runticks(3);
    EXPECT_EQ(keybufferindex, 0);
}

enum class Effect { nothing, quit, about, slower, faster };

struct SpotCase {
    int column;
    Effect effect;
};

TEST_F(EumouseTest, TopLineSpotsByColumn) {
    // Both edges of each spot are tried together with the column just outside. Quit covers 36 to
    // 47 and about 56 to 68, two columns more than their labels on the screen; slower and faster
    // are single cells at 14 and 25.
    const SpotCase cases[] = {
        {35, Effect::nothing}, {36, Effect::quit},   {47, Effect::quit},    {48, Effect::nothing},
        {55, Effect::nothing}, {56, Effect::about},  {68, Effect::about},   {69, Effect::nothing},
        {13, Effect::nothing}, {14, Effect::slower}, {15, Effect::nothing}, {20, Effect::nothing},
        {24, Effect::nothing}, {25, Effect::faster}, {26, Effect::nothing},
    };
    for (const SpotCase& c : cases) {
        // From 5 a step either way stays within the speed range, so slower gives 4 and faster
        // gives 6.
        config.speed = 5;
        bool aboutopened = false;
        script({act([&] { click(c.column, 1, mouse_left); }), when(aboutopen, [&] {
                    aboutopened = true;
                    keyboard_type(13);
                })});
        bool quit = false;
        try {
            runticks(4);
        } catch (const JUMPVALUE&) {
            quit = true;
        }
        // A quit leaves the tick by an exception. The counter is put back by hand so that the next
        // case does not run as a nested tick, where clicks and hot keys would be treated
        // differently.
        interruptactive = 0;
        EXPECT_EQ(quit, c.effect == Effect::quit) << c.column;
        EXPECT_EQ(aboutopened, c.effect == Effect::about) << c.column;
        int speed = c.effect == Effect::slower ? 4 : c.effect == Effect::faster ? 6 : 5;
        EXPECT_EQ(config.speed, speed) << c.column;
    }
}

TEST_F(EumouseTest, ButtonsPressedTogetherOpenTheBossScreen) {
    // Either button may lead. A right button that came first must not already have queued its
    // Enter when the left one joins it.
    for (bool leftfirst : {true, false}) {
        bool shown = false;
        script({act([&] {
                    mouse_report(30, 10, leftfirst ? mouse_left : mouse_right, true);
                    mouse_report(30, 10, leftfirst ? mouse_right : mouse_left, true);
                    mouse_report(30, 10, mouse_left, false);
                    mouse_report(30, 10, mouse_right, false);
                }),
                when(bossshown, [&] {
                    shown = true;
                    keyboard_type(' ', shift_alt);
                })});
        runticks(3);
        EXPECT_TRUE(shown) << leftfirst;
        EXPECT_FALSE(bossshown());
        EXPECT_EQ(keybufferindex, 0) << "neither button counted alone";
    }
}

TEST_F(EumouseTest, ASecondButtonWithinTheClickWaitMakesAChordThatHoldsTheBossScreen) {
    bool heldopen = false;
    bool reopenedwhileshown = false;
    script({
        act([] { mouse_report(30, 10, mouse_right, true); }),
        act([] { mouse_report(30, 10, mouse_left, true); }),
        when(bossshown, [] {}),
        idles(10),
        act([&] {
            // The buttons that opened the screen are still down. Holding them must not be read as
            // the second chord, the one that closes it.
            heldopen = bossshown();
            mouse_report(30, 10, mouse_left, false);
            mouse_report(30, 10, mouse_right, false);
        }),
        idles(5),
        act([&] {
            // Letting go must not close the screen either, so it is still up just before the
            // buttons are pressed again.
            reopenedwhileshown = bossshown();
            mouse_report(30, 10, mouse_left, true);
            mouse_report(30, 10, mouse_right, true);
        }),
        idles(5),
        act([] {
            mouse_report(30, 10, mouse_left, false);
            mouse_report(30, 10, mouse_right, false);
        }),
    });
    runticks(2);
    EXPECT_TRUE(heldopen);
    EXPECT_TRUE(reopenedwhileshown);
    EXPECT_FALSE(bossshown());
    EXPECT_EQ(interruptactive, 0);
}

// The click is judged where the pointer is after the click wait. The button
// is let go in any case, so that a wrong reading ends the test, not a wait.
TEST_F(EumouseTest, TheClickTakesThePositionOfTheSecondReading) {
    bool opened = false;
    // The press falls on (40, 12), where a click does nothing. Once the tick is under way the
    // pointer jumps to (60, 1), inside the about spot, so the screen opens only if the later
    // position is used.
    script(
        {act([] { mouse_report(40, 12, mouse_left, true); }),
         when([] { return interruptactive == 1; }, [] { mouse_report(60, 1, mouse_left, true); }),
         idles(3), act([] { mouse_report(60, 1, mouse_left, false); }), when(aboutopen, [&] {
             opened = true;
             keyboard_type(13);
         })});
    runticks(30);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(boxshown());
}

// Both buttons on "ESC - QUIT" open the boss screen and do not also quit.
TEST_F(EumouseTest, AChordIsNotAlsoALeftClick) {
    bool shown = false;
    script({act([] {
                mouse_report(40, 1, mouse_left, true);
                mouse_report(40, 1, mouse_right, true);
                mouse_report(40, 1, mouse_left, false);
                mouse_report(40, 1, mouse_right, false);
            }),
            when(bossshown, [&] {
                shown = true;
                keyboard_type(' ', shift_alt);
            })});
    // Column 40 lies in the quit spot, so a left button counted by itself would throw here.
    EXPECT_NO_THROW(runticks(5));
    EXPECT_TRUE(shown);
}

// The second button may come up to 100 ms after the first.
TEST_F(EumouseTest, TheClickWaitIsATenthOfASecond) {
    // Set by the second step, once the hook is in its click wait. Steps run in order, so the third
    // one does not use it before that.
    std::int64_t first = -1;
    bool shown = false;
    script({act([] { mouse_report(30, 10, mouse_right, true); }),
            when([] { return interruptactive == 1; }, [&] { first = machine_clock_ns(); }),
            when([&] { return machine_clock_ns() - first > 50 * 1000000; },
                 [] { mouse_report(30, 10, mouse_left, true); }),
            idles(3), act([] {
                mouse_report(30, 10, mouse_left, false);
                mouse_report(30, 10, mouse_right, false);
            }),
            when(bossshown, [&] {
                shown = true;
                keyboard_type(' ', shift_alt);
            })});
    runticks(30);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(bossshown());
}

TEST_F(EumouseTest, TheMiddleButtonCountsAsNone) {
    script({act([] {
        // With the middle button held as well, the other two count for nothing: no slower step at
        // column 14, no Enter and no boss screen.
        mouse_report(14, 1, mouse_middle, true);
        mouse_report(14, 1, mouse_left, true);
        mouse_report(14, 1, mouse_right, true);
    })});
    runticks(5);
    EXPECT_EQ(config.speed, 7);
    EXPECT_EQ(keybufferindex, 0);
    EXPECT_FALSE(bossshown());
}

TEST_F(EumouseTest, RightButtonQueuesEnterUnlessTheQueueIsFull) {
    // With 98 keys queued the Enter takes the last slot, 99; with 99 there is no room left.
    for (int queued : {0, 98, 99}) {
        keybufferindex = static_cast<signed char>(queued);
        // A marker in the last slot: it must give way to 13 when 98 keys are queued and survive
        // when the queue is full.
        keybuffer[99] = 'z';
        script({act([] { click(30, 10, mouse_right); })});
        runticks(3);
        EXPECT_EQ(keybufferindex, queued < 99 ? queued + 1 : 99) << queued;
        EXPECT_EQ(keybuffer[keybufferindex], queued < 99 ? 13 : 'z') << queued;
        EXPECT_EQ(inbios, 0);
    }
}

TEST_F(EumouseTest, RightClickReachesTheNextReader) {
    script({act([] { click(30, 10, mouse_right); })});
    // The click comes while getkey is already waiting, so the Enter made by the hook has to end
    // that wait as a typed one would.
    EXPECT_EQ(getkey(0), 13);
}

class EumouseDialogTest : public EumouseTest {
  protected:
    // Fills the shared dialog record with what a click needs, without drawing anything. The caller
    // must still set buttonlocation, and draw the buttons if it looks at the screen.
    void opendialog(signed char boxtype, signed char buttons) {
        dialog.dialogactive = 1;
        dialog.boxtype = boxtype;
        dialog.numbuttons = buttons;
        for (int n = 0; n < buttons; n++) {
            dialog.buttontext[n] = boxtype == 0 ? "<B>utton" : " ";
            dialog.hotkey[n] = -1;
        }
    }
};

TEST_F(EumouseDialogTest, AClickOnAButtonHighlightsItAndAnswers) {
    opendialog(0, 3);
    // A rectangle is left, top, right, bottom with both ends included. The rows are copied as one
    // block, so their type and shape must match buttonlocation.
    const std::int16_t locations[3][4] = {{14, 24, 30, 24}, {31, 24, 47, 24}, {48, 24, 67, 24}};
    std::memcpy(dialog.buttonlocation, locations, sizeof locations);
    for (int n = 0; n < 3; n++) {
        displaybutton(static_cast<signed char>(n), n == 0 ? 0 : 1);
    }
    // The high four bits of the attribute are the background, which is what tells the highlighted
    // button from the others.
    ASSERT_EQ(console_cell(14, 24).attribute >> 4, config.windhlitcolor);
    // Column 47 is the last one of the second button, so the click must choose index 1 and move
    // the highlight away from index 0.
    script({act([] { click(47, 24, mouse_left); })});
    runticks(3);
    EXPECT_EQ(dialog.currentbutton, 1);
    EXPECT_EQ(dialog.previousbutton, 0);
    EXPECT_EQ(dialog.selectionmade, 1);
    EXPECT_EQ(console_cell(31, 24).attribute >> 4, config.windhlitcolor);
    EXPECT_EQ(console_cell(14, 24).attribute >> 4, config.buttoncolor);
}

TEST_F(EumouseDialogTest, ACardClickTakesTheFirstRectangleThatHoldsIt) {
    opendialog(1, 3);
    // Neighbours share a column: 31 ends the first rectangle and starts the second. The click at
    // (31, 20) lies in both and must choose index 0.
    const std::int16_t locations[3][4] = {{27, 17, 31, 20}, {31, 17, 35, 20}, {35, 17, 45, 20}};
    std::memcpy(dialog.buttonlocation, locations, sizeof locations);
    dialog.currentbutton = 2;
    displayselectarrow(2, 1);
    script({act([] { click(31, 20, mouse_left); })});
    runticks(3);
    EXPECT_EQ(dialog.currentbutton, 0);
    EXPECT_EQ(dialog.previousbutton, 2);
    EXPECT_EQ(dialog.selectionmade, 1);
    // The arrow stands one column right of the rectangle's left edge: it appears at 27 + 1 and is
    // wiped at 35 + 1.
    EXPECT_EQ(console_cell(28, 17).character, 0x19);
    EXPECT_EQ(console_cell(36, 17).character, ' ');
}

struct MissCase {
    signed char active;
    int column;
    int row;
};

TEST_F(EumouseDialogTest, AClickOutsideTheRectanglesOrWithNoDialogDoesNothing) {
    // The first four cases lie one cell left, right, above and below the buttons. The last one
    // hits a button, but no dialog is active.
    const MissCase cases[] = {{1, 13, 24}, {1, 68, 24}, {1, 40, 23}, {1, 40, 25}, {0, 40, 24}};
    for (const MissCase& c : cases) {
        opendialog(0, 2);
        dialog.dialogactive = c.active;
        const std::int16_t locations[2][4] = {{14, 24, 40, 24}, {41, 24, 67, 24}};
        std::memcpy(dialog.buttonlocation, locations, sizeof locations);
        dialog.currentbutton = 0;
        dialog.selectionmade = 0;
        Snapshot before = snapshot();
        script({act([&] { click(c.column, c.row, mouse_left); })});
        runticks(3);
        EXPECT_EQ(dialog.selectionmade, 0) << c.column << "," << c.row;
        EXPECT_EQ(dialog.currentbutton, 0);
        EXPECT_TRUE(snapshot() == before);
    }
}

} // namespace
