#include "explain/euexplain.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cards/eucard.h"
#include "cards/eutable.h"
#include "devices/euspeed.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

signed char explain = 0;

namespace {

constexpr unsigned shortestshowing = 500;
constexpr unsigned tablepause = 500;
constexpr int highlightbackground = 6;
constexpr int cardbackground = 7;

constexpr const char* suitwords[4] = {"HEARTS", "DIAMONDS", "CLUBS", "SPADES"};

struct BALLOON {
    int x1, y1, x2, y2;
    bool up;
    char saved[screen_columns * 8 * 2];
};

BALLOON balloon{};

// Beside each seat's cards, and for the human to the right of the hand,
// where the trick and the hand leave the table free.
constexpr int balloonx[4] = {3, 29, 67, 52};
constexpr int balloony[4] = {17, 5, 17, 16};

// At the fastest speeds a paced pause is too short to read anything in; the
// difference is made up before it.
void lengthenpause(unsigned dur) {
    if (pausesleftout()) {
        return;
    }
    const unsigned paced = dur * static_cast<unsigned>(std::max(0, 10 - config.speed));
    if (paced < shortestshowing) {
        delay(shortestshowing - paced);
    }
}

// A paced pause that stays up long enough to read at any speed.
void readablepause(unsigned dur) {
    lengthenpause(dur);
    wait(dur);
}

// Saves what lies under the box, then draws it in the window's colours.
void openballoon(int x1, int y1, int x2, int y2) {
    balloon = BALLOON{x1, y1, x2, y2, true, {}};
    gettext_(x1, y1, x2, y2, balloon.saved);
    makebox(x1, y1, x2, y2, config.windforecolor, config.windbackcolor, doublebox);
    color_(config.windforecolor, config.windbackcolor, -1);
}

// Puts back what the balloon covered, if it is up, and the table's colours.
void closeballoon() {
    if (balloon.up) {
        puttext_(balloon.x1, balloon.y1, balloon.x2, balloon.y2, balloon.saved);
        balloon.up = false;
    }
    color_(config.forecolor, config.backcolor, -1);
}

// Prints the line centred in width columns from x1, in the window's colour.
void printcentred(int x1, int width, int y, const std::string& line) {
    signed char kept = config.forecolor;
    config.forecolor = config.windforecolor;
    printtext(x1 + (width - static_cast<int>(line.size())) / 2, y, line);
    config.forecolor = kept;
}

// A box in the middle of the table, over the trick's place, for one pause.
void tellthetable(const std::string& one, const std::string& two) {
    const int width = static_cast<int>(std::max(one.size(), two.size())) + 4;
    const int x1 = (screen_columns - width) / 2;
    const int lines = two.empty() ? 1 : 2;
    openballoon(x1, 11, x1 + width, 12 + lines);
    printcentred(x1, width, 12, one);
    if (lines == 2) {
        printcentred(x1, width, 13, two);
    }
    readablepause(tablepause);
    closeballoon();
}

// The visible strip of a card in the trick: four columns, all twelve for
// the last card played.
void marktrickcard(int slot) {
    const TABLESPOT spot = trickspot(slot);
    const int x1 = spot.x;
    const int x2 = slot == gamedata.cardpile.index - 1 ? x1 + 11 : x1 + 3;
    unsigned char cells[12 * 7 * 2];
    gettext_(x1, spot.y, x2, spot.y + 6, cells);
    for (int n = 1; n < (x2 - x1 + 1) * 7 * 2; n += 2) {
        if ((cells[n] >> 4) == cardbackground) {
            cells[n] = static_cast<unsigned char>(highlightbackground << 4 | (cells[n] & 0x0F));
        }
    }
    puttext_(x1, spot.y, x2, spot.y + 6, cells);
}

// The team's two names, joined by a slash.
std::string teamname(int team) {
    return std::string(text(player[team].name)) + "/" + text(player[team + 2].name);
}

// Who scored the hand's points and how many, a march or a euchre named.
std::string pointsline(int makers, int scorers, int points) {
    const std::string gain = " +" + std::to_string(points);
    if (scorers != makers) {
        return teamname(makers) + " euchred: " + teamname(scorers) + gain;
    }
    if (points == 4) {
        return "Alone and march: " + teamname(makers) + gain;
    }
    if (points == 2) {
        return "March! " + teamname(makers) + gain;
    }
    return teamname(makers) + gain;
}

bool someonealone() {
    for (const PLAYERDATA& seat : player) {
        if (seat.isalone == 1) {
            return true;
        }
    }
    return false;
}

// Who made trump, the tricks and the points, in the middle of the table.
void tellhand(const SCOREINFO before[2]) {
    const int makers = gamedata.whomadetrump % 2;
    const int scorers = score[0].points != before[0].points ? 0 : 1;
    const int points = score[scorers].points - before[scorers].points;
    const int tricks = score[makers].tricks;
    const char* how = gamedata.trumpsuit == notrump ? " named no trump: " : " made trump: ";
    const std::string made = std::string(text(player[gamedata.whomadetrump].name)) +
                             (someonealone() ? " went alone: " : how) + std::to_string(tricks) +
                             (tricks == 1 ? " trick" : " tricks");
    tellthetable(made, pointsline(makers, scorers, points));
}

} // namespace

void explaintrickwinner(signed char person) {
    if (explain != 1) {
        return;
    }
    for (int slot = 0; slot < gamedata.cardpile.index; ++slot) {
        if (gamedata.cardpile.player[slot] == person) {
            marktrickcard(slot);
        }
    }
    const int x1 = balloonx[person];
    const int y1 = balloony[person];
    openballoon(x1, y1, x1 + 13, y1 + 2);
    printcentred(x1 + 1, 11, y1 + 1, person == human ? "You take it" : "Mine");
    lengthenpause(tablepause);
}

void explaintrickdone() {
    if (explain == 1) {
        closeballoon();
    }
}

void explainhand(const SCOREINFO before[2]) {
    if (explain != 1) {
        return;
    }
    if (gamedata.whomadetrump >= 0) {
        tellhand(before);
    }
    explainbidsdone();
}

void explainthrowin() {
    if (explain == 1) {
        tellthetable("Everyone passed: new deal", "");
        explainbidsdone();
    }
}

const char* aloneexplained(signed char suit) {
    if (explain != 1) {
        return nullptr;
    }
    return suit != -1 && someonealone() ? "  Alone   " : "          ";
}

const char* followsuitexplained() {
    if (explain != 1 || gamedata.cardpile.index == 0) {
        return nullptr;
    }
    static char textbuffer[48];
    const signed char ledsuit = card[gamedata.cardpile.card[0]].suit;
    std::snprintf(textbuffer, sizeof textbuffer, " You must follow suit: %s%s ",
                  ledsuit >= 0 && ledsuit <= 3 ? suitwords[ledsuit] : "",
                  ledsuit == gamedata.trumpsuit ? " (trump)" : "");
    return textbuffer;
}

const char* gameoverexplained() {
    if (explain != 1) {
        return nullptr;
    }
    static char textbuffer[48];
    const int winners = score[1].points > score[0].points ? 1 : 0;
    std::snprintf(textbuffer, sizeof textbuffer, " %s and %s win %d to %d ",
                  text(player[winners].name), text(player[winners + 2].name), score[winners].points,
                  score[1 - winners].points);
    return textbuffer;
}

void explainhandchange(signed char person) {
    const bool shown = (explain == 1 && debug == 1) || openhands == 1;
    if (shown && person >= 0 && person < human) {
        redrawcomputerhand(person);
    }
}
