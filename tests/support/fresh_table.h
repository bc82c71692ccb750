// The table before a deal, for the tests that set hands by hand: the deck
// built and undealt, every seat in the game with an empty hand (names kept),
// no trump, no maker and nobody holding the turned-up card.
#pragma once

void freshtable();
