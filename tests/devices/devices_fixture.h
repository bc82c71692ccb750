// A headless machine with the keyboard hook installed and a mouse driver
// detected, the device globals back at their start values, and a script
// that acts once per wait of the program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cards/euchre.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "rules/eumain.h"
#include "screen/eudialog.h"
#include "screen/eumlib.h"
#include "support/headless_fixture.h"

class DevicesTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        loadtablecolours();
        indos = dos_busy_flag();
        enablekeybuffering();
        ismouseinstalled();
        mouseon();
        headless_on_wait([this] { runscriptstep(); });
    }

    void TearDown() override {
        headless_on_wait(nullptr);
        HeadlessTest::TearDown();
    }

    // The colours the game loads at every start, and the default speed.
    static void loadtablecolours() { config = CONFIGDATA{3, 0, 1, 7, 0, 3, 5, 7, {}}; }

    // A step runs at a wait of the program and returns true when done; one
    // that returns false is tried again at the next wait. A program still
    // waiting long after the script ended would hang the test: it fails.
    using Step = std::function<bool()>;

    void script(std::vector<Step> steps) {
        pending = std::deque<Step>(steps.begin(), steps.end());
        waitsafterscript = 0;
    }

    static Step act(std::function<void()> action) {
        return [action] {
            action();
            return true;
        };
    }

    static Step when(std::function<bool()> condition, std::function<void()> action) {
        return [condition, action] {
            if (!condition()) {
                return false;
            }
            action();
            return true;
        };
    }

    // Lets the program run for count waits before the next step.
    static Step idles(int count) {
        auto left = std::make_shared<int>(count);
        return [left] { return --*left <= 0; };
    }

    static bool aboutopen() { return overlayopen(OVERLAY::about); }

    static bool bossshown() { return console_text(1, 1, 5) == "C:\\> "; }

    static void click(int column, int row, int button) {
        mouse_report(column, row, button, true);
        mouse_report(column, row, button, false);
    }

    static void runticks(int count) {
        for (int n = 0; n < count; n++) {
            machine_idle();
        }
    }

    struct Snapshot {
        std::vector<ConsoleCell> cells;
        bool operator==(const Snapshot& other) const {
            return std::equal(cells.begin(), cells.end(), other.cells.begin(), other.cells.end(),
                              [](const ConsoleCell& a, const ConsoleCell& b) {
                                  return a.character == b.character && a.attribute == b.attribute;
                              });
        }
    };

    static Snapshot snapshot() {
        Snapshot shot;
        for (int y = 1; y <= screen_rows; y++) {
            for (int x = 1; x <= screen_columns; x++) {
                shot.cells.push_back(console_cell(x, y));
            }
        }
        return shot;
    }

    static void putback(const Snapshot& shot) {
        std::vector<unsigned char> cells;
        for (const ConsoleCell& cell : shot.cells) {
            cells.push_back(cell.character);
            cells.push_back(cell.attribute);
        }
        puttext(1, 1, screen_columns, screen_rows, cells.data());
    }

    // Every cell different from its neighbours, in every attribute.
    static void fillscreenwithpattern() {
        for (int y = 1; y <= screen_rows; y++) {
            for (int x = 1; x <= screen_columns; x++) {
                textcolor((x + y) % 16);
                textbackground((x * 3 + y) % 8);
                gotoxy(x, y);
                char glyph[2] = {static_cast<char>('!' + (x * 7 + y) % 90), 0};
                cputs(glyph);
            }
        }
    }

  private:
    void runscriptstep() {
        if (!pending.empty()) {
            if (pending.front()()) {
                pending.pop_front();
            }
        } else if (++waitsafterscript > 5000) {
            throw std::runtime_error("the program kept waiting after the script ended");
        }
    }

    std::deque<Step> pending;
    int waitsafterscript = 0;
};
