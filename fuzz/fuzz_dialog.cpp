// The dialog driven by arbitrary keys and mouse reports, hot keys included:
// it must always come back with an answer inside the dialog, and never hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cards/euchre.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euscreen.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "rules/eumain.h"
#include "screen/eudialog.h"
#include "support/power_on.h"

namespace {

// Bytes a player can send, Esc left out: it ends the program by design.
constexpr unsigned char plainkeys[] = {9,   13,  32,  8,   '+', '-', 'a', 'A', 'o', 'O', 'g', 'G',
                                       'p', 'c', 'C', 'h', 'd', 's', 'y', 'n', '1', '%', 3,   0x7F};
constexpr unsigned char scans[] = {scan_left, scan_right, scan_up, scan_down, scan_f10, scan_home};
constexpr const char* captions[] = {"P<a>ss",   "<O>rder It Up", "<G>o Alone",
                                    "C<A>NCEL", " <Y>ES ",       "<C>ontinue"};
constexpr std::int16_t hotkeys[] = {'a', 'o', 'g', 'a', 'Y', 'c'};

struct Script {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    long idle_waits = 0;
};
Script* script = nullptr;

void type_plain_or_extended(std::uint8_t byte) {
    if (byte < 0x60) {
        keyboard_type(plainkeys[byte % sizeof plainkeys]);
    } else if (byte < 0x70) {
        keyboard_type(' ', byte & 1 ? shift_alt : shift_ctrl);
    } else {
        keyboard_type_extended(scans[byte % sizeof scans]);
    }
}

void report_mouse(std::uint8_t byte) {
    if (script->at + 2 > script->size) {
        return;
    }
    int column = 1 + script->data[script->at++] % screen_columns;
    int row = 1 + script->data[script->at++] % screen_rows;
    int button = byte & 0x20 ? mouse_right : (byte & 0x10 ? mouse_middle : mouse_left);
    mouse_report(column, row, button, (byte & 0x40) != 0);
}

// When the script runs out, Enter answers the dialog and closes the about
// screen, Ctrl+Space leaves a boss screen, and a release frees the mouse.
void finish() {
    if (++script->idle_waits > 20000) {
        std::abort();
    }
    mouse_report(1, 25, mouse_left, false);
    mouse_report(1, 25, mouse_right, false);
    keyboard_type(script->idle_waits % 2 ? 13 : ' ', script->idle_waits % 2 ? 0 : shift_ctrl);
}

void play_next() {
    if (script->at >= script->size) {
        finish();
        return;
    }
    std::uint8_t byte = script->data[script->at++];
    if (byte & 0x80) {
        report_mouse(byte);
    } else {
        type_plain_or_extended(byte);
    }
}

void enter_scratch_directory() {
    static bool entered = false;
    if (!entered) {
        auto dir = std::filesystem::temp_directory_path() /
                   ("euchre-fuzz-dialog-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        entered = true;
    }
}

void power_on() {
    power_on_headless();
    headless_on_wait(play_next);
    readconfiguration();
    config.speed = 10;
    getindosflag();
    enablekeybuffering();
    initializescreen();
    ismouseinstalled();
    mouseon();
}

void fill_dialog(std::uint8_t shape) {
    dialog.text_line_one = " Fuzz, It's Your turn";
    dialog.text_line_two = "Choose One";
    dialog.numbuttons = static_cast<signed char>(1 + shape % 6);
    for (int n = 0; n < dialog.numbuttons; ++n) {
        dialog.buttontext[n] = captions[n];
        dialog.hotkey[n] = (shape & 0x40) ? hotkeys[n] : -1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    enter_scratch_directory();
    Script run{data, size, 1};
    script = &run;
    power_on();
    fill_dialog(data[0]);
    signed char boxtype = (data[0] & 0x80) ? 1 : 0;
    try {
        opendialogbox(boxtype);
        if (dialog.currentbutton < 0 || dialog.currentbutton >= dialog.numbuttons) {
            std::abort();
        }
    } catch (const JUMPVALUE&) {
        // A click on "ESC - QUIT" ends the program: a fine answer too.
    }
    disablekeybuffering();
    headless_stop();
    script = nullptr;
    return 0;
}
