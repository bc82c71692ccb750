// The one modal dialog: a question with buttons, or a card chosen from the
// human's hand. The mouse hot function works on the same record.
#pragma once

#include <cstdint>

struct DIALOG {
    const char* text_line_one;
    const char* text_line_two;
    signed char numbuttons;
    const char* buttontext[6];
    std::int16_t hotkey[6];
    signed char dialogactive;
    std::int16_t buttonlocation[6][4]; // left, top, right, bottom, inclusive
    signed char currentbutton;
    signed char previousbutton;
    signed char selectionmade;
    signed char boxtype;
};

extern DIALOG dialog;

// One answer's worth in points, shown as "Pass +0.2"; an answer that is the
// only one allowed has no worth to weigh and shows as "9H only card".
struct HINTWORTH {
    char label[24];
    double points;
    bool only;
};

// Advice for the question on screen, shown when '?' is pressed: the button
// (or card) to move to and what the answers are worth, in the order shown.
// The box shows as many whole entries as its width has room for.
struct DIALOGHINT {
    signed char button;
    int numworths;
    HINTWORTH worths[4];
};

// Adds an entry to the hint; one past the last place is dropped.
void addhintworth(DIALOGHINT* hint, const char* label, double points);
// Adds the one card that may be played.
void addhintonly(DIALOGHINT* hint, const char* label);
// A worth as the hint writes it: signed, to the tenth, never -0.0 ("+0.9").
void formatworth(double points, char* text, int size);
// The line of entries that fits in room columns: the first entries, whole,
// two blanks apart.
void hintline(const DIALOGHINT& hint, int room, char* line, int size);
using HINTFUNCTION = bool (*)(DIALOGHINT* hint);

// The hint of the next dialog opened; that dialog takes it.
void offerhint(HINTFUNCTION hint);
// Whether a dialog's answer may be taken back: not at all (the end of the
// game, a refusal), as the first answer of a question (a bid, a card), or
// as a later step of the same question (the suit after "Make Trump").
constexpr int undonothing = 0;
constexpr int undostart = 1;
constexpr int undowithin = 2;
// Lets 'u' take back the last question in the next dialog opened, and says
// what its own answer is (undostart for a question's first dialog,
// undowithin for a later one); without it the dialog takes no 'u'.
void offerundo(int offered);

// Where a dialog's answer comes from: the keys, or a source that gives it,
// either shown being made (a replay: the highlight or the arrow steps to it
// at a viewer's pace) or taken as if moved to at once (a rewind).
enum class ANSWERWAY : signed char { keys, shown, taken };
struct GIVENANSWER {
    ANSWERWAY way = ANSWERWAY::keys;
    signed char choice = 0;
};
// A module above the screen gives its dialogs their answers and hears
// each one taken; without it the keys answer and nobody hears.
struct DIALOGSOURCE {
    // Asked as each dialog opens, with its count of choices.
    GIVENANSWER (*given)(int count) = nullptr;
    // 'u' where offerundo allows it: false when there is nothing to take
    // back; otherwise it does not return.
    bool (*takeback)() = nullptr;
    // The answer taken, with what taking it back would do.
    void (*answered)(signed char choice, int offered) = nullptr;
};
void givedialogsource(const DIALOGSOURCE& source);

// Fills the record for the next dialog: its two lines, then its buttons one
// by one, each with its text and hot key.
void setdialog(const char* text_line_one, const char* text_line_two);
void setbutton(const char* buttontext, std::int16_t hotkey);
// Shows the dialog as setdialog and setbutton filled it and waits for the answer,
// left in currentbutton; the screen under the box is put back.
void opendialogbox(signed char boxtype);
// Draws a button, plain or highlighted.
void displaybutton(signed char buttonnumber, int type);
// Shows (arrowstatus 1) or clears the arrow over card n of the human's hand.
void displayselectarrow(int number, signed char arrowstatus);
// Draws previousbutton plain and currentbutton highlighted (or moves the
// card arrow): the dialog's own redraw, which a mouse click repeats.
void displaycurrentchoice();
// The words of the follow-suit refusal's first line, or nullptr for the
// plain one. A module above the screen gives them (/explain).
using REFUSALWORDS = const char* (*)();
void giverefusalwords(REFUSALWORDS words);
// The card the human picks, left in the hand; with renegecheck 1 a card
// off the led suit is refused while the hand holds that suit.
signed char gethumandiscard(const char* text_line_one, const char* text_line_two,
                            signed char renegecheck, HINTFUNCTION hint = nullptr);
