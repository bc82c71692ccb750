// A player for whole headless games whose every choice follows from the
// game's own state, so that a game resumed or rewound is answered as the
// uncut one was, and the screens at its questions, in the order asked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "history/historystate.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "screen/eudialog.h"
#include "support/game_player.h"
#include "support/question.h"
#include "table/answers.h"
#include "table/asking.h"
#include "table/table.h"

using SCREEN = std::vector<unsigned>;
// A question's place in the game: hands over, answers of the hand so far.
using PLACE = std::pair<int, std::size_t>;

inline SCREEN screennow() {
    SCREEN cells;
    for (int y = 1; y <= screen_rows; ++y) {
        for (int x = 1; x <= screen_columns; ++x) {
            ConsoleCell cell = console_cell(x, y);
            cells.push_back(static_cast<unsigned>(cell.character) << 8 | cell.attribute);
        }
    }
    return cells;
}

// The cells where two screens differ, as "x,y: got 'c' wanted 'c'".
inline std::string differences(const SCREEN& got, const SCREEN& wanted) {
    std::string found;
    for (std::size_t n = 0; n < got.size() && n < wanted.size(); ++n) {
        if (got[n] != wanted[n]) {
            found += std::to_string(n % screen_columns + 1) + "," +
                     std::to_string(n / screen_columns + 1) + ": got '" +
                     static_cast<char>(got[n] >> 8) + "' " + std::to_string(got[n] & 0xFF) +
                     " wanted '" + static_cast<char>(wanted[n] >> 8) + "' " +
                     std::to_string(wanted[n] & 0xFF) + "\n";
        }
    }
    return found;
}

inline PLACE placenow() {
    return {historystate.game.handcount, historystate.hand.answers.size()};
}

// Answers every dialog from the game's own state (its generator, the hand
// and the answers of the hand so far), so that a resumed game is answered
// as the uncut one was; the about screen and the name entry are left to the
// game player. The screen at each question is kept by its place.
class StatePlayer {
  public:
    // Asked at every wait; true ends the run there with Esc.
    std::function<bool()> cutwhen = [] { return false; };
    // Asked at every question; true presses 'u' there instead of answering.
    std::function<bool()> undowhen = [] { return false; };
    std::map<PLACE, SCREEN> screens;
    std::vector<PLACE> places;
    // Every question's screen, in the order asked, undone ones too.
    std::vector<SCREEN> seen;
    bool cut = false;

    void onwait() {
        if (cut) {
            return;
        }
        if (cutwhen()) {
            cut = true;
            keyboard_type(27);
            return;
        }
        if (dialog.dialogactive != 1) {
            entry.onwait();
            return;
        }
        if (answered && placenow() == last) {
            return;
        }
        if (keyboard_pending() != 0 || keybufferindex > 0) {
            return;
        }
        if (undowhen()) {
            keyboard_type('u');
            answered = false;
            return;
        }
        answered = true;
        last = placenow();
        places.push_back(last);
        screens.emplace(last, screennow());
        seen.push_back(screennow());
        click(choose());
    }

  private:
    // As a click on the button or the card does.
    static void click(int n) {
        dialog.previousbutton = dialog.currentbutton;
        dialog.currentbutton = static_cast<signed char>(n);
        displaycurrentchoice();
        takebutton(n);
    }

    int choose() const {
        std::uint64_t mix = (random_state() ^ (historystate.hand.answers.size() * 0x9E3779B9u)) *
                            0xBF58476D1CE4E5B9u;
        unsigned pick = static_cast<unsigned>(mix >> 40);
        switch (openquestion()) {
        case QUESTION::playagain:
            return 1;
        case QUESTION::orderup:
            return pick % 4 == 0 ? 1 + static_cast<int>(pick / 4 % 2) : 0;
        case QUESTION::maketrump:
            return pick % 3 == 0 ? 1 : 0;
        case QUESTION::choosesuit:
            return static_cast<int>(pick % 3);
        case QUESTION::cardchoice: {
            std::vector<signed char> legal = legalanswers(tablenow(), asked());
            signed char chosen = legal[pick % legal.size()];
            const PLAYERDATA& hand = player[human];
            return static_cast<int>(std::find(hand.card, hand.card + hand.totalcards, chosen) -
                                    hand.card);
        }
        default:
            return static_cast<int>(pick % static_cast<unsigned>(dialog.numbuttons));
        }
    }

    GamePlayer entry{5, 1, false};
    bool answered = false;
    PLACE last;
};
