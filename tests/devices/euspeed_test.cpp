/*
 * Checks the speed bar on row 1 of the console, the two steps that change config.speed, and the
 * pause whose length depends on it. Each test sets or reads config.speed, calls the device code,
 * then compares console cells or the machine clock exactly. The drawing and stepping tests share
 * one cell-by-cell check of the bar.
 */
#include "devices/euspeed.h"

#include <string>

#include "devices/devices_fixture.h"

namespace {

class EuspeedTest : public DevicesTest {
  protected:
    // The bar at a speed, cell by cell: the signs on red, the label on green,
    // and the label's own character at 14 + speed drawn green on black.
    static void expectbar(int speed) {
        const std::string label = "  SPEED   ";
        for (int x = 14; x <= 25; x++) {
            // The ten label characters fill x 15 to 24, so x 15 reads label[0] and x 24 reads
            // label[9]. Speed 3 marks x 17, the S.
            char character = x == 14 ? '-' : x == 25 ? '+' : label[x - 15];
            int attribute = (x == 14 || x == 25) ? 0x40 : 0x20;
            if (x == 14 + speed) {
                attribute = 0x02;
            }
            EXPECT_EQ(console_cell(x, 1).character, character) << "speed " << speed << " x " << x;
            EXPECT_EQ(console_cell(x, 1).attribute, attribute) << "speed " << speed << " x " << x;
        }
    }
};

TEST_F(EuspeedTest, DrawsTheBarCellByCellAndPutsTheColoursBack) {
    for (int speed : {1, 2, 3, 7, 8, 10}) {
        config.speed = static_cast<signed char>(speed);
        // Three distinct colours, so that one left changed or swapped by the drawing shows up
        // below.
        color_(5, 6, 9);
        displayspeedbar();
        expectbar(speed);
        EXPECT_EQ(getforecolor(), 5);
        EXPECT_EQ(getbackcolor(), 6);
        EXPECT_EQ(getborcolor(), 9);
        EXPECT_EQ(config.forecolor, 0);
        EXPECT_EQ(console_cell(13, 1).character, ' ');
        EXPECT_EQ(console_cell(26, 1).character, ' ');
    }
}

struct StepCase {
    int before;
    void (*step)();
    int after;
};

TEST_F(EuspeedTest, StepsStopAtTheBoundsAndAlwaysRedrawTheBar) {
    const StepCase cases[] = {
        {10, increasespeed, 10}, {9, increasespeed, 10}, {1, decreasespeed, 1},
        {2, decreasespeed, 1},   {5, increasespeed, 6},  {5, decreasespeed, 4},
    };
    for (const StepCase& c : cases) {
        config.speed = static_cast<signed char>(c.before);
        color_(0, 3, -1);
        // Twelve marks cover x 14 to 25, so a step that stops at a bound without redrawing fails
        // too.
        gotoxy_(14, 1);
        cputs_("############");
        c.step();
        EXPECT_EQ(config.speed, c.after) << c.before;
        expectbar(c.after);
    }
}

struct WaitCase {
    int speed;
    unsigned dur;
    std::int64_t milliseconds;
};

TEST_F(EuspeedTest, WaitScalesWithTheSpeedInSixteenBits) {
    const WaitCase cases[] = {
        {10, 500, 0},   {7, 500, 1500},  {7, 100, 300},
        {1, 500, 4500}, {1, 8000, 6464}, // 72000 keeps its low 16 bits
    };
    // The pause is (10 - speed) * dur milliseconds: speed 7 with 500 gives 3 * 500 = 1500, and
    // speed 10 gives none.
    for (const WaitCase& c : cases) {
        config.speed = static_cast<signed char>(c.speed);
        std::int64_t start = machine_clock_ns();
        wait(c.dur);
        EXPECT_EQ(machine_clock_ns() - start, c.milliseconds * 1'000'000)
            << "speed " << c.speed << " dur " << c.dur;
    }
}

TEST_F(EuspeedTest, ASpeedChangeDuringAPauseCountsFromTheNextPause) {
    // The waiting key raises the speed from 7 to 8 during the pause, which still lasts 3 * 500 ms
    // and not 2 * 500.
    keyboard_type('+');
    std::int64_t start = machine_clock_ns();
    wait(500);
    EXPECT_EQ(config.speed, 8);
    EXPECT_EQ(machine_clock_ns() - start, 1'500'000'000);
}

} // namespace
