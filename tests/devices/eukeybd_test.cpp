/*
 * Checks the keyboard half of the timer hook. Keys typed into the machine's keyboard move into
 * keybuffer as runticks runs the hook, and getkey takes them out again from slot 1. Hot keys and
 * Esc are acted on during the tick, so a screen they open runs inside runticks, and script
 * supplies the steps that happen while that screen waits. The tests share the globals config,
 * keybuffer, keybufferindex and interruptactive, and expect config.speed to start at 7.
 */
#include "devices/eukeybd.h"

#include <string>

#include "devices/devices_fixture.h"
#include "overlay/overlay.h"

namespace {

class EukeybdTest : public DevicesTest {};

TEST_F(EukeybdTest, InstallsItsHandlersAndGivesTheVectorsBackOnce) {
    EXPECT_EQ(getvect(timer_vector), bufferkey);
    EXPECT_EQ(getvect(printscreen_vector), dummyprintscreen);
    EXPECT_EQ(getvect(ctrlc_vector), dummycontrolbreak);
    EXPECT_EQ(getvect(ctrlbreak_vector), dummycontrolbreak);
    // The saved old handlers are noted while the hooks are in place, because these are the values
    // the vectors must hold after disablekeybuffering.
    interrupt_handler clock = timerservice;
    interrupt_handler before05 = printscreen;

    enablekeybuffering();
    EXPECT_EQ(timerservice, clock) << "a second install must not chain the hook to itself";

    disablekeybuffering();
    EXPECT_EQ(getvect(timer_vector), clock);
    EXPECT_EQ(getvect(printscreen_vector), before05);
    EXPECT_EQ(getvect(ctrlc_vector), controlc);
    EXPECT_EQ(getvect(ctrlbreak_vector), controlbreak);
    EXPECT_EQ(interruptset, 0);

    // With interruptset at 0 a second disable must do nothing. A handler put in the vector since
    // then would be lost if the old one were restored again.
    setvect(timer_vector, dummyprintscreen);
    disablekeybuffering();
    EXPECT_EQ(getvect(timer_vector), dummyprintscreen);
}

TEST_F(EukeybdTest, QueuesNinetyNineKeysInOrderAndLosesTheHundredth) {
    std::string typed;
    for (int n = 0; n < 100; n++) {
        typed += static_cast<char>('a' + n % 26);
    }
    // Ten keys pile up before the first tick, so the pace shows: one is queued and nine still wait
    // in the keyboard.
    for (int n = 0; n < 10; n++) {
        keyboard_type(typed[n]);
    }
    runticks(1);
    EXPECT_EQ(keybufferindex, 1) << "one key moves per tick";
    for (int n = 10; n < 100; n++) {
        keyboard_type(typed[n]);
        runticks(1);
    }
    // So far 91 ticks have moved 91 keys, and twenty more easily drain the nine left. The
    // hundredth is taken from the keyboard too, but finds all 99 slots full.
    runticks(20);
    EXPECT_EQ(keybufferindex, 99);
    EXPECT_EQ(keyboard_pending(), 0);

    // getkey(1) only looks: it gives the same key twice and leaves the index alone, and on an
    // empty queue it returns 0 instead of waiting. getkey(0) removes the key.
    EXPECT_EQ(getkey(1), 'a');
    EXPECT_EQ(getkey(1), 'a');
    EXPECT_EQ(keybufferindex, 99);
    std::string received;
    while (keybufferindex > 0) {
        received += static_cast<char>(getkey(0));
    }
    EXPECT_EQ(received, typed.substr(0, 99));
    EXPECT_EQ(getkey(1), 0);
    EXPECT_EQ(keybufferindex, 0);
}

TEST_F(EukeybdTest, GetkeyWaitsForTheNextKey) {
    script({idles(5), act([] { keyboard_type('q'); })});
    unsigned long start = bios_tick_count();
    EXPECT_EQ(getkey(0), 'q');
    EXPECT_GE(bios_tick_count() - start, 5u) << "it waited through the idle ticks";
    EXPECT_EQ(keybufferindex, 0) << "the key was taken";
}

// A key that comes when the queue is full is lost, hot key or not.
TEST_F(EukeybdTest, AHotKeyTypedOnAFullQueueIsLost) {
    for (int n = 0; n < keyqueuecapacity; n++) {
        appendkey('a');
    }
    bool opened = false;
    // Enter closes the about screen should it open after all, so a failure shows up in the
    // expectations and not as an endless wait.
    script({when(aboutopen, [&] {
        opened = true;
        keyboard_type(13);
    })});
    keyboard_type_extended(scan_f10);
    runticks(3);
    EXPECT_FALSE(opened);
    EXPECT_EQ(keybufferindex, keyqueuecapacity);
    EXPECT_EQ(keybuffer[keyqueuecapacity], 'a');
}

// In an about screen opened by the hook the hot keys wait: the speed keys
// and Ctrl+Space do nothing there.
TEST_F(EukeybdTest, AnAboutScreenOpenedByTheHookRunsNoHotKey) {
    bool stillopen = false;
    bool boss = false;
    // The last step notes the state before its Enter closes the screen. Afterwards it would be too
    // late to tell whether '+' or Ctrl+Space had done anything.
    script({when(aboutopen, [] { keyboard_type('+'); }), idles(3),
            act([] { keyboard_type(' ', shift_ctrl); }), idles(3), act([&] {
                stillopen = aboutopen();
                boss = bossshown();
                keyboard_type(13);
            })});
    keyboard_type_extended(scan_f10);
    runticks(1);
    EXPECT_TRUE(stillopen);
    EXPECT_FALSE(boss);
    EXPECT_EQ(config.speed, 7);
    EXPECT_FALSE(boxshown());
}

struct KeyCodeCase {
    bool extended;
    unsigned char typed;
    int shift;
    int code;
};

// An extended key is coded as its scan code in the high byte over a zero low byte, so the right
// arrow gives 0x4D00. Alt and Ctrl change the code of the space bar but Alt leaves 'a' as it is,
// and with both held Ctrl wins.
TEST_F(EukeybdTest, MakesTheKeyCodes) {
    const KeyCodeCase cases[] = {
        {false, 'a', 0, 'a'},
        {false, 'a', shift_alt, 'a'},
        {false, ' ', 0, ' '},
        {false, ' ', 3, ' '}, // the shift keys alone
        {false, ' ', shift_alt, altspacekey},
        {false, ' ', shift_ctrl, ctrlspacekey},
        {false, ' ', shift_alt | shift_ctrl, ctrlspacekey},
        {false, 3, 0, 3},
        {true, scan_right, 0, 0x4D00},
        {true, scan_left, 0, 0x4B00},
        {true, scan_f10, 0, 0x4400},
    };
    // As on a nested tick, so that the hot keys stay in the queue.
    interruptactive = 1;
    for (const KeyCodeCase& c : cases) {
        if (c.extended) {
            keyboard_type_extended(c.typed);
        } else {
            keyboard_type(c.typed, c.shift);
        }
        runticks(2);
        ASSERT_EQ(keybufferindex, 1) << int(c.typed);
        EXPECT_EQ(getkey(0), c.code) << int(c.typed) << " shift " << c.shift;
    }
}

struct HotKeyCase {
    unsigned char key;
    signed char speedafter;
};

// The hot key is the third of five, so it is reached on the third tick. By then 'a' and 'b' are
// queued and 'c' and 'd' still wait in the keyboard, and both places must end up empty.
TEST_F(EukeybdTest, SpeedKeysThrowAwayEveryKeyTypedWithThem) {
    const HotKeyCase cases[] = {{'+', 8}, {'-', 6}};
    for (const HotKeyCase& c : cases) {
        config.speed = 7;
        for (unsigned char key : {'a', 'b', static_cast<char>(c.key), 'c', 'd'}) {
            keyboard_type(key);
        }
        runticks(3);
        EXPECT_EQ(config.speed, c.speedafter) << c.key;
        EXPECT_EQ(keybufferindex, 0) << c.key;
        EXPECT_EQ(keyboard_pending(), 0) << c.key;
    }
}

TEST_F(EukeybdTest, HotKeysScanThePendingQueue) {
    // Slots count from 1. The scan meets '-' before '+', so the speed goes from 7 to 6; had both
    // been acted on it would be back at 7.
    keybuffer[1] = 'x';
    keybuffer[2] = '-';
    keybuffer[3] = '+';
    keybufferindex = 3;
    checkhotkeys();
    EXPECT_EQ(config.speed, 6) << "the first hot key clears the ones after it";
    EXPECT_EQ(keybufferindex, 0);
}

TEST_F(EukeybdTest, NestedTicksQueueKeysForTheScreenButRunNoHotKey) {
    bool shownwhileleaving = false;
    // '+' and F10 arrive while the boss screen still holds the outer tick. Nested ticks must go on
    // queueing keys, or the closing Alt+Space would not reach the screen, but must not act on
    // them.
    script({
        when(bossshown, [] { keyboard_type('+'); }),
        idles(3),
        act([] { keyboard_type_extended(scan_f10); }),
        idles(3),
        act([&] {
            shownwhileleaving = bossshown();
            keyboard_type(' ', shift_alt);
        }),
    });
    keyboard_type(' ', shift_alt);
    runticks(1);
    EXPECT_TRUE(shownwhileleaving);
    EXPECT_EQ(config.speed, 7);
    EXPECT_FALSE(boxshown());
    EXPECT_EQ(interruptactive, 0);
    EXPECT_FALSE(bossshown());
}

TEST_F(EukeybdTest, EscEndsTheRunAndNeverReachesAReader) {
    keyboard_type('a');
    keyboard_type(27);
    try {
        // The Esc may surface in the first call or in the second, after 'a' has been handed out,
        // so both stand in the try block.
        getkey(0);
        getkey(0);
        FAIL() << "Esc was not acted on";
    } catch (const JUMPVALUE& jump) {
        EXPECT_EQ(jump.value, 1);
    }
    for (int n = 1; n <= keybufferindex; n++) {
        EXPECT_NE(keybuffer[n], 27);
    }
}

// Keys typed faster than the ticks take them are not all kept, but Esc
// always is, and it does not wait behind them.
TEST_F(EukeybdTest, EscQuitsAtTheNextTickWhateverWaitsBeforeIt) {
    // At one key per tick this backlog would need 250 ticks, so a throw on the first one shows
    // that Esc is looked for ahead of the queue.
    for (int n = 0; n < 250; n++) {
        keyboard_type(static_cast<unsigned char>('a' + n % 26));
    }
    keyboard_type_extended(scan_up);
    keyboard_type(27);
    EXPECT_THROW(runticks(1), JUMPVALUE);
}

TEST_F(EukeybdTest, EscIsNeverClearedAway) {
    keyboard_type('x');
    keyboard_type(27);
    keyboard_type('y');
    clear_keyboard();
    EXPECT_EQ(keybufferindex, 0);
    EXPECT_THROW(runticks(1), JUMPVALUE);
}

TEST_F(EukeybdTest, EscFromANestedTickLeavesTheScreenOpenedByAHotKey) {
    // Starts at a value the counter does not take here, so the later check for 1 also proves that
    // the screen opened. The exception then has to pass through the boss screen and the outer
    // tick.
    int nestedbefore = -1;
    script({when(bossshown, [&] {
        nestedbefore = interruptactive;
        keyboard_type(27);
    })});
    keyboard_type(' ', shift_ctrl);
    EXPECT_THROW(runticks(1), JUMPVALUE);
    EXPECT_EQ(nestedbefore, 1);
    EXPECT_EQ(keybufferindex, 0);
}

TEST_F(EukeybdTest, HeldOffWhileInbiosOrDosIsBusy) {
    static const signed char busy = 1;
    for (bool dosbusy : {false, true}) {
        if (dosbusy) {
            indos = &busy;
        } else {
            inbios = 1;
        }
        // The key stays in the keyboard while the hook is held off, so nothing is lost: the first
        // free tick takes it and the speed goes from 7 to 8.
        keyboard_type('+');
        unsigned long ticks = bios_tick_count();
        runticks(3);
        EXPECT_EQ(bios_tick_count(), ticks + 3) << "the clock is still chained";
        EXPECT_EQ(keyboard_pending(), 1);
        EXPECT_EQ(config.speed, 7);

        inbios = 0;
        indos = dos_busy_flag();
        runticks(1);
        EXPECT_EQ(keyboard_pending(), 0);
        EXPECT_EQ(config.speed, 8);
        config.speed = 7;
    }
}

} // namespace
