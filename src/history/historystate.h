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

class HistoryPending;

// The recorder's side that the answers share: whether hands go to the file,
// the number of the run's game in play, the hands on their way to the file
// and the writing of those that wait.
bool recordingtofile();
int gameinplay();
HistoryPending& waitinghands();
void writewaitinghands();
// In a replay, the next recorded answer, one of the dialog's count choices.
signed char historynextanswer(int count);

// The answers' side that the recorder calls (history_answers.cpp): a new
// game forgets the answers of the last; a rewind due starts with the game;
// hands played again in a rewind were recorded before; the line left for an
// unfinished game at the end of the run.
void forgetanswers();
// The game's row is written as it begins, so that it can be resumed from
// its first question.
void keepgamerow();
bool rewinddue();
void beginrewind();
bool recordedbefore(int hand);
void takeanswers(const std::vector<HISTORYANSWER>& answers, int hands);
void reportunfinished();
