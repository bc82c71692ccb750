// A headless table at top speed with a fresh deck, empty hands and no trump,
// and a short way to name cards: "JH" is the jack of hearts, "10S" the ten of
// spades.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "support/fresh_table.h"
#include "support/headless_fixture.h"

inline signed char cardnamed(const std::string& code) {
    const std::string ranks[6] = {"9", "10", "J", "Q", "K", "A"};
    const std::string suits = "HDCS";
    std::string rank = code.substr(0, code.size() - 1);
    for (int position = 0; position < 6; position++) {
        if (ranks[position] == rank) {
            return static_cast<signed char>(suits.find(code.back()) * 6 + position);
        }
    }
    ADD_FAILURE() << "no card named " << code;
    return 0;
}

inline std::vector<signed char> cardsnamed(std::initializer_list<const char*> codes) {
    std::vector<signed char> cards;
    for (const char* code : codes) {
        cards.push_back(cardnamed(code));
    }
    return cards;
}

inline std::string nameofcard(signed char cardnum) {
    const char* ranks[6] = {"9", "10", "J", "Q", "K", "A"};
    return std::string(ranks[cardnum % 6]) + "HDCS"[cardnum / 6];
}

inline std::vector<std::string> namesofcards(const signed char* cards, int count) {
    std::vector<std::string> names;
    for (int n = 0; n < count; n++) {
        names.push_back(nameofcard(cards[n]));
    }
    return names;
}

// Trump as the bidding rounds leave it: values set and the left bower moved
// into the trump suit.
inline void maketrump(signed char trumpsuit) {
    setcardvalue(trumpsuit);
    card[getleftbower(trumpsuit)].suit = trumpsuit;
    gamedata.trumpsuit = trumpsuit;
}

inline void givehand(signed char person, std::initializer_list<const char*> codes) {
    PLAYERDATA& seat = player[person];
    seat.totalcards = 0;
    for (const char* code : codes) {
        seat.card[seat.totalcards++] = cardnamed(code);
    }
}

inline std::vector<std::string> handof(signed char person) {
    return namesofcards(player[person].card, player[person].totalcards);
}

class DeckTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        config = CONFIGDATA{1, 14, 1, 7, 0, 3, 5, 10, {}};
        sortok = 1;
        debug = 0;
        inbios = 0;
        mouseok = 1;
        for (PLAYERDATA& seat : player) {
            seat = PLAYERDATA{};
        }
        freshtable();
    }
};
