// A player that knows nothing of the game: at the program's waits it presses
// random keys (the hot keys among them, F2 and F3 too, Esc never) and clicks
// random cells, with enough Enters and hot letters that the game moves on. It
// answers the play-again question with N once its games are played.
#pragma once

#include <random>

class Monkey {
  public:
    Monkey(unsigned seed, int games);
    void onwait(int gamesplayed);

  private:
    void letgo();
    void press();
    void click();
    int below(int n);

    std::mt19937 random;
    int games;
    // Buttons are let go where they were pressed: a release elsewhere could
    // land on the quit button, which ends the run as Esc does.
    int heldbuttons = 0;
    int heldcolumn = 1;
    int heldrow = 1;
};
