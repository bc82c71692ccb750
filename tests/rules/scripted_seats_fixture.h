// The rules' fixture with four scripted players, their questions in one log.
// scriptseats() puts them in the chairs; after the test every chair goes back
// to the game's own players, so none is left holding a player that is gone.
#pragma once

#include <vector>

#include "rules/rules_fixture.h"
#include "seat/seat.h"
#include "support/scripted_seat.h"

class ScriptedSeatsTest : public RulesTest {
  protected:
    void TearDown() override {
        for (signed char chair = 0; chair < 4; ++chair) {
            sitdown(chair, nullptr);
        }
        RulesTest::TearDown();
    }

    void scriptseats() {
        for (signed char chair = 0; chair < 4; ++chair) {
            sitdown(chair, &seats[chair]);
        }
    }

    std::vector<ASKEDOF> log;
    ScriptedSeat seats[4] = {ScriptedSeat(log), ScriptedSeat(log), ScriptedSeat(log),
                             ScriptedSeat(log)};
};
