// Advice on '?' at the house rules' questions: defending alone and the
// farmer's trade, weighed as the expert weighs them for itself.
#include <vector>

#include "expert/exhint.h"
#include "expert/exhouserules.h"
#include "expert/exworth.h"

bool hintdefendalone(DIALOGHINT* hint) {
    std::vector<DEFENCEWORTH> options = expertdefence(humanknowledge());
    hint->button = static_cast<signed char>(options.front().alone ? 1 : 0);
    for (bool alone : {false, true}) {
        for (const DEFENCEWORTH& option : options) {
            if (option.alone == alone) {
                addhintworth(hint, alone ? "Alone" : "No", option.points);
            }
        }
    }
    return true;
}

bool hintfarmer(DIALOGHINT* hint) {
    std::vector<FARMERWORTH> options = expertfarmer(humanknowledge());
    hint->button = static_cast<signed char>(options.front().trade ? 1 : 0);
    for (bool trade : {false, true}) {
        for (const FARMERWORTH& option : options) {
            if (option.trade == trade) {
                addhintworth(hint, trade ? "Trade" : "Keep", option.points);
            }
        }
    }
    return true;
}
