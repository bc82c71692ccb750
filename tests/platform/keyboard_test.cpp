/*
 * Keys are typed into the emulated keyboard and read back through the DOS and BIOS style calls,
 * checking order, shift state, capacity and the place of Esc. A read that finds no key gives 0,
 * the same byte that opens an extended key, so dos_input_status is what tells the two apart. The
 * shift state belongs to the key read last, so it is asked after the read.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "support/headless_fixture.h"

namespace {

class KeyboardTest : public HeadlessTest {};

TEST_F(KeyboardTest, ExtendedKeysReadAsZeroThenTheScanCodeAndShiftFollowsTheKeyRead) {
    keyboard_type(' ', shift_alt);
    keyboard_type_extended(scan_f10);
    keyboard_type(' ', shift_ctrl | shift_alt);
    keyboard_type('x');
    struct Read {
        int byte;
        int shift;
    };
    const Read expected[] = {
        {' ', shift_alt}, {0, 0}, {scan_f10, 0}, {' ', shift_ctrl | shift_alt}, {'x', 0},
    };
    for (const Read& read : expected) {
        EXPECT_NE(dos_input_status(), 0);
        EXPECT_EQ(dos_read_key(), read.byte);
        EXPECT_EQ(bios_shift_state(), read.shift);
    }
    EXPECT_EQ(dos_input_status(), 0);
    EXPECT_EQ(dos_read_key(), 0);
    EXPECT_EQ(bios_shift_state(), 0);
}

// Fifteen keys, as the PC keyboard held; an extended key is one key.
TEST_F(KeyboardTest, FifteenKeysWaitAndLaterOnesAreDroppedWhole) {
    // Fourteen letters and scan_up make fifteen keys but sixteen bytes, and keyboard_pending
    // counts the bytes. The down key and the '!' find no room.
    for (int n = 0; n < 14; ++n) {
        keyboard_type(static_cast<unsigned char>('a' + n));
    }
    keyboard_type_extended(scan_up);
    keyboard_type_extended(scan_down);
    keyboard_type('!');
    EXPECT_EQ(keyboard_pending(), 16);
    for (int n = 0; n < 14; ++n) {
        ASSERT_EQ(dos_read_key(), 'a' + n);
    }
    EXPECT_EQ(dos_read_key(), 0);
    EXPECT_EQ(dos_read_key(), scan_up);
    EXPECT_EQ(dos_input_status(), 0);
    keyboard_type('?');
    EXPECT_EQ(dos_read_key(), '?') << "room again once read";
}

TEST_F(KeyboardTest, EscGoesInFrontOfEverythingEvenWhenFull) {
    for (int n = 0; n < 20; ++n) {
        keyboard_type('k');
    }
    // Esc is typed here as an ordinary key, while the call below puts it in front explicitly; both
    // must come out first.
    keyboard_type(27);
    EXPECT_EQ(dos_read_key(), 27);
    EXPECT_EQ(dos_read_key(), 'k');
    keyboard_type_escape_first();
    EXPECT_EQ(dos_read_key(), 27);
    EXPECT_EQ(dos_read_key(), 'k');
}

// Input that has reached the terminal but not the console yet.
void arrives_on_poll() {
    keyboard_type('p');
}

TEST(KeyboardStatusTest, TheStatusCallTakesInArrivedInput) {
    machine_reset();
    keyboard_reset();
    machine_start({[] { return std::int64_t{0}; }, [](std::int64_t) { return false; },
                   arrives_on_poll, nullptr});
    // Must come before the status call: counting the pending bytes does not poll, so the 'p' has
    // not arrived yet.
    EXPECT_EQ(keyboard_pending(), 0);
    EXPECT_NE(dos_input_status(), 0);
    EXPECT_EQ(dos_read_key(), 'p');
    machine_reset();
    keyboard_reset();
}

} // namespace
