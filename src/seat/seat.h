// A player in one of the four chairs. The game asks every decision of the
// seat in the chair through this one interface and never asks what kind of
// player sits there: the human through the dialogs, the classic computer,
// the expert, a test's script or a match's player.
//
// The public calls mark the question as asked (table/asking.h) for as long as the
// seat takes to answer, so that whoever answers for the human can tell the
// questions apart; a kind of seat supplies the answers.
#pragma once

// Why a seat holding six cards lays one away.
enum class LAYAWAY : signed char {
    pickedup,    // the dealer has taken the turned-up card
    partnergave, // a lone player has been handed the partner's best card
};

class Seat {
  public:
    virtual ~Seat() = default;

    // Round one: whether the dealer is to take the turned-up card.
    bool firstround(signed char person, signed char dealer);
    // Round two: the suit the seat names (notrump under /notrump), or -1 for
    // a pass, which a stuck dealer may not give.
    signed char secondround(signed char person, bool stuck);
    // Asked of the seat that has just made trump, in either round.
    bool goalone(signed char person);
    // The card laid away from the six in the hand.
    signed char discard(signed char person, LAYAWAY why);
    // The card handed to a lone partner.
    signed char partnercard(signed char partner);
    // The card to lead, or to play to the trick on the table.
    signed char play(signed char person);
    // Under /defend, asked of a defender once trump is made.
    bool defendalone(signed char person);
    // Under /farmer, asked before round one of a seat that may trade three
    // nines and tens for the kitty.
    bool farmer(signed char person);

  private:
    virtual bool answerfirstround(signed char person, signed char dealer) = 0;
    virtual signed char answersecondround(signed char person, bool stuck) = 0;
    virtual bool answergoalone(signed char person) = 0;
    virtual signed char answerdiscard(signed char person, LAYAWAY why) = 0;
    virtual signed char answerpartnercard(signed char partner) = 0;
    virtual signed char answerplay(signed char person) = 0;
    // A seat that knows nothing of the house rules never defends alone and
    // keeps the hand it was dealt.
    virtual bool answerdefendalone(signed char) { return false; }
    virtual bool answerfarmer(signed char) { return false; }
};

// The seat in a chair for the game in progress.
Seat& seatin(signed char chair);

// Puts a player in a chair for every game to come, as a match or a test
// does; nullptr hands the chair back to the game's own choice.
void sitdown(signed char chair, Seat* seat);

// The game's own choice for a chair, taken unless a player sat down in it.
void offerchair(signed char chair, Seat& seat);
