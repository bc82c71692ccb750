#include "screen/euplayer.h"

#include <cstring>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "platform/machine.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/eutitle.h"
#include "screen/euwindow.h"

namespace {

constexpr int namelength = 10;

bool isletter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char uppercase(int c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// A stored name is offered only when it is 1 to 10 capitals ended within
// the field; anything else (a damaged configuration) offers an empty field.
int offeredlength(const signed char* name) {
    for (int n = 0; n <= namelength; ++n) {
        if (name[n] == '\0') {
            return n;
        }
        if (name[n] < 'A' || name[n] > 'Z') {
            return 0;
        }
    }
    return 0;
}

void drawtitlebox() {
    makebox(26, 4, 53, 11, black, magenta, doublebox);
    config.forecolor = black;
    color_(-1, magenta, -1);
    for (int n = 0; n < 6; ++n) {
        print(28, 5 + n, "%s", titleboxlines[n]);
    }
}

bool entryopen = false;

// The entry is open while the object lives, however the entry ends.
struct ENTRYOPEN {
    ENTRYOPEN() { entryopen = true; }
    ~ENTRYOPEN() { entryopen = false; }
    ENTRYOPEN(const ENTRYOPEN&) = delete;
    ENTRYOPEN& operator=(const ENTRYOPEN&) = delete;
};

void drawentrybox() {
    makebox(27, 15, 52, 18, black, lightgray, doublebox);
    print(28, 16, "%s", " Enter Your First Name ");
}

// Returns the letter count once Enter is pressed over a non-empty field.
int editname(char* input, int nextchar) {
    bool firstkeypress = true;
    for (;;) {
        print(34, 17, "%c%s%c", '[', input, ']');
        int key = getkey(0) & 0xFF;
        if (key == backspacekey && nextchar > 0) {
            --nextchar;
            input[nextchar] = '*';
        }
        if (isletter(key)) {
            if (firstkeypress) {
                std::memset(input, '*', namelength);
                nextchar = 0;
                firstkeypress = false;
            }
            if (nextchar < namelength) {
                input[nextchar++] = uppercase(key);
            }
        }
        if (key == enterkey && input[0] != '*') {
            return nextchar;
        }
    }
}

// The entry box and the typing in it, the entry open meanwhile.
int entername(char* input, int nextchar) {
    ENTRYOPEN open;
    drawentrybox();
    clear_keyboard();
    return editname(input, nextchar);
}

bool namesequal(const char* a, const signed char* b) {
    return std::strcmp(a, text(b)) == 0;
}

// The trailing blank wipes the last digit when a score shrinks by one digit.
// Scores of three digits (a target of 97 or more, a team one short making 4)
// get a field of three: the new game's 0 then wipes all of 102.
void drawpoints(int x, int y, signed char points) {
    if (maxpoints + 3 < 100) {
        print(x, y, " Points: %d ", points);
    } else {
        print(x, y, " Points: %-2d ", points);
    }
}

} // namespace

bool nameentryopen() {
    return entryopen;
}

void resetplayerdata() {
    for (PLAYERDATA& seat : player) {
        std::memset(seat.card, -1, sizeof seat.card);
        seat.totalcards = 0;
        seat.isingame = 1;
        seat.isalone = 0;
    }
}

void resetscore() {
    for (SCOREINFO& team : score) {
        team.tricks = 0;
        team.points = 0;
    }
}

void getplayernames() {
    gethumanplayername(player[human].name);
    signed char available[computernamecount];
    std::memset(available, 1, sizeof available);
    for (int n = 0; n < 3; ++n) {
        for (;;) {
            int a = randomchoice(computernamecount);
            if (available[a] == 1 && !namesequal(computernames[a], player[human].name)) {
                available[a] = 0;
                std::strcpy(text(player[n].name), computernames[a]);
                break;
            }
        }
    }
}

void gethumanplayername(signed char* playername) {
    signed char forecolor = config.forecolor;
    drawtitlebox();
    char input[namelength + 1];
    std::memset(input, '*', namelength);
    input[namelength] = '\0';
    int nextchar = offeredlength(config.lastplayername);
    std::memcpy(input, config.lastplayername, nextchar);

    nextchar = entername(input, nextchar);
    input[nextchar] = '\0';
    std::memcpy(playername, input, nextchar + 1);
    std::memcpy(config.lastplayername, input, nextchar + 1);

    config.forecolor = forecolor;
    makebox(26, 4, 53, 18, config.backcolor, config.backcolor, blankbox);
    delay(500);
}

void displayscore() {
    color_(config.forecolor, config.backcolor, -1);
    print(2, 3, "%s/%s", text(player[1].name), text(player[3].name));
    print(3, 4, " Tricks: %d ", score[1].tricks);
    drawpoints(3, 5, score[1].points);
    print(65, 3, "%s/%s", text(player[0].name), text(player[2].name));
    print(66, 4, " Tricks: %d ", score[0].tricks);
    drawpoints(66, 5, score[0].points);
}

void displayplayernames(signed char playernumber) {
    struct TAGPLACE {
        int x;
        int y;
    };
    static constexpr TAGPLACE tagplaces[4] = {{3, 19}, {29, 7}, {67, 19}, {29, 23}};
    if (playernumber < 0 || playernumber > 3) {
        return;
    }
    color_(-1, magenta, -1);
    const TAGPLACE& place = tagplaces[playernumber];
    print(place.x, place.y, "%s", text(player[playernumber].name));
}
