#include "platform/mouse.h"

#include <algorithm>
#include <cstddef>
#include <deque>

#include "platform/console.h"

namespace {

constexpr int units_per_cell = 8;
constexpr int max_x = screen_columns * units_per_cell - 1;
constexpr int max_y = screen_rows * units_per_cell - 1;
constexpr int button_mask = mouse_left | mouse_right | mouse_middle;
// Reports beyond this are folded into the state at once, oldest first, so a
// program that never reads the mouse does not grow the queue without end.
constexpr std::size_t queue_capacity = 256;

struct Report {
    int x;
    int y;
    int button;
    bool pressed;
};

struct Driver {
    bool present = false;
    // The pointer shows while this is 0; the reset leaves it hidden.
    int hide_counter = -1;
    int x = 0;
    int y = 0;
    int buttons = 0;
    std::deque<Report> reports;
};

Driver driver;

// Whether the report presses a button that is up or releases one that is down.
bool changes_buttons(const Report& report, int buttons) {
    const bool down = (buttons & report.button) != 0;
    return down != report.pressed;
}

// Moves the pointer to the report and puts its button up or down.
void apply(const Report& report) {
    driver.x = report.x;
    driver.y = report.y;
    if (report.pressed) {
        driver.buttons |= report.button;
    } else {
        driver.buttons &= ~report.button;
    }
}

// Movement is taken in freely; of the button changes only the first, so
// that every press and every release is seen by some status read.
void take_in_one_change() {
    while (!driver.reports.empty()) {
        const Report report = driver.reports.front();
        const bool is_change = changes_buttons(report, driver.buttons);
        apply(report);
        driver.reports.pop_front();
        if (is_change) {
            return;
        }
    }
}

// Function 0: a mouse of two buttons when there is one, its pointer centred and hidden.
[[gnu::noinline]] void reset_driver(MouseRegisters& registers) {
    if (!driver.present) {
        registers.ax = 0;
        return;
    }
    registers.ax = mouse_driver_present;
    registers.bx = 2;
    driver.hide_counter = -1;
    driver.x = (screen_columns / 2) * units_per_cell;
    driver.y = (screen_rows / 2) * units_per_cell;
}

// Function 1: one hide undone; the counter never goes above 0.
void show_pointer() {
    if (driver.hide_counter < 0) {
        ++driver.hide_counter;
    }
}

void hide_pointer() {
    --driver.hide_counter;
}

// Function 3: the buttons down and the pointer's place, once a change is taken in.
// Kept out of line: the show and hide calls that come around every screen
// write then pay for nothing but the counter.
[[gnu::noinline]] void read_status(MouseRegisters& registers) {
    take_in_one_change();
    registers.bx = driver.buttons;
    registers.cx = driver.x;
    registers.dx = driver.y;
}

// Function 4: moves the pointer to a cell's corner, kept on the screen.
void set_position(const MouseRegisters& registers) {
    driver.x = std::clamp(registers.cx, 0, max_x) & ~(units_per_cell - 1);
    driver.y = std::clamp(registers.dx, 0, max_y) & ~(units_per_cell - 1);
}

} // namespace

void mouse_interrupt(MouseRegisters& registers) {
    if (registers.ax == mouse_reset_and_detect) {
        reset_driver(registers);
        return;
    }
    if (!driver.present) {
        return;
    }
    switch (registers.ax) {
    case mouse_show_pointer:
        show_pointer();
        break;
    case mouse_hide_pointer:
        hide_pointer();
        break;
    case mouse_read_status:
        read_status(registers);
        break;
    case mouse_set_position:
        set_position(registers);
        break;
    default:
        break;
    }
}

void mouse_report(int column, int row, int button, bool pressed) {
    // No button named: the pointer only moved.
    const int bit = button & button_mask;
    if (driver.reports.size() >= queue_capacity) {
        apply(driver.reports.front());
        driver.reports.pop_front();
    }
    const int x = (std::clamp(column, 1, screen_columns) - 1) * units_per_cell;
    const int y = (std::clamp(row, 1, screen_rows) - 1) * units_per_cell;
    driver.reports.push_back({x, y, bit, bit != 0 && pressed});
}

void mouse_set_present(bool present) {
    driver.present = present;
}

bool mouse_present() {
    return driver.present;
}

bool mouse_pointer_visible() {
    return driver.present && driver.hide_counter == 0;
}

void mouse_reset() {
    driver = Driver{};
}
