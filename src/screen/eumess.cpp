/*
 * Draws the table's messages: balloons that vanish after a pause, the labels for dealer and lead,
 * and the trump panel. identifydealer keeps the dealer's name in dealername, and the trump panel
 * compares the namer with it to choose its wording, so the dealer must be identified before trump
 * is shown.
 */
#include "screen/eumess.h"

#include <cstring>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euspeed.h"
#include "platform/console.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

signed char dealername[11];

namespace {

constexpr const char* tenblanks = "          ";
constexpr int maxstringsize = 11;

struct BALLOONORIGIN {
    int textx;
    int texty;
};
constexpr BALLOONORIGIN balloonorigins[3] = {{3, 17}, {29, 5}, {67, 17}};

// Centres a line of text in a balloon.
void printballoonline(int x1, int y, const char* message) {
    int length = static_cast<int>(std::strlen(message));
    // A message of 4 letters starts at x1 + (11 - 4) / 2 + 1, that is x1 + 4; the last 1 steps
    // over the box's left border.
    print(x1 + (maxstringsize - length) / 2 + 1, y, "%s", message);
}

// The card turned up shows its suit by its number; its suit field may
// already have moved to the named trump when it is that suit's left bower.
signed char turnedupsuit() {
    if (cardturnedup < 0 || cardturnedup > 23) {
        return -1;
    }
    // Cards are numbered six to a suit, so card 13 gives 13 / 6 = 2, clubs in suitnames.
    return static_cast<signed char>(cardturnedup / 6);
}

// How the trump panel says the suit was named: picked up by the dealer,
// ordered up, or made in the second round.
const char* howtrumpwasmade(signed char suit, const char* personname) {
    if (suit == notrump) {
        return "  Named";
    }
    if (suit != turnedupsuit()) {
        return "Made Trump";
    }
    // A name is enough to tell the dealer, since getplayernames gives the computer seats names
    // that differ from each other and from the human's.
    if (std::strcmp(personname, text(dealername)) == 0) {
        return " Picked Up";
    }
    return "Ordered Up";
}

constexpr const char* suitnames[5] = {"  HEARTS", " DIAMONDS", "  CLUBS", "  SPADES", " NO TRUMP"};

PANELWORDS panelwords = nullptr;

// The panel's last line, when a module above gives words for it.
void printpanelnote(signed char suit) {
    const char* words = panelwords != nullptr ? panelwords(suit) : nullptr;
    if (words != nullptr) {
        color_(black, cyan, -1);
        print(69, 25, "%s", words);
    }
}

} // namespace

void speak(signed char playernumber, const char* message1, const char* message2) {
    // The human's seat has no entry in balloonorigins, so a call for it draws nothing and does not
    // pause.
    if (playernumber < 0 || playernumber > 2) {
        return;
    }
    int numberoflines = message2[0] == '\0' ? 1 : 2;
    int x1 = balloonorigins[playernumber].textx;
    int y1 = balloonorigins[playernumber].texty;
    int x2 = x1 + maxstringsize + 2;
    int y2 = y1 + numberoflines + 1;

    // One buffer, big enough for the whole screen at two bytes a cell, serves every call, so each
    // balloon must be put back before another opens.
    static char savebuffer[screen_columns * screen_rows * 2];
    gettext_(x1, y1, x2, y2, savebuffer);
    makebox(x1, y1, x2, y2, config.windforecolor, config.windbackcolor, doublebox);
    color_(black, lightgray, -1);
    printballoonline(x1, y1 + 1, message1);
    if (numberoflines == 2) {
        printballoonline(x1, y1 + 2, message2);
    }
    wait(500);
    puttext_(x1, y1, x2, y2, savebuffer);
}

void identifydealer(signed char dealer) {
    color_(black, cyan, -1);
    // print writes only the characters it is given, so the blanks wipe what a longer name would
    // leave behind.
    print(2, 21, "%s", tenblanks);
    print(2, 21, "%s", text(player[dealer].name));
    print(2, 22, "Dealt");
    std::memcpy(dealername, player[dealer].name, sizeof dealername);
    dealername[10] = '\0';
    // These are the rows identifylead writes, so it has to be called after this for its label to
    // stay.
    print(2, 24, "%s", tenblanks);
    print(2, 25, "%s", tenblanks);
}

void identifylead(signed char lead) {
    color_(black, cyan, -1);
    print(2, 24, "%s", tenblanks);
    print(2, 24, "%s", text(player[lead].name));
    print(2, 25, "Lead");
}

void displaytrumpsuit(signed char suit, const char* personname) {
    color_(black, cyan, -1);
    signed char oldcolor = config.forecolor;
    // print takes its text colour from config.forecolor, not from color_, so magenta is set there
    // for the heading and the old colour put back.
    config.forecolor = magenta;
    print(69, 21, "** TRUMPS **");
    config.forecolor = oldcolor;

    if (suit == -1) {
        print(69, 22, "%s", "            ");
        print(69, 23, "%s", tenblanks);
        print(69, 24, "%s", "         ");
        printpanelnote(suit);
        return;
    }
    int length = static_cast<int>(std::strlen(personname));
    // A name of 5 letters is moved (10 - 5) / 2 = 2 columns, to column 71; one of 10 or more
    // starts at 69.
    print(69 + (length < 10 ? (10 - length) / 2 : 0), 22, "%s", personname);
    print(69, 23, "%s", howtrumpwasmade(suit, personname));
    if (suit >= 0 && suit <= notrump) {
        print(69, 24, "%s", suitnames[suit]);
    }
    printpanelnote(suit);
}

void givetrumppanelwords(PANELWORDS words) {
    panelwords = words;
}
