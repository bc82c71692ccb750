#include "support/game_player.h"

#include <stdexcept>

#include "cards/euchre.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "overlay/overlay.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "support/headless_fixture.h"
#include "support/question.h"
#include "table/asking.h"

namespace {

// A dialog that keeps waiting this long after its answer was typed did not
// take the answer.
constexpr int patience = 2000;

} // namespace

GamePlayer::GamePlayer(unsigned seed, int games, bool withmouse)
    : random(seed), gamesleft(games), usemouse(withmouse) {}

void GamePlayer::onwait() {
    typeahead();
    Asking asking = whatasks();
    ASKER identity = whoasks(asking);
    if (!(identity == answered)) {
        answered = ASKER{};
    }
    if (asking == Asking::nothing || keyswaiting()) {
        return;
    }
    if (identity == answered) {
        if (++waitssinceanswer > patience) {
            throw std::runtime_error(std::string("no answer was taken by: ") +
                                     (identity.lineone != nullptr ? identity.lineone : "?"));
        }
        return;
    }
    answered = identity;
    waitssinceanswer = 0;
    switch (asking) {
    case Asking::about:
        closeabout();
        break;
    case Asking::name:
        entername();
        break;
    default:
        answerdialog();
        break;
    }
}

GamePlayer::Asking GamePlayer::whatasks() const {
    if (dialog.dialogactive == 1) {
        return Asking::dialogbox;
    }
    if (boxshown()) {
        return Asking::about;
    }
    return nameentryshown() ? Asking::name : Asking::nothing;
}

// The callers' texts live in their own buffers, so the pointers tell one
// question from the next.
GamePlayer::ASKER GamePlayer::whoasks(Asking asking) const {
    if (asking != Asking::dialogbox) {
        return {asking, -1, -1, nullptr, nullptr};
    }
    return {asking, dialog.boxtype, dialog.numbuttons, dialog.text_line_one, dialog.text_line_two};
}

bool GamePlayer::keyswaiting() const {
    return !typing.empty() || keyboard_pending() != 0 || keybufferindex != 0;
}

// A player types no faster than the keyboard's type-ahead holds keys.
void GamePlayer::typeahead() {
    while (!typing.empty() && keyboard_pending() < roomfortyping) {
        presskey(typing.front());
        typing.pop_front();
    }
}

void GamePlayer::closeabout() {
    ++counts.aboutscreens;
    const int keys[4] = {enterkey, spacekey, 'c', 'C'};
    typecode(keys[below(4)]);
}

// Letters in either case, now and then a key the entry ignores or a
// Backspace; always at least one letter stays.
void GamePlayer::entername() {
    ++counts.names;
    if (config.lastplayername[0] != 0 && chance(30)) {
        typecode(enterkey);
        return;
    }
    int letters = 1 + below(12);
    for (int n = 0; n < letters; ++n) {
        char letter = static_cast<char>('A' + below(26));
        typecode(chance(50) ? letter : letter - 'A' + 'a');
        if (chance(10)) {
            typecode(chance(50) ? '7' : ' ');
        }
    }
    if (letters > 1 && chance(30)) {
        typecode(backspacekey);
    }
    typecode(enterkey);
}

void GamePlayer::answerdialog() {
    if (openquestion() == QUESTION::cardchoice) {
        answercardchoice();
    } else {
        answerquestion();
    }
}

void GamePlayer::answerquestion() {
    switch (openquestion()) {
    case QUESTION::playagain: {
        bool again = --gamesleft > 0;
        if (again) {
            ++counts.playagainyes;
        } else {
            ++counts.playagainno;
        }
        pressbutton(again ? 0 : 1);
        break;
    }
    case QUESTION::mustfollow:
        ++counts.refusals;
        pressbutton(0);
        break;
    case QUESTION::laydown:
        ++counts.laydowns;
        pressbutton(0);
        break;
    case QUESTION::orderup: {
        int choice = choosebutton({60, 30, 10});
        int* counters[3] = {&counts.roundonepasses, &counts.roundoneorders, &counts.roundonealone};
        ++*counters[choice];
        pressbutton(choice);
        break;
    }
    case QUESTION::maketrump: {
        int choice = choosebutton({45, 40, 15});
        int* counters[3] = {&counts.roundtwopasses, &counts.roundtwomakes, &counts.roundtwoalone};
        ++*counters[choice];
        pressbutton(choice);
        break;
    }
    case QUESTION::stuckdealer: {
        ++counts.stuckquestions;
        int choice = choosebutton({80, 20});
        ++*(choice == 0 ? &counts.roundtwomakes : &counts.roundtwoalone);
        pressbutton(choice);
        break;
    }
    case QUESTION::choosesuit: {
        // Under /notrump a NO TRUMP button stands before the cancel.
        int choice = dialog.numbuttons == 5 ? choosebutton({20, 20, 20, 30, 10})
                                            : choosebutton({30, 30, 30, 10});
        if (choice == dialog.numbuttons - 1) {
            ++counts.cancels;
        } else if (choice == 3) {
            ++counts.notrumps;
        }
        pressbutton(choice);
        break;
    }
    default: {
        const char* one = dialog.text_line_one;
        throw std::runtime_error(std::string("a question the player does not know: ") +
                                 (one != nullptr ? one : ""));
    }
    }
}

// Following, the player mostly plays a card of the led suit when it has
// one, and now and then tries any card to see the refusal.
void GamePlayer::answercardchoice() {
    ++counts.cardschosen;
    int count = dialog.numbuttons;
    int slot = below(count);
    if (asked().asking == ASKING::play && gamedata.cardpile.index > 0) {
        signed char ledsuit = card[gamedata.cardpile.card[0]].suit;
        std::vector<int> following;
        for (int n = 0; n < player[3].totalcards; ++n) {
            if (card[player[3].card[n]].suit == ledsuit) {
                following.push_back(n);
            }
        }
        if (!following.empty() && chance(85)) {
            slot = following[below(static_cast<int>(following.size()))];
        } else if (!following.empty() && card[player[3].card[slot]].suit != ledsuit) {
            ++counts.renegetries;
        }
    }
    pressbutton(slot);
}

int GamePlayer::choosebutton(const std::vector<int>& weights) {
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return pick(random);
}

// A hot letter in either case, steps to the right (Tab or arrow) or to the
// left round the end, or a click; then Enter or Space.
void GamePlayer::pressbutton(int button) {
    int count = dialog.numbuttons;
    int way = below(usemouse && mouseinstalled == 1 ? 5 : 4);
    int hotkey = dialog.hotkey[button];
    if (way == 0 && hotkey != -1) {
        typecode(chance(50) ? hotkey : (hotkey ^ 0x20));
        return;
    }
    if (way == 4) {
        clickrectangle(button);
        return;
    }
    if (way == 3) {
        for (int n = 0; n < (count - button) % count; ++n) {
            typecode(leftkey);
        }
    } else {
        for (int n = 0; n < button; ++n) {
            typecode(chance(50) ? tabkey : rightkey);
        }
    }
    typecode(chance(50) ? enterkey : spacekey);
}

// A cell inside the rectangle that no earlier rectangle shares.
void GamePlayer::clickrectangle(int n) {
    ++counts.clicks;
    const std::int16_t* location = dialog.buttonlocation[n];
    int left = dialog.boxtype == 1 ? location[0] + 1 : location[0];
    int column = left + below(location[2] - left + 1);
    int row = location[1] + below(location[3] - location[1] + 1);
    mouse_report(column, row, mouse_left, true);
    mouse_report(column, row, mouse_left, false);
}

void GamePlayer::typecode(int code) {
    typing.push_back(code);
    typeahead();
}

bool GamePlayer::chance(int percent) {
    return below(100) < percent;
}

int GamePlayer::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}
