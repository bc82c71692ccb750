// The key queue and its timer hook. The main flow never reads the console:
// the hook moves one key per tick into keybuffer, ends the run on Esc, and
// runs the hot keys and the mouse hot function on the outermost tick only.
#include "devices/eukeybd.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "cards/euchre.h"
#include "platform/keyboard.h"
#include "platform/signals.h"

int keybuffer[100];
signed char keybufferindex = 0;

interrupt_handler timerservice = nullptr;
interrupt_handler printscreen = nullptr;
interrupt_handler controlc = nullptr;
interrupt_handler controlbreak = nullptr;
signed char interruptset = 0;
signed char interruptactive = 0;
signed char escapequeued = 0;

namespace {

constexpr int queuecapacity = keyqueuecapacity;

struct HOTKEY {
    int key;
    hotaction action;
};
// Room for every hot key the game has, with a spare.
HOTKEY hotkeys[10] = {};
hotaction mousehot = nullptr;

// The action registered for a key, or null.
hotaction hotkeyaction(int key) {
    for (const HOTKEY& entry : hotkeys) {
        if (entry.action != nullptr && entry.key == key) {
            return entry.action;
        }
    }
    return nullptr;
}

// Whether the main flow is in a console or driver call, or in DOS, where the hook must not act.
bool hookheldoff() {
    return inbios != 0 || (indos != nullptr && *indos != 0);
}

// Reads a key, an extended one as its scan code times 256.
int readconsolekey() {
    int key = dos_read_key();
    if (key == 0) {
        key = dos_read_key() * 256;
    }
    return key;
}

// Space with Alt or Ctrl held becomes a key of its own.
int withshiftstate(int key) {
    if (key != spacekey) {
        return key;
    }
    int shiftkeystatus = bios_shift_state();
    if (shiftkeystatus & shift_alt) {
        key = altspacekey;
    }
    if (shiftkeystatus & shift_ctrl) {
        key = ctrlspacekey;
    }
    return key;
}

// Moves a waiting key into the queue; Esc quits unless a screen takes it,
// and always when it stands for a termination signal.
void movekeyfromconsole() {
    if (!dos_input_status()) {
        return;
    }
    int key = readconsolekey();
    if (key == esckey && (escapequeued == 0 || signals_termination_requested())) {
        goodbye();
    }
    appendkey(withshiftstate(key));
}

// Runs the hot keys and the mouse's hot function, nested ticks kept out.
void runhotfunctions() {
    interruptactive = 1;
    checkhotkeys();
    if (mousehot != nullptr) {
        mousehot();
    }
    interruptactive = 0;
}

} // namespace

void enablekeybuffering() {
    if (interruptset == 1) {
        return;
    }
    timerservice = getvect(timer_vector);
    setvect(timer_vector, bufferkey);
    printscreen = getvect(printscreen_vector);
    setvect(printscreen_vector, dummyprintscreen);
    controlc = getvect(ctrlc_vector);
    setvect(ctrlc_vector, dummycontrolbreak);
    controlbreak = getvect(ctrlbreak_vector);
    setvect(ctrlbreak_vector, dummycontrolbreak);
    interruptset = 1;
}

void disablekeybuffering() {
    if (interruptset != 1) {
        return;
    }
    setvect(timer_vector, timerservice);
    setvect(printscreen_vector, printscreen);
    setvect(ctrlc_vector, controlc);
    setvect(ctrlbreak_vector, controlbreak);
    interruptset = 0;
}

void bufferkey() {
    timerservice();
    if (hookheldoff()) {
        return;
    }
    movekeyfromconsole();
    if (interruptactive == 0) {
        runhotfunctions();
    }
}

void dummyprintscreen() {}

void dummycontrolbreak() {}

int getkey(int function) {
    if (function == 0) {
        while (keybufferindex == 0) {
            machine_idle();
        }
        return removekey();
    }
    if (keybufferindex == 0) {
        machine_idle();
    }
    return keybufferindex == 0 ? 0 : keybuffer[1];
}

int removekey() {
    if (keybufferindex <= 0) {
        return 0;
    }
    inbios++;
    for (std::size_t n = 0; n + 1 < std::size(keybuffer); n++) {
        std::swap(keybuffer[n], keybuffer[n + 1]);
    }
    keybufferindex--;
    inbios--;
    return keybuffer[0];
}

// Esc is the one key that is never cleared away: it is put back, and the
// next tick quits.
void clear_keyboard() {
    inbios++;
    bool escape = false;
    while (dos_input_status()) {
        escape = readconsolekey() == esckey || escape;
    }
    keybufferindex = 0;
    if (escape) {
        keyboard_type_escape_first();
    }
    inbios--;
}

void appendkey(int key) {
    if (keybufferindex < queuecapacity) {
        keybufferindex++;
        keybuffer[keybufferindex] = key;
    }
}

void sethotkey(int key, hotaction action) {
    for (HOTKEY& entry : hotkeys) {
        if (entry.key == key || entry.action == nullptr) {
            entry = {key, action};
            return;
        }
    }
}

void setmousehotfunction(hotaction function) {
    mousehot = function;
}

// Each action empties the queue, so the scan normally ends with it; keys that
// nested ticks queued while the action ran are scanned from the next slot on.
void checkhotkeys() {
    for (int n = 1; n <= keybufferindex; n++) {
        hotaction action = hotkeyaction(keybuffer[n]);
        if (action != nullptr) {
            clear_keyboard();
            action();
        }
    }
}

void goodbye() {
    throw JUMPVALUE{1};
}
