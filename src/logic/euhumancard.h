// The human's card for a lead or a follow, through the card dialog.
#pragma once

// yourturn ends the dialog's first line after the human's name, as in
// ", It's Your Lead  ". The chosen card has left the human's hand.
signed char choosehumancard(const char* yourturn, signed char renegecheck);
