// What the hooks have collected, shared by the recorder and the boxes that
// look back at it.
#pragma once

#include "history/historyrecord.h"
#include "history/historystore.h"

struct HISTORYSTATE {
    HistoryStore store;
    HISTORYGAME game;
    HISTORYHAND hand;
    bool inhand = false;
    int tricksdone = 0;
};

extern HISTORYSTATE historystate;
