// A short way to set up what a seat knows: its hand and the cards played so
// far, named as in cards/deck_fixture.h ("JH", "10S").
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "cards/deck_fixture.h"
#include "expert/exview.h"

// The seat holds these cards and no others.
inline void holdcards(SEATVIEW& view, std::initializer_list<const char*> codes) {
    std::vector<signed char> cards = cardsnamed(codes);
    std::copy(cards.begin(), cards.end(), view.hand);
    view.handcount = static_cast<signed char>(cards.size());
}

// These cards follow the ones already played, each by the seat beside it.
inline void playcards(SEATVIEW& view, std::initializer_list<const char*> codes,
                      std::initializer_list<signed char> seats) {
    std::vector<signed char> cards = cardsnamed(codes);
    std::copy(cards.begin(), cards.end(), view.played + view.playedcount);
    std::copy(seats.begin(), seats.end(), view.playedby + view.playedcount);
    view.playedcount = static_cast<signed char>(view.playedcount + cards.size());
}
