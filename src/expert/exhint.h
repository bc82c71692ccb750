// The expert's advice to the human at each question, for the dialog's '?':
// the answer it would give and what the answers are worth in points for the
// human's side. Asking never moves anything the computer seats will do.
#pragma once

#include "screen/eudialog.h"

// Advice on the turned-up card: pass, order up (or pick up) or go alone.
bool hintturnedup(DIALOGHINT* hint);
// Advice in the second round: pass, or the best suit to make, alone or not.
bool hintwhethertoname(DIALOGHINT* hint);
// The suit to name once the human has chosen to make trump, or to go alone.
bool hintwhichsuit(DIALOGHINT* hint);
bool hintwhichsuitalone(DIALOGHINT* hint);
// The card to lead or follow with, and the worth of the best three.
bool hintcard(DIALOGHINT* hint);
// The card to lay away, the dealer's or a lone player's, and the worth of the best three.
bool hintdiscard(DIALOGHINT* hint);
// The card to pass a lone partner, and the worth of the best three.
bool hintpartnercard(DIALOGHINT* hint);
// Whether to defend alone, and whether to trade a farmer's hand: the
// answer the expert would give, with the worth of each.
bool hintdefendalone(DIALOGHINT* hint);
bool hintfarmer(DIALOGHINT* hint);
