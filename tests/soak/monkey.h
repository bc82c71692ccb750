// A player that knows nothing of the game: at the program's waits it presses
// random keys (the hot keys among them, F2 and F3 too, Esc never) and clicks
// random cells, with enough Enters and hot letters that the game moves on. It
// answers the play-again question with N once its games are played, or with
// Y for as long as it is told to play on.
#pragma once

#include <random>

class Monkey {
  public:
    Monkey(unsigned seed, int games);
    void onwait(int gamesplayed);
    // While on, the monkey never presses N: a stray N would end the run at
    // the play-again question.
    void playon(bool on) { playingon = on; }

  private:
    void letgo();
    void press();
    void click();
    int below(int n);

    std::mt19937 random;
    int games;
    bool playingon = false;
    // Buttons are let go where they were pressed: a release elsewhere could
    // land on the quit button, which ends the run as Esc does.
    int heldbuttons = 0;
    int heldcolumn = 1;
    int heldrow = 1;
};
