// The game's memory. The game calls these hooks at the moments of a hand;
// while a game is recorded each hand goes to the history file when it ends,
// and while a game is replayed each move is checked against the record.
// Nothing here stops the game: a hand the file cannot take yet waits for
// the next chance, a file that must be left alone turns the history off,
// and what was lost is said in one line on standard error once the
// terminal is restored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/eudialog.h"

struct HISTORYGAME;
struct HISTORYHAND;
struct HISTORYDECISION;
struct HISTORYANSWER;

// Recording. The file is opened at start-up; an empty path keeps no history.
void historystart(const std::string& path, std::uint32_t seed, int argc, char** argv);
// After historystart(""): the history is wanted but there is no place for
// it, and the hands that could not be kept are counted for the last line.
void historyhasnoplace();
// Writes what still waits, then closes the file.
void historystop();
// Whether hands go to the file: it is open and no replay runs.
bool historykept();
// The line left for standard error, or empty.
const std::string& historyproblem();
// Replaces that line; it is printed once the terminal is restored.
void historysetproblem(const std::string& line);

// Notes the new game's settings and names; a replay restores the recorded generator.
void historygamebegins();
// Starts a fresh hand; a replay stops here once the record has no more hands.
void historyhandbegins();
// Keeps the four hands and the turned-up card just dealt.
void historydeal(signed char dealer);
// Keeps a bid: round 1 or 2, result bidpass, bidtrump or bidalone.
void historybid(int round, signed char person, int result, signed char suit);
void historydiscard(signed char person, signed char cardnum);
// Keeps the card a lone player's partner passes over.
void historygive(signed char partner, signed char cardnum);
void historyplay(signed char person, signed char cardnum);
void historytrick(signed char winner);
// Keeps the human's choice in a dialog, for a replay to give back, and
// writes it to the file at once with what taking it back does (undostart,
// undowithin or undonothing), so that the game can be resumed from it.
void historyanswer(signed char choice, int offered);
// Keeps the worth of the human's decisions in the hand, weighed before it ends.
void historydecisions(const std::vector<HISTORYDECISION>& decisions);
// Sums up the hand and writes it, or in a replay checks it against the record.
void historyhandends();

// For the review: the game being played, the hand in play as collected so
// far (null between hands) and the last hand that ended (null before the
// game's first).
const HISTORYGAME& historygamenow();
const HISTORYHAND* historyhandinplay();
const HISTORYHAND* historylasthand();

// The last complete trick of the hand in progress (F2), and the player's
// statistics (F3).
void displaylasttrick();
void displaystatistics();

// Rewinding: the game is played again from its start, pauses left out and
// silently, the dialogs taking the answers given before, up to the first
// question past them, where play goes on live. It starts with the game
// (historygamebegins) after a resume or an answer taken back.
//
// The answer a dialog of count choices is given: a replay's recorded one,
// shown being made; a rewind's, taken (RESUMEFAILED when the game no
// longer comes to it as it did); or none, and the keys answer.
// listentogame makes it the dialog's source.
GIVENANSWER historygivenanswer(int count);
// 'u' in a bid or card question: takes back the human's last question of
// this hand and everything after it, then throws GAMEREWIND for the game to
// be played again up to that question. False, doing nothing, when this hand
// has no question to take back (or in a replay or a rewind).
bool historytakeback();
struct GAMEREWIND {};
struct RESUMEFAILED {
    std::string message;
};
// Goes on with a game of the file (read by loadresume) at its next game
// begins: its record, and its answers to give again.
void historyresume(const HISTORYGAME& game, const std::vector<HISTORYANSWER>& answers);
// Reads the game for --resume: id, or the newest unfinished one when 0. On
// failure the line for standard error, and false.
bool loadresume(const std::string& path, std::int64_t id, HISTORYGAME* game,
                std::vector<HISTORYANSWER>* answers, std::string* problem);

// Replay: the dialogs take the human's recorded answers instead of keys.
bool historyreplaying();
// The hand in progress was played before: a replay's, or one that a rewind
// plays again on its way back to a question (already recorded, weighed and
// coached when it was first played).
bool historyplaysagain();
// The recorder's side of a replay: the hooks check against this game until
// it ends.
void historyreplaybegins(const HISTORYGAME& game);
void historyreplayends();
// Hands and tricks found as recorded so far.
int historyreplayedhands();
int historyreplayedtricks();
