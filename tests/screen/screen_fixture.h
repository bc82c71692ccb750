// The devices machine (keyboard hook, mouse driver) with the game records at
// a plain start: a deck numbered by suit and rank, four named seats, empty
// scores. Keys come from a script, one step at a wait where nothing is
// queued; a step marked for a dialog waits until a dialog is open, so that
// pauses inside the code under test (a sound, a balloon) do not swallow it.
#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "devices/devices_fixture.h"
#include "devices/eukeybd.h"
#include "platform/keyboard.h"
#include "screen/eudialog.h"
#include "screen/eumess.h"
#include "support/fresh_table.h"
#include "support/question.h"

class ScreenTest : public DevicesTest {
  protected:
    struct Step {
        std::function<void()> action;
        bool needsdialog;
    };

    void SetUp() override {
        DevicesTest::SetUp();
        resetgamerecords();
        headless_on_wait([this] {
            if (watch) {
                watch();
            }
            runkeystep();
        });
    }

    void TearDown() override {
        DevicesTest::TearDown();
        resetgamerecords();
    }

    // A fresh table with the seats named, nobody's dealer name shown yet.
    static void resetgamerecords() {
        freshtable();
        static const char* names[4] = {"LEFTY", "TOPPER", "RIGHTY", "HUMAN"};
        for (int n = 0; n < 4; ++n) {
            std::strcpy(text(player[n].name), names[n]);
        }
        score[0] = score[1] = SCOREINFO{};
        cardturnedup = 0;
        std::memset(dealername, 0, sizeof dealername);
        sound_ok = 1;
    }

    static void givehumanhand(std::vector<int> cards) {
        player[3].totalcards = static_cast<signed char>(cards.size());
        for (size_t n = 0; n < cards.size(); ++n) {
            player[3].card[n] = static_cast<signed char>(cards[n]);
        }
    }

    static Step key(int code) {
        return {[code] { presskey(code); }, false};
    }
    static Step dialogkey(int code) {
        return {[code] { presskey(code); }, true};
    }
    static Step atdialog(std::function<void()> action) { return {std::move(action), true}; }
    static Step atwait(std::function<void()> action) { return {std::move(action), false}; }

    static std::vector<Step> dialogkeys(std::vector<int> codes) {
        std::vector<Step> steps;
        for (int code : codes) {
            steps.push_back(dialogkey(code));
        }
        return steps;
    }

    void keys(std::vector<Step> steps) {
        keysteps = std::deque<Step>(steps.begin(), steps.end());
        idlewaits = 0;
    }

    bool allkeysused() const { return keysteps.empty(); }

    static int attribute(int foreground, int background) { return background << 4 | foreground; }

    // Called at every wait before the next key step, to look at the screen.
    std::function<void()> watch;

  private:
    void runkeystep() {
        bool ready = keyboard_pending() == 0 && keybufferindex == 0 && !keysteps.empty() &&
                     (!keysteps.front().needsdialog || dialog.dialogactive == 1);
        if (ready) {
            Step step = std::move(keysteps.front());
            keysteps.pop_front();
            step.action();
            idlewaits = 0;
        } else if (++idlewaits > 5000) {
            throw std::runtime_error("the program kept waiting with no key to come");
        }
    }

    std::deque<Step> keysteps;
    int idlewaits = 0;
};
