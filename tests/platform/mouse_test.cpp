/*
 * The emulated mouse driver is called through its register interface, while mouse_report plays the
 * part of the terminal sending events. Reports queue up button changes, and a status call,
 * function 3, takes in at most one of them, so quick clicks are not lost between two polls.
 * Functions 0, 1, 2 and 4 reset, show, hide and place the pointer.
 */
#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "support/headless_fixture.h"

namespace {

// The function number goes in through ax, and the driver writes its answers over the same
// registers, which are returned.
MouseRegisters driver_call(int function, int cx = 0, int dx = 0) {
    MouseRegisters registers{function, 0, cx, dx};
    mouse_interrupt(registers);
    return registers;
}

int buttons() {
    // Not a pure query: reading the status uses up a waiting button change.
    return driver_call(3).bx;
}

class MouseTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_EQ(driver_call(0).ax, 0xFFFF);
    }
};

TEST_F(MouseTest, ResetAnswersPresentWithTwoButtonsAndHidesThePointer) {
    driver_call(1);
    ASSERT_TRUE(mouse_pointer_visible());
    const MouseRegisters reset = driver_call(0);
    EXPECT_EQ(reset.ax, 0xFFFF);
    EXPECT_EQ(reset.bx, 2);
    EXPECT_FALSE(mouse_pointer_visible());
}

TEST(MouseAbsentTest, ResetAnswersZeroAndTheStatusStaysEmpty) {
    mouse_reset();
    mouse_set_present(false);
    EXPECT_EQ(driver_call(0).ax, 0);
    mouse_report(5, 5, mouse_left, true);
    driver_call(1);
    EXPECT_FALSE(mouse_pointer_visible());
    EXPECT_EQ(driver_call(3).bx, 0);
    // Leaves the driver reset for the tests that follow.
    mouse_reset();
}

TEST_F(MouseTest, ThePointerShowsOnlyWhenEveryHideWasMatched) {
    EXPECT_FALSE(mouse_pointer_visible());
    driver_call(1);
    EXPECT_TRUE(mouse_pointer_visible());
    driver_call(1);
    // The second show had no effect, so this one hide is enough to make the pointer vanish. The
    // next hide goes one deeper, and then two shows are needed to bring it back.
    driver_call(2);
    EXPECT_FALSE(mouse_pointer_visible()) << "a show beyond visible must not be stored";
    driver_call(2);
    driver_call(1);
    EXPECT_FALSE(mouse_pointer_visible());
    driver_call(1);
    EXPECT_TRUE(mouse_pointer_visible());
}

TEST_F(MouseTest, PressesAndReleasesThatArriveTogetherAreReadApart) {
    mouse_report(10, 5, mouse_left, true);
    mouse_report(10, 5, mouse_left, false);
    mouse_report(12, 6, mouse_right, true);
    mouse_report(12, 6, mouse_right, false);
    // Four changes take four reads, and the fifth repeats the last state because nothing is left
    // waiting.
    const int expected[] = {mouse_left, 0, mouse_right, 0, 0};
    for (int bx : expected) {
        EXPECT_EQ(buttons(), bx);
    }
}

TEST_F(MouseTest, ChordsAndTheMiddleButtonShowInTheirBits) {
    struct Step {
        int button;
        bool pressed;
        int bx;
    };
    // Left is 1, right 2 and middle 4, so all three held give 7, and letting go of the left leaves
    // 6.
    const Step steps[] = {
        {mouse_left, true, 1},   {mouse_right, true, 3},   {mouse_middle, true, 7},
        {mouse_left, false, 6},  {mouse_right, false, 4},  {mouse_middle, false, 0},
        {mouse_middle, true, 4}, {mouse_middle, false, 0},
    };
    for (const Step& step : steps) {
        mouse_report(20, 10, step.button, step.pressed);
        EXPECT_EQ(buttons(), step.bx);
    }
}

TEST_F(MouseTest, PositionsAreEightUnitsPerCellFromZero) {
    struct Cell {
        int column, row, cx, dx;
    };
    // A cell maps to (column - 1) * 8 and (row - 1) * 8, so column 10, row 5 gives 72 and 32.
    // Positions outside the 80 by 25 screen are pulled to its edge: column 0 reads as 0 and row 30
    // as 192.
    const Cell cells[] = {{1, 1, 0, 0}, {10, 5, 72, 32}, {80, 25, 632, 192}, {0, 30, 0, 192}};
    for (const Cell& cell : cells) {
        mouse_report(cell.column, cell.row, 0, false);
        const MouseRegisters status = driver_call(3);
        EXPECT_EQ(status.cx, cell.cx);
        EXPECT_EQ(status.dx, cell.dx);
    }
    driver_call(4, (40 - 1) * 8, (12 - 1) * 8);
    const MouseRegisters placed = driver_call(3);
    EXPECT_EQ(placed.cx, 312);
    EXPECT_EQ(placed.dx, 88);
}

TEST_F(MouseTest, APressOfAButtonAlreadyDownOnlyMovesThePointer) {
    mouse_report(1, 1, mouse_left, true);
    mouse_report(5, 5, mouse_left, true);
    mouse_report(6, 6, mouse_left, false);
    MouseRegisters status = driver_call(3);
    EXPECT_EQ(status.bx, mouse_left);
    // The press keeps the position where it happened, column 1, although the pointer has since
    // been reported at column 5. The next read takes the release at column 6, (6 - 1) * 8 = 40.
    EXPECT_EQ(status.cx, 0);
    status = driver_call(3);
    EXPECT_EQ(status.bx, 0);
    EXPECT_EQ(status.cx, 40);
}

} // namespace
