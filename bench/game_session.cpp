/*
 * Drives a real game from its launch to the first question and out again. Each step waits for a
 * text, lets the output fall quiet and marks the place before typing, so the next search cannot
 * match a screen read earlier.
 */
#include "game_session.h"

#include <stdexcept>

// The folder is declared before the child, so it exists when the child starts in it and outlives
// it.
GameSession::GameSession(const std::string& binary, unsigned seed)
    : folder(10, "TESTER"),
      child(folder.path(), exec_binary(binary, {"/nosound", "--seed", std::to_string(seed)})) {}

void GameSession::expect(const std::string& text, milliseconds limit) {
    if (!child.wait_for_text(text, limit)) {
        throw std::runtime_error("the game never showed \"" + text + "\"");
    }
}

void GameSession::reach_first_question() {
    expect(about_text);
    child.read_until_quiet(milliseconds(100), milliseconds(2000));
    child.mark();
    child.type(enter_key);
    expect(name_entry_text);
    child.read_until_quiet(milliseconds(100), milliseconds(2000));
    child.mark();
    child.type(enter_key);
    expect(bid_text);
    child.read_until_quiet(milliseconds(200), milliseconds(2000));
    child.mark();
}

void GameSession::quit() {
    child.type(escape_key);
    if (!child.wait_exit(milliseconds(5000))) {
        throw std::runtime_error("the game did not end on Esc");
    }
}
