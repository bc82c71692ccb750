// What the game is asking now, and of which chair. Whoever answers for the
// human (a test's player, the soak's monkey, a match) tells one question
// from another by this, never by the words on the screen.
#pragma once

enum class ASKING : signed char {
    nothing,
    firstround,  // pass, or order (or pick) up the turned-up card
    secondround, // pass, or make another suit trump
    whichsuit,   // within round two: the suit to make
    goalone,     // whether the maker plays alone
    discard,     // the card laid away from six
    partnercard, // the card handed to a lone partner
    play,        // the card to lead or follow with
    laydown,     // the unbeatable hand shown before it scores
    playagain,   // the end of a game
    defendalone, // whether a defender plays alone against the makers
    farmer,      // whether a farmer's hand trades three cards for the kitty
};

struct ASKED {
    ASKING asking = ASKING::nothing;
    signed char chair = -1;
    // Round two of a dealer who may not pass.
    bool stuck = false;
};

ASKED asked();

// Told of each question as it is asked, before the chair answers; none by
// default. The review notes what the human could know at each of its own.
using QUESTIONWATCHER = void (*)(const ASKED& question);
void watchquestions(QUESTIONWATCHER watcher);

// Marks the question as asked while the object lives; the question it
// interrupted is asked again after it.
class ASKINGSCOPE {
  public:
    ASKINGSCOPE(ASKING asking, signed char chair, bool stuck = false);
    ~ASKINGSCOPE();
    ASKINGSCOPE(const ASKINGSCOPE&) = delete;
    ASKINGSCOPE& operator=(const ASKINGSCOPE&) = delete;

  private:
    ASKED interrupted;
};
