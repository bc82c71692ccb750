// The replay as a viewer: the top line says which game and hand it shows,
// and at every paced pause the viewer's keys are read: Space pauses and goes
// on, Right steps one play while paused, PgDn hurries to the next hand and
// PgUp goes back a hand, by playing the game again from its start, hurried.
// Going back starts again only at the first pause of a hand, when no balloon
// or dialog holds cells it must put back.
#include <algorithm>
#include <string>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "devices/eukeybd.h"
#include "devices/euspeed.h"
#include "history/historyreplay.h"
#include "history/historystate.h"
#include "platform/machine.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"

namespace {

constexpr int pgupkey = 0x4900;
constexpr int pgdnkey = 0x5100;

// The top line's free places, beside the speed bar and the two buttons.
constexpr int gamemarkx = 2;
constexpr int gamemarkwidth = 12;
constexpr int pausemarkx = 27;
constexpr int pausemarkwidth = 8;
constexpr int handmarkx = 70;
constexpr int handmarkwidth = 11;

struct VIEWER {
    std::int64_t game = 0;
    bool paused = false;
    // Right while paused: play on until the next play is made.
    bool stepping = false;
    std::size_t movesatstep = 0;
    int handatstep = 0;
    // The hand to hurry to; 0 when none.
    int hurryto = 0;
    // Where to start again once the hand in play is over; 0 when nowhere.
    int restartat = 0;
    int handatrequest = 0;
    signed char sound = 1;
    std::string drawn;
};

VIEWER viewer;

int handinplay() {
    return historystate.hand.number;
}

std::string fitted(const std::string& text, int width) {
    std::string field = text.substr(0, static_cast<std::size_t>(width));
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

// Writes the marks when they changed, in the top line's colours.
void drawmarks() {
    const std::string game = fitted("REPLAY #" + std::to_string(viewer.game), gamemarkwidth);
    const std::string pause = fitted(viewer.paused ? " PAUSED" : "", pausemarkwidth);
    const std::string hand =
        fitted("HAND " + std::to_string(std::max(1, handinplay())), handmarkwidth);
    if (game + pause + hand == viewer.drawn) {
        return;
    }
    viewer.drawn = game + pause + hand;
    signed char kept = config.forecolor;
    config.forecolor = config.windforecolor;
    color_(config.windforecolor, config.windbackcolor, -1);
    printtext(gamemarkx, 1, game);
    printtext(pausemarkx, 1, pause);
    printtext(handmarkx, 1, hand);
    config.forecolor = kept;
    color_(config.forecolor, config.backcolor, -1);
}

// The rest of the hand in play goes by at once and silently, up to the hand.
void hurry(int hand) {
    if (viewer.hurryto == 0) {
        viewer.sound = sound_ok;
        sound_ok = 0;
    }
    viewer.hurryto = hand;
    viewer.stepping = false;
}

void stophurrying() {
    viewer.hurryto = 0;
    sound_ok = viewer.sound;
}

// Going back a hand, from the first: the game is played again from its start.
void requestrestart() {
    viewer.restartat = std::max(1, handinplay() - 1);
    viewer.handatrequest = handinplay();
    hurry(handinplay() + 1);
}

// Acts on a key; true when play goes on, false to stay paused.
bool viewerkey(int key) {
    switch (key) {
    case spacekey:
        viewer.paused = !viewer.paused;
        return !viewer.paused;
    case rightkey:
        if (viewer.paused) {
            viewer.stepping = true;
            viewer.movesatstep = historystate.hand.moves.size();
            viewer.handatstep = handinplay();
            viewer.paused = false;
        }
        return true;
    case pgdnkey:
        hurry(handinplay() + 1);
        return true;
    case pgupkey:
        requestrestart();
        return true;
    default:
        return !viewer.paused;
    }
}

// A play since Right was pressed, the tricks' ends aside; or a new hand.
bool stepdone() {
    if (handinplay() != viewer.handatstep) {
        return true;
    }
    const std::vector<HISTORYMOVE>& moves = historystate.hand.moves;
    return std::any_of(moves.begin() + static_cast<std::ptrdiff_t>(viewer.movesatstep), moves.end(),
                       [](const HISTORYMOVE& move) { return move.kind != MOVEKIND::trick; });
}

// Waits for the key that lets play go on.
void stayspaused() {
    drawmarks();
    while (!viewerkey(getkey(0))) {
        drawmarks();
    }
    drawmarks();
}

// A hand to go back to is started at its first pause.
void restartwhendue() {
    if (viewer.restartat > 0 && handinplay() > viewer.handatrequest) {
        const int hand = viewer.restartat;
        viewer.restartat = 0;
        throw REPLAYRESTART{hand, viewer.paused};
    }
}

// At every paced pause: true to leave the pause out while hurrying.
bool viewerpace() {
    restartwhendue();
    if (viewer.hurryto > 0) {
        if (handinplay() < viewer.hurryto) {
            drawmarks();
            return true;
        }
        stophurrying();
    }
    if (viewer.stepping && stepdone()) {
        viewer.stepping = false;
        viewer.paused = true;
    }
    while (keybufferindex > 0 && viewerkey(removekey())) {
    }
    if (viewer.paused) {
        stayspaused();
    }
    drawmarks();
    return viewer.hurryto > 0;
}

} // namespace

void replayviewerstart(std::int64_t game, const REPLAYRESTART& from) {
    viewer = VIEWER{};
    viewer.game = game;
    viewer.sound = sound_ok;
    viewer.paused = from.paused;
    if (from.hand > 1) {
        hurry(from.hand);
    }
    openhands = hiddenreplay == 1 ? 0 : 1;
    setpacehook(viewerpace);
    drawmarks();
}

void replayviewerstop() {
    if (viewer.hurryto > 0) {
        stophurrying();
    }
    setpacehook(nullptr);
    openhands = 0;
}

bool replayrestartpending(REPLAYRESTART* from) {
    if (viewer.restartat == 0) {
        return false;
    }
    *from = REPLAYRESTART{viewer.restartat, viewer.paused};
    return true;
}
