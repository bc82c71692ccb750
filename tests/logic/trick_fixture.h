// A hand in play with hearts trump (the jack of diamonds moved into hearts),
// four seats in the game, and the human's card dialogs answered from a list.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "cards/deck_fixture.h"
#include "cards/euchre.h"
#include "platform/headless.h"
#include "screen/eudialog.h"
#include "support/question.h"

class TrickTest : public DeckTest {
  protected:
    void SetUp() override {
        DeckTest::SetUp();
        std::strcpy(text(player[3].name), "ME");
        dialog = DIALOG{};
        maketrump(0);
        headless_on_wait([this] { answerdialog(); });
    }

    void TearDown() override {
        headless_on_wait(nullptr);
        DeckTest::TearDown();
    }

    // The cards already on the table in this trick, seat and card.
    static void tricksofar(std::initializer_list<std::pair<signed char, const char*>> played) {
        CARDPILE& pile = gamedata.cardpile;
        pile.index = 0;
        for (const auto& [seat, code] : played) {
            pile.player[pile.index] = seat;
            pile.card[pile.index++] = cardnamed(code);
        }
    }

    static void history(std::initializer_list<const char*> codes, int index) {
        CARDHISTORY& h = gamedata.cardsplayed;
        int n = 0;
        for (const char* code : codes) {
            h.card[n] = cardnamed(code);
            h.player[n] = static_cast<signed char>(n % 4);
            n++;
        }
        h.index = static_cast<signed char>(index);
    }

    static std::string lastplayed() {
        const CARDPILE& pile = gamedata.cardpile;
        return pile.index == 0 ? "nothing" : nameofcard(pile.card[pile.index - 1]);
    }

    // The human's dialogs choose these buttons (a card's place in the hand),
    // in order; each first line shown is kept.
    std::deque<int> answers;
    std::vector<std::string> firstlines;

  private:
    void answerdialog() {
        if (dialog.dialogactive != 1 || dialog.selectionmade != 0) {
            return;
        }
        firstlines.push_back(dialog.text_line_one);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog.text_line_one;
            answers.push_back(0);
        }
        takebutton(answers.front());
        answers.pop_front();
    }
};
