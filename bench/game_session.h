// The real game binary in a pseudo-terminal, in a folder of its own whose
// EUCHRE.CFG sets speed 10 and offers a name, with a fixed deal.
#pragma once

#include <string>

#include "pty_child.h"
#include "work_folder.h"

// Texts that arrive unbroken in the terminal output of the screens met on
// the way into a game (a highlighted letter splits the others).
inline const std::string about_text = "ONTINUE";
inline const std::string name_entry_text = "Enter Your First Name";
inline const std::string bid_text = "Choose One";
inline const std::string game_over_text = "Play Again?";

inline const std::string enter_key = "\r";
inline const std::string escape_key = "\033";

class GameSession {
  public:
    GameSession(const std::string& binary, unsigned seed);

    PtyChild& terminal() { return child; }
    // Fails unless the text shows within the limit.
    void expect(const std::string& text, milliseconds limit = milliseconds(5000));
    // Past the about screen and the name entry to the first question of
    // the deal; returns once the screen has settled.
    void reach_first_question();
    // Esc, and the end of the process.
    void quit();

  private:
    WorkFolder folder;
    PtyChild child;
};
