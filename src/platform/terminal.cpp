#include "platform/terminal.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/signals.h"
#include "platform/terminal_backend.h"

namespace {

constexpr int escape_delay_ms = 25;

// Presses and releases apart and no click merging, so that a button can be
// held and two buttons can be down together.
constexpr mmask_t mouse_events = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED |
                                 BUTTON2_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED;

// Every mouse mode curses may have switched on (normal, button-motion, SGR).
constexpr const char* mouse_modes_off = "\033[?1006l\033[?1002l\033[?1000l";

struct Terminal {
    bool started = false;
    bool mouse = false;
    SCREEN* screen = nullptr;
    bool settings_saved = false;
    termios settings_before{};
    std::string emergency_reset;
};

Terminal terminal;

bool locale_is_utf8() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// tigetstr's answer is a string: neither absent (null) nor of another kind (-1).
bool capability_present(const char* value) {
    return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// A terminfo string without its padding delays ("$<5>"), which only curses'
// own output routine understands.
std::string terminfo_string(const char* name) {
    const char* value = tigetstr(name);
    if (!capability_present(value)) {
        return {};
    }
    std::string text;
    for (const char* at = value; *at != '\0'; ++at) {
        if (at[0] == '$' && at[1] == '<') {
            const char* end = std::strchr(at, '>');
            if (end != nullptr) {
                at = end;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

// Asks curses for presses and releases; false when the terminal has no mouse.
bool start_mouse() {
    if (!capability_present(tigetstr("kmous"))) {
        return false;
    }
    mouseinterval(0);
    return mousemask(mouse_events, nullptr) != 0;
}

// What a crash writes before it dies: no async-signal-safe code can ask
// terminfo, so the bytes are ready beforehand. The screen is cleared before
// the alternate screen is left, as the shutdown does, so that a terminal
// without one keeps no table under the prompt.
void prepare_emergency_reset(bool mouse) {
    terminal.emergency_reset = mouse ? mouse_modes_off : "";
    for (const char* name : {"sgr0", "cnorm", "rmkx", "clear", "rmcup"}) {
        terminal.emergency_reset += terminfo_string(name);
    }
    signals_set_emergency_reset(terminal.emergency_reset.data(),
                                static_cast<int>(terminal.emergency_reset.size()));
}

// Starts curses' colours where the terminal has them and picks the mode to use.
ColorMode start_colors() {
    const bool reverse = (termattrs() & A_REVERSE) != 0;
    if (!has_colors()) {
        return color_mode_for(false, 0, 0, reverse);
    }
    start_color();
    return color_mode_for(true, COLORS, COLOR_PAIRS, reverse);
}

// Raw keys, no echo, no waiting, the keypad on and the cursor hidden.
void set_input_modes() {
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    // Input is read by the program itself; curses must not peek at it to
    // cut screen updates short.
    typeahead(-1);
    curs_set(0);
}

// Whatever ran while the game was stopped may have put the terminal back to
// cooked mode, echo on, keypad and mouse reports off; curs_set only writes
// a change, hence the step through another visibility.
void reapply_modes() {
    reset_prog_mode();
    keypad(stdscr, TRUE);
    if (terminal.mouse) {
        mousemask(0, nullptr);
        mousemask(mouse_events, nullptr);
    }
    const int visibility = curs_set(1);
    curs_set(visibility == 1 ? 0 : visibility);
    curs_set(visibility);
}

// A terminal without an alternate screen would keep the last table under
// the shell's prompt.
void clear_for_shell() {
    bkgdset(' ' | A_NORMAL);
    attrset(A_NORMAL);
    erase();
    move(0, 0);
    refresh();
}

} // namespace

void terminal_resume() {
    if (terminal.started) {
        reapply_modes();
    }
}

bool terminal_usable(std::string& reason) {
    if (isatty(STDIN_FILENO) == 0) {
        reason = "standard input is not a terminal";
        return false;
    }
    if (isatty(STDOUT_FILENO) == 0) {
        reason = "standard output is not a terminal";
        return false;
    }
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == '\0') {
        reason = "TERM is not set";
        return false;
    }
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
        reason = std::string("the terminal type \"") + name + "\" is unknown or cannot be used";
        return false;
    }
    const bool addressable = capability_present(tigetstr("cup"));
    del_curterm(cur_term);
    if (!addressable) {
        reason = std::string("the terminal type \"") + name + "\" cannot move its cursor";
        return false;
    }
    return true;
}

bool terminal_start() {
    if (terminal.started) {
        return true;
    }
    signals_install();
    signals_save_terminal_settings();
    terminal.settings_saved = tcgetattr(STDIN_FILENO, &terminal.settings_before) == 0;
    std::setlocale(LC_ALL, "");
    const bool utf8 = locale_is_utf8();
    set_escdelay(escape_delay_ms);
    terminal.screen = newterm(nullptr, stdout, stdin);
    if (terminal.screen == nullptr) {
        return false;
    }
    set_term(terminal.screen);
    set_input_modes();
    const ColorMode mode = start_colors();
    const bool mouse = start_mouse();
    terminal.mouse = mouse;
    prepare_emergency_reset(mouse);
    terminal_output_start(utf8, mode);
    terminal_input_start();
    terminal.started = true;
    machine_start({terminal_now_ns, terminal_wait_until, terminal_poll_input, terminal_present,
                   terminal_screen_hidden});
    mouse_set_present(mouse);
    return true;
}

void terminal_stop() {
    if (!terminal.started) {
        return;
    }
    terminal.started = false;
    clear_for_shell();
    mousemask(0, nullptr);
    curs_set(1);
    endwin();
    delscreen(terminal.screen);
    terminal.screen = nullptr;
    if (terminal.settings_saved) {
        // Unread input was meant for the game, not for the shell.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminal.settings_before);
    }
    signals_set_emergency_reset("", 0);
}
