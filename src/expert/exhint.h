// The expert's advice to the human at each question, for the dialog's '?':
// the answer it would give and what the answers are worth in points for the
// human's side. Asking never moves anything the computer seats will do.
#pragma once

#include "screen/eudialog.h"

bool hintturnedup(DIALOGHINT* hint);
bool hintwhethertoname(DIALOGHINT* hint);
bool hintwhichsuit(DIALOGHINT* hint);
bool hintcard(DIALOGHINT* hint);
bool hintdiscard(DIALOGHINT* hint);
bool hintpartnercard(DIALOGHINT* hint);
