// Interrupt, terminate and hang-up ask the soak to stop: it starts no more
// runs, lets the running ones end, removes its folder and then dies of the
// signal, as it would have without the handler.
#pragma once

void catchstopsignals();
bool stoprequested();
// For the children, which die of these signals at once.
void defaultstopsignals();
[[noreturn]] void dieofstopsignal();
