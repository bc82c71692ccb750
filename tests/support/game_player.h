// A player for whole headless runs of the program. At every wait it looks at
// what is asking (the about screen, the name entry, a dialog) and answers by
// typing keys, now and then by clicking, with choices drawn from its own
// seeded generator so that over many seeds every kind of bid, lone hand,
// discard and card play happens.
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "screen/eudialog.h"

struct PLAYERCOUNTS {
    int aboutscreens = 0;
    int names = 0;
    int roundonepasses = 0;
    int roundoneorders = 0;
    int roundonealone = 0;
    int roundtwopasses = 0;
    int roundtwomakes = 0;
    int roundtwoalone = 0;
    int stuckquestions = 0;
    int cancels = 0;
    int notrumps = 0;
    int cardschosen = 0;
    int renegetries = 0;
    int refusals = 0;
    int laydowns = 0;
    int clicks = 0;
    int playagainyes = 0;
    int playagainno = 0;
};

class GamePlayer {
  public:
    // games: how many games to play before answering the end question no.
    GamePlayer(unsigned seed, int games, bool usemouse);

    // To be called at every wait of the program.
    void onwait();

    PLAYERCOUNTS counts;

  private:
    enum class Asking { nothing, about, name, dialogbox };

    struct ASKER {
        Asking asking = Asking::nothing;
        signed char boxtype = -1;
        signed char numbuttons = -1;
        const char* lineone = nullptr;
        const char* linetwo = nullptr;
        bool operator==(const ASKER&) const = default;
    };

    Asking whatasks() const;
    ASKER whoasks(Asking asking) const;
    bool keyswaiting() const;
    void typeahead();

    void closeabout();
    void entername();
    void answerdialog();
    void answerquestion();
    void answercardchoice();

    int choosebutton(const std::vector<int>& weights);
    void pressbutton(int button);
    void clickrectangle(int n);
    void typecode(int code);
    bool chance(int percent);
    int below(int n);

    std::mt19937 random;
    int gamesleft;
    bool usemouse;
    ASKER answered;
    int waitssinceanswer = 0;
    // Keys chosen but not typed yet, and the bytes that may wait in the
    // console at once (an extended key takes two).
    std::deque<int> typing;
    static constexpr int roomfortyping = 10;
};
