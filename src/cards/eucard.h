// The deck: building, drawing and dealing, ranking under a trump suit,
// sorting; and the card pictures on the table.
#pragma once

void initializecards();
signed char getcard();
void dealcards(signed char dealer);
void setcardvalue(signed char trumpsuit);
// The value setcardvalue gives a card, from its number alone and whatever
// the table holds: 0..5 plain, 6..12 trump, the left bower 11.
signed char valueundertrump(signed char cardnum, signed char trumpsuit);
signed char getleftbower(signed char trumpsuit);
void sortcardsdecending(signed char* cardarray, int numcards);
void sortcardsacending(signed char* cardarray, int numcards);
int counttrumpcards(signed char* cardarray, signed char numcards);
// Where the card lies in a seat's hand; 0 when it is not there.
int slotinhand(signed char person, signed char cardnum);

// A draw of k outcomes from the program's generator: (r * k) / 32768.
int randomchoice(int k);

void printcard(int x, int y, signed char cardnum);
void printfacedowncard(int x1, int y1, signed char direction, int cnum);
void removecards(signed char playernumber);
// The face-down cards of a computer seat as its hand now stands.
void redrawcomputerhand(signed char person);
void sorthumancards(signed char* cardarray, signed char numcards);
// Takes a card out of the human's hand, the rest keeping their order, and
// draws the hand again.
void takefromhumanhand(signed char cardnum);
// Puts a card at the end of a seat's hand, without drawing it.
void addcard(signed char person, signed char cardnum);
// 1 while every hand is shown face up (a replay); 0 in the game.
extern signed char openhands;
// Draws card n of a seat's hand in its place: face up for the human, face
// down for the others unless the hands are open.
void drawhandcard(signed char person, int n, signed char cardnum);
// A side seat's card face up, lying as its back lies, rank and suit on the
// row that the card over it leaves showing.
void printsidewayscard(int x1, int y1, signed char cardnum);
// The rest of the deck, face down in the centre of the table.
void printkitty();
