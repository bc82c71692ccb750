/*
 * Keeps a stack of saved screens, so that what is drawn over the screen can be taken away again.
 * An OVERLAYSCOPE pushes the screen when it is made, unless its kind is refused, and close() puts
 * that screen back. Both close() and the destructor work on the top entry, so scopes must end in
 * the reverse order of their opening.
 */
#include "overlay/overlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/console.h"
#include "screen/eumlib.h"

namespace {

// What an overlay covers: the colours, the cursor and every cell.
struct COVERED {
    OVERLAY kind;
    int forecolor;
    int backcolor;
    int bordercolor;
    int currentx;
    int currenty;
    char cells[4500];
};

std::vector<std::unique_ptr<COVERED>>& stack() {
    static std::vector<std::unique_ptr<COVERED>> frames;
    return frames;
}

bool isbox(OVERLAY kind) {
    return kind == OVERLAY::about || kind == OVERLAY::lasttrick || kind == OVERLAY::statistics;
}

// The boss kind may open over anything, itself included. The box kinds share one place, so
// lasttrick is refused while about is up; another kind is refused only while it is open itself.
bool refused(OVERLAY kind) {
    if (kind == OVERLAY::boss) {
        return false;
    }
    return isbox(kind) ? boxshown() : overlayopen(kind);
}

void cover(OVERLAY kind) {
    auto covered = std::make_unique<COVERED>();
    covered->kind = kind;
    covered->forecolor = getforecolor();
    covered->backcolor = getbackcolor();
    covered->bordercolor = getborcolor();
    covered->currentx = wherex_();
    covered->currenty = wherey_();
    gettext_(1, 1, screen_columns, screen_rows, covered->cells);
    stack().push_back(std::move(covered));
}

void uncover(const COVERED& covered) {
    puttext_(1, 1, screen_columns, screen_rows, covered.cells);
    color_(covered.forecolor, covered.backcolor, covered.bordercolor);
    gotoxy_(covered.currentx, covered.currenty);
}

} // namespace

OVERLAYSCOPE::OVERLAYSCOPE(OVERLAY kind) : isopen(!refused(kind)) {
    if (isopen) {
        cover(kind);
    }
}

OVERLAYSCOPE::~OVERLAYSCOPE() {
    // A refused scope pushed nothing, and popping here would drop another scope's entry. Without
    // close() the saved screen is discarded, not redrawn.
    if (isopen) {
        stack().pop_back();
    }
}

void OVERLAYSCOPE::close() {
    if (!isopen) {
        return;
    }
    uncover(*stack().back());
    stack().pop_back();
    // Keeps the destructor from popping a second time.
    isopen = false;
}

bool overlayopen(OVERLAY kind) {
    return std::any_of(
        stack().begin(), stack().end(),
        [kind](const std::unique_ptr<COVERED>& covered) { return covered->kind == kind; });
}

bool boxshown() {
    return std::any_of(stack().begin(), stack().end(), [](const std::unique_ptr<COVERED>& covered) {
        return isbox(covered->kind);
    });
}
