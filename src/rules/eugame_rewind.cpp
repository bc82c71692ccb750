// A game played again from its start whenever the history rewinds it (an
// answer taken back), on the screen as the game found it.
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euscreen.h"
#include "devices/euspeed.h"
#include "history/history.h"
#include "platform/console.h"
#include "rules/eugame.h"
#include "screen/eumlib.h"
#include "screen/euplayer.h"

namespace {

struct SCREENATSTART {
    char cells[screen_columns * screen_rows * 2];
    signed char x;
    signed char y;
};

} // namespace

void playgame() {
    static SCREENATSTART start;
    gettext_(1, 1, screen_columns, screen_rows, start.cells);
    start.x = wherex_();
    start.y = wherey_();
    for (;;) {
        resetscore();
        try {
            letthegamebegin();
            return;
        } catch (const GAMEREWIND&) {
            puttext_(1, 1, screen_columns, screen_rows, start.cells);
            gotoxy_(start.x, start.y);
            displayhotkeys();
            displayspeedbar();
        }
    }
}
