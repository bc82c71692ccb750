// The computer players: judging a hand, leading a trick, following a lead.
#pragma once

int evaluatehand(signed char* cardarray, int numcards);
void leadoff(signed char person);
signed char getcarddesire(int num, signed char* cardarray, signed char person);
void playofflead(signed char lead);
void decidewhichcardtoplay(signed char person);
// The classic computer's card for a seat, whatever way the seat plays.
signed char classiclead(signed char person);
signed char classicfollow(signed char person);
