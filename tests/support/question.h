// What the program asks the human, as the game reports the question it is
// asking (never the words on the screen), and the ways the tests answer it:
// typing keys as a player would, or taking a button at once. The rule
// tests, the whole-game player, the soak's monkey and the bench all tell
// the questions apart through here.
#pragma once

#include <string>
#include <vector>

enum class QUESTION {
    none,        // no dialog is open
    cardchoice,  // a card of the human's hand
    playagain,   // the end of the game
    mustfollow,  // the refusal of a card that does not follow suit
    laydown,     // the unbeatable hand's offer to score all five tricks
    orderup,     // round one: pass, order (or pick) it up, go alone
    maketrump,   // round two: pass, make trump, go alone
    stuckdealer, // round two, the dealer stuck: make trump or go alone
    choosesuit,  // the suit to make, or cancel
    unknown,
};

QUESTION openquestion();

// The open dialog as the human sees it: its two lines and, for a question,
// its buttons and their hot keys.
struct SEENDIALOG {
    std::string lineone;
    std::string linetwo;
    std::vector<std::string> buttons;
    std::vector<int> hotkeys;
};

SEENDIALOG seendialog();

bool nameentryshown();

// Types a key code as the program reads it: a character, or scan code x 256.
void presskey(int code);

// Chooses button n of the open dialog without a key, as if Enter took it.
void takebutton(int button);
