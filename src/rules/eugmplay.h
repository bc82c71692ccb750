// Trick play and scoring, the dealer's pick-up, going alone, unbeatable
// hands, and the hand value.
#pragma once

#include <cstdint>

#include "seat/seat.h"

void pickcardup(signed char dealer);
// The seat in the chair lays one of its six cards out of play.
void layaway(signed char person, LAYAWAY why);
void playcard(signed char person, signed char cardnum);
void gethighcard(signed char* highcard, signed char* person);
signed char whotooktrick();
void whogetspoints();
void getpartnersbest(signed char partner, signed char person);
signed char laydownhand();
// With /defend, each defender in turn from the makers' left may play alone.
void offerdefence();
// What euchred makers give the defenders: 2, or 4 to a lone defender.
int euchrepoints();
std::int32_t gethandvalue(signed char* cardarray);
std::int32_t power(std::int32_t num, std::int32_t exponent);
