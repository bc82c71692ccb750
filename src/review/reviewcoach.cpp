/*
 * Turns the weighed decisions of the last hand into a short message and shows it in a box until a
 * key or click. The text is built first, from the weighing that the review notes keep, and an
 * overlay is opened only if there is something to say. Building the text is separate from drawing
 * it, so it depends only on its arguments.
 */
#include "review/reviewcoach.h"

#include <algorithm>
#include <cstdio>

#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/euscreen.h"
#include "history/history.h"
#include "overlay/overlay.h"
#include "review/reviewnotes.h"
#include "review/reviewtext.h"
#include "screen/eudialog.h"
#include "screen/eutext.h"
#include "screen/euwindow.h"

signed char coach = 0;

namespace {

constexpr int boxleft = 8;
constexpr int boxright = 73;
constexpr int boxtop = 8;

std::string worthtext(double points) {
    char text[16];
    formatworth(points, text, sizeof text);
    return text;
}

void centred(int row, const std::string& line) {
    int width = boxright - boxleft + 1;
    print(boxleft + (width - static_cast<int>(line.size())) / 2, row, "%s", line.c_str());
}

void drawcoach(const std::vector<std::string>& lines) {
    // Three lines give bottom 15: the first stands on row 9, a gap follows, the others take rows
    // 11 and 12, and the prompt row 14.
    int bottom = boxtop + 4 + static_cast<int>(lines.size());
    makebox(boxleft, boxtop, boxright, bottom, black, cyan, doublebox);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        centred(boxtop + 1 + static_cast<int>(n) + (n > 0 ? 1 : 0), lines[n]);
    }
    centred(bottom - 1, "Press any key");
}

// Whether a mouse button went down and up again.
bool clicked() {
    MOUSESTATUS mouse;
    getmouseposition(&mouse);
    if (mouse.leftbutton != 1 && mouse.rightbutton != 1) {
        return false;
    }
    readmouseclick(&mouse);
    // The release is awaited here, so that a button still held does not count as a second click.
    waitformouserelease();
    return true;
}

// Any key or a click goes on; the boss keys show the boss screen meanwhile.
void waitforanykey() {
    clear_keyboard();
    for (;;) {
        // This call only asks whether a key is there; the next one takes it.
        if (getkey(1) != 0) {
            int key = getkey(0);
            if (key != altspacekey && key != ctrlspacekey) {
                break;
            }
            boss();
        }
        if (clicked()) {
            break;
        }
    }
    clear_keyboard();
}

// The last deal's dealer picks up rather than orders up.
bool playerdealt() {
    const HISTORYHAND* hand = historylasthand();
    return hand != nullptr && !hand->deals.empty() && hand->deals.back().dealer == human;
}

} // namespace

std::vector<std::string> coachlines(const std::vector<HISTORYDECISION>& decisions, bool dealing) {
    double total = 0;
    const HISTORYDECISION* costliest = nullptr;
    for (const HISTORYDECISION& d : decisions) {
        total += costof(d);
        // Strictly greater, so the earlier of two equally costly decisions is named.
        if (costliest == nullptr || costof(d) > costof(*costliest)) {
            costliest = &d;
        }
    }
    // An empty list totals 0 and leaves here, so costliest is never null below. Costs of 0.5 and
    // 0.2 pass, and the 0.5 decision is named with a total of 0.7.
    if (total <= coachthreshold) {
        return {};
    }
    char cost[16];
    std::snprintf(cost, sizeof cost, "%.1f", total);
    const HISTORYDECISION& d = *costliest;
    return {std::string("Coach: your decisions in that hand cost ") + cost + " points",
            questionname(d) + ": you chose " + answername(d, false, dealing) + " (" +
                worthtext(d.worth) + ")",
            "the better answer was " + answername(d, true, dealing) + " (" +
                worthtext(d.bestworth) + ")"};
}

void coachafterhand() {
    if (coach != 1 || historyplaysagain()) {
        return;
    }
    std::vector<std::string> lines = coachlines(reviewlastweighed(), playerdealt());
    if (lines.empty()) {
        return;
    }
    OVERLAYSCOPE overlay(OVERLAY::review);
    if (!overlay.opened()) {
        return;
    }
    // The flag is held at 1 only while the box is up; its earlier value goes back before the
    // overlay closes.
    signed char escape = escapequeued;
    escapequeued = 1;
    drawcoach(lines);
    waitforanykey();
    escapequeued = escape;
    overlay.close();
}
