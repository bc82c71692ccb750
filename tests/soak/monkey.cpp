#include "soak/monkey.h"

#include "cards/euchre.h"
#include "devices/eukeybd.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "support/question.h"

namespace {

constexpr unsigned char answers[] = {13,  13,  13,  ' ', ' ', 'a', 'o', 'i', 'g', 'm', 'h', 'd',
                                     'c', 's', 'y', 'n', 'C', 'A', 9,   'x', '7', 8,   3,   '%'};
// The about screen, the last trick and the statistics.
constexpr unsigned char lookback[] = {scan_f10, scan_f1 + 1, scan_f1 + 2};
constexpr unsigned char moves[] = {scan_left, scan_right, scan_up, scan_down, scan_home, scan_del};

// The checker sees the game only when it waits; at speed 10 the paced pauses
// vanish and whole tricks would pass unseen. So the monkey presses plus only
// well below 9 (one key waits at a time) and never clicks the plus sign,
// whose clicks can queue up.
bool mayspeedup() {
    return config.speed <= 7;
}

} // namespace

Monkey::Monkey(unsigned seed, int gamecount) : random(seed), games(gamecount) {}

int Monkey::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

void Monkey::onwait(int gamesplayed) {
    letgo();
    if (keyboard_pending() > 0) {
        return;
    }
    // With a boss or about screen open over the question, keep playing at
    // random until it is gone.
    if (openquestion() == QUESTION::playagain && interruptactive == 0) {
        if (playingon) {
            keyboard_type('y');
            return;
        }
        if (gamesplayed >= games) {
            keyboard_type('n');
            return;
        }
    }
    if (below(4) != 0) {
        return;
    }
    if (below(8) == 0) {
        click();
    } else {
        press();
    }
}

void Monkey::letgo() {
    if (heldbuttons == 0 || below(3) != 0) {
        return;
    }
    for (int button : {mouse_left, mouse_right}) {
        if (heldbuttons & button) {
            mouse_report(heldcolumn, heldrow, button, false);
        }
    }
    heldbuttons = 0;
}

void Monkey::press() {
    const int kind = below(100);
    if (kind < 80) {
        const unsigned char key = answers[below(sizeof answers)];
        keyboard_type(playingon && key == 'n' ? 'y' : key);
    } else if (kind < 92) {
        keyboard_type_extended(moves[below(sizeof moves)]);
    } else if (kind < 94) {
        keyboard_type(mayspeedup() ? '+' : '-');
    } else if (kind < 96) {
        keyboard_type('-');
    } else if (kind < 97) {
        // The statistics read the whole history, which a run that plays on
        // makes longer with every game: only the about screen, then.
        keyboard_type_extended(lookback[playingon ? 0 : below(sizeof lookback)]);
    } else {
        keyboard_type(' ', below(2) == 0 ? shift_alt : shift_ctrl);
    }
}

// Mostly the bottom rows, where the buttons and cards are; now and then the
// top line (but never its quit button) and both buttons at once.
void Monkey::click() {
    int column = 1 + below(screen_columns);
    const int row = below(3) == 0 ? 1 + below(screen_rows) : 17 + below(9);
    if (row == 1 && column >= 36 && column <= 47) {
        column += 12;
    }
    if (row == 1 && column == 25) {
        column = 14;
    }
    const int buttons =
        below(10) == 0 ? (mouse_left | mouse_right) : (below(5) == 0 ? mouse_right : mouse_left);
    for (int button : {mouse_left, mouse_right}) {
        if (buttons & button) {
            mouse_report(column, row, button, true);
        }
    }
    heldbuttons = buttons;
    heldcolumn = column;
    heldrow = row;
}
