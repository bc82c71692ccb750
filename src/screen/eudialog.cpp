#include "screen/eudialog.h"

#include <algorithm>
#include <cstring>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/euspeed.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

DIALOG dialog;

namespace {

constexpr int hintkey = '?';
HINTFUNCTION pendinghint = nullptr;
HINTFUNCTION currenthint = nullptr;

constexpr int undokey = 'U';
int pendingundo = undonothing;
int currentundo = undonothing;

constexpr signed char downarrow = 0x19;

DIALOGSOURCE source;

std::int16_t BOX_X1;
std::int16_t BOX_Y1;
std::int16_t BOX_X2;
std::int16_t BOX_Y2;

// The length of the longer of the dialog's two lines.
int largesttextsize() {
    return static_cast<int>(
        std::max(std::strlen(dialog.text_line_one), std::strlen(dialog.text_line_two)));
}

// The room a button needs in the row: its longest caption and a margin.
// A later caption only widens the buttons when it is more than two
// characters longer than the caption that set the width.
int largestbuttonsize() {
    int largest = 0;
    for (int n = 0; n < dialog.numbuttons; ++n) {
        int tempsize = static_cast<int>(std::strlen(dialog.buttontext[n])) + 3;
        if (tempsize > largest) {
            largest = tempsize + 2;
        }
    }
    return largest;
}

// The box's width: its text, or a question's row of buttons when wider, and a
// column each side.
int dialogboxsize(signed char boxtype) {
    int boxsize = largesttextsize();
    if (boxtype == questiondialog) {
        boxsize = std::max(largestbuttonsize() * dialog.numbuttons, boxsize);
    }
    return boxsize + 2;
}

// Centres the two lines of text in the box, in the window's colours.
void drawdialogtext(int boxsize) {
    signed char fcolor = config.forecolor;
    config.forecolor = config.windforecolor;
    color_(-1, config.windbackcolor, -1);
    const char* lines[2] = {dialog.text_line_one, dialog.text_line_two};
    for (int n = 0; n < 2; ++n) {
        int length = static_cast<int>(std::strlen(lines[n]));
        print(BOX_X1 + (boxsize - length) / 2, 22 + n, "%s", lines[n]);
    }
    config.forecolor = fcolor;
    color_(-1, config.backcolor, -1);
}

void setbuttonlocation(int n, int x1, int y1, int x2, int y2) {
    std::int16_t* location = dialog.buttonlocation[n];
    location[0] = static_cast<std::int16_t>(x1);
    location[1] = static_cast<std::int16_t>(y1);
    location[2] = static_cast<std::int16_t>(x2);
    location[3] = static_cast<std::int16_t>(y2);
}

// Spreads the buttons along the box's bottom row and draws them plain.
void placebuttons() {
    int width = BOX_X2 - BOX_X1;
    int buttonwidth = width / dialog.numbuttons - 2;
    int margin = (width - buttonwidth * dialog.numbuttons) / dialog.numbuttons;
    for (int n = 0; n < dialog.numbuttons; ++n) {
        int x1 = BOX_X1 + margin + n * (buttonwidth + 1);
        int x2 = n == dialog.numbuttons - 1 ? BOX_X2 - 1 : x1 + buttonwidth;
        setbuttonlocation(n, x1, 24, x2, 24);
        displaybutton(static_cast<signed char>(n), plain);
    }
}

// The visible strip of each overlapped card above the box, with the arrow
// row; the top card is clickable over its whole width.
void placecards() {
    for (int n = 0; n < dialog.numbuttons; ++n) {
        int right = n == dialog.numbuttons - 1 ? 37 + 4 * n : 31 + 4 * n;
        setbuttonlocation(n, handspot(human, n).x, 17, right, 20);
    }
}

// A click ends the wait as soon as the mouse reports it; a key waiting
// beside a click is left alone so that it cannot move the clicked answer.
int waitforkeyorclick() {
    while (getkey(1) == 0 && dialog.selectionmade == 0) {
    }
    return dialog.selectionmade != 0 ? 0 : getkey(0);
}

// Steps the choice on Tab and the arrows; gives Space as Enter, other keys as they came.
int movechoice(int key) {
    int last = dialog.numbuttons - 1;
    if (key == tabkey || key == rightkey) {
        dialog.currentbutton =
            static_cast<signed char>(dialog.currentbutton >= last ? 0 : dialog.currentbutton + 1);
    } else if (key == leftkey) {
        dialog.currentbutton =
            static_cast<signed char>(dialog.currentbutton <= 0 ? last : dialog.currentbutton - 1);
    } else if (key == spacekey) {
        key = enterkey;
    }
    return key;
}

int foldcase(int code) {
    return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

// A button's hot key makes it the choice and stands for Enter.
// Every button is tested against the key as typed, so of two equal hot keys
// the later one wins.
int applyhotkeys(int key) {
    int typed = foldcase(key);
    for (int n = 0; n < dialog.numbuttons; ++n) {
        if (dialog.hotkey[n] != -1 && typed != 0 && foldcase(dialog.hotkey[n]) == typed) {
            dialog.currentbutton = static_cast<signed char>(n);
            key = enterkey;
        }
    }
    return key;
}

// An answer shown being made: the highlight or the arrow steps to it, then
// it is taken.
void showchoice(signed char answer) {
    displaycurrentchoice();
    while (dialog.currentbutton != answer) {
        wait(60);
        dialog.previousbutton = dialog.currentbutton;
        dialog.currentbutton = static_cast<signed char>(
            dialog.currentbutton >= dialog.numbuttons - 1 ? 0 : dialog.currentbutton + 1);
        displaycurrentchoice();
    }
    wait(120);
}

// Moves to the advised answer and shows what the answers are worth.
// The worth line takes the place of the second line of text, inside the box.
void showhint() {
    DIALOGHINT hint{};
    if (currenthint == nullptr || !currenthint(&hint)) {
        return;
    }
    dialog.previousbutton = dialog.currentbutton;
    dialog.currentbutton = hint.button;
    int room = BOX_X2 - BOX_X1 - 2;
    char line[80];
    hintline(hint, room, line, static_cast<int>(sizeof line));
    int length = static_cast<int>(std::strlen(line));
    signed char fcolor = config.forecolor;
    config.forecolor = config.windforecolor;
    color_(-1, config.windbackcolor, -1);
    char blanks[sizeof line];
    std::memset(blanks, ' ', sizeof blanks);
    blanks[std::min<int>(room, static_cast<int>(sizeof blanks) - 1)] = '\0';
    print(BOX_X1 + 1, 23, "%s", blanks);
    print(BOX_X1 + 1 + (room - length) / 2, 23, "%s", line);
    config.forecolor = fcolor;
    color_(-1, config.backcolor, -1);
}

// An answer taken as if the arrow or the highlight had been moved to it:
// the cells it leaves are the same.
void takechoice(signed char answer) {
    displaycurrentchoice();
    dialog.previousbutton = dialog.currentbutton;
    dialog.currentbutton = answer;
    displaycurrentchoice();
}

// A short low tone: nothing to take back.
void nothingtoundo() {
    if (sound_ok == 1) {
        sound(200);
        delay(80);
        nosound();
    }
}

// Takes back the last question; returns only when there is none in this
// hand, with the tone.
void undo() {
    dialog.dialogactive = 0;
    if (source.takeback == nullptr || !source.takeback()) {
        nothingtoundo();
    }
    dialog.dialogactive = 1;
}

// Lets the human move among the answers until one is taken, or plays the
// one the source gives.
void runchoice(const GIVENANSWER& given) {
    if (given.way == ANSWERWAY::shown) {
        showchoice(given.choice);
        return;
    }
    if (given.way == ANSWERWAY::taken) {
        takechoice(given.choice);
        return;
    }
    for (;;) {
        displaycurrentchoice();
        int key = waitforkeyorclick();
        if (key == hintkey) {
            showhint();
            continue;
        }
        if (foldcase(key) == undokey && currentundo != undonothing) {
            undo();
            continue;
        }
        dialog.previousbutton = dialog.currentbutton;
        key = applyhotkeys(movechoice(key));
        if (key == enterkey || dialog.selectionmade == 1) {
            return;
        }
    }
}

} // namespace

void givedialogsource(const DIALOGSOURCE& given) {
    source = given;
}

void offerhint(HINTFUNCTION hint) {
    pendinghint = hint;
}

void offerundo(int offered) {
    pendingundo = offered;
}

void setdialog(const char* text_line_one, const char* text_line_two) {
    dialog.text_line_one = text_line_one;
    dialog.text_line_two = text_line_two;
    dialog.numbuttons = 0;
}

void setbutton(const char* buttontext, std::int16_t hotkey) {
    dialog.buttontext[dialog.numbuttons] = buttontext;
    dialog.hotkey[dialog.numbuttons] = hotkey;
    dialog.numbuttons = static_cast<signed char>(dialog.numbuttons + 1);
}

void opendialogbox(signed char boxtype) {
    currenthint = pendinghint;
    pendinghint = nullptr;
    currentundo = pendingundo;
    pendingundo = undonothing;
    dialog.selectionmade = 0;
    dialog.boxtype = boxtype;

    int boxsize = dialogboxsize(boxtype);
    BOX_Y1 = 21;
    BOX_Y2 = 25;
    BOX_X1 = static_cast<std::int16_t>((80 - boxsize) / 2);
    BOX_X2 = static_cast<std::int16_t>(BOX_X1 + boxsize);

    // One column more than the frame covers is saved and put back.
    static char savebuffer[screen_columns * screen_rows * 2];
    int saveright = std::min<int>(BOX_X2, screen_columns);
    gettext_(BOX_X1, BOX_Y1, saveright, BOX_Y2, savebuffer);

    makebox(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, config.windforecolor, config.windbackcolor, singlebox);
    drawdialogtext(boxsize);
    if (boxtype == questiondialog) {
        placebuttons();
    } else {
        placecards();
    }

    // The mouse reads the rectangles once the dialog is active, so they are
    // all stored first.
    dialog.currentbutton = 0;
    dialog.previousbutton = 0;
    dialog.dialogactive = 1;
    // An answer shown being made takes no key: the keys typed meanwhile are
    // the replay viewer's, and stay for it.
    GIVENANSWER given = source.given != nullptr ? source.given(dialog.numbuttons) : GIVENANSWER{};
    if (given.way != ANSWERWAY::shown) {
        clear_keyboard();
    }

    runchoice(given);
    if (source.answered != nullptr) {
        source.answered(dialog.currentbutton, currentundo);
    }

    dialog.dialogactive = 0;
    if (boxtype == carddialog) {
        displayselectarrow(dialog.currentbutton, 0);
    }
    puttext_(BOX_X1, BOX_Y1, saveright, BOX_Y2, savebuffer);
}

void displaybutton(signed char buttonnumber, int type) {
    const std::int16_t* location = dialog.buttonlocation[buttonnumber];
    int background = type == highlighted ? config.windhlitcolor : config.buttoncolor;
    makebutton(location[0], location[1], location[2], location[3], dialog.buttontext[buttonnumber],
               config.windforecolor, background);
}

void displaycurrentchoice() {
    if (dialog.boxtype == questiondialog) {
        displaybutton(dialog.previousbutton, plain);
        displaybutton(dialog.currentbutton, highlighted);
    } else {
        displayselectarrow(dialog.previousbutton, 0);
        displayselectarrow(dialog.currentbutton, 1);
    }
}

void displayselectarrow(int number, signed char arrowstatus) {
    print(trickspot(number).x, 17, "%c", arrowstatus == 1 ? downarrow : ' ');
}
