#include "support/game_checker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euabout.h"
#include "explain/euexplain.h"
#include "help/euhelp.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "rules/eugame.h"
#include "rules/eugmplay.h"
#include "screen/eudialog.h"
#include "screen/eumess.h"
#include "support/question.h"

namespace {

bool validcard(signed char cardnum) {
    return cardnum >= 0 && cardnum <= 23;
}

// Four, less the partner of each lone player: the maker's, and a lone
// defender's.
int trickspertrick() {
    int seats = 4;
    for (const PLAYERDATA& seat : player) {
        seats -= seat.isalone == 1 ? 1 : 0;
    }
    return seats;
}

// The seat of the team that plays alone, or -1.
int aloneinteam(int team) {
    return player[team].isalone == 1 ? team : player[team + 2].isalone == 1 ? team + 2 : -1;
}

int trickstaken() {
    return score[0].tricks + score[1].tricks;
}

int cardsheld() {
    int total = 0;
    for (const PLAYERDATA& seat : player) {
        total += seat.totalcards;
    }
    return total;
}

bool laiddown() {
    return trickstaken() == 5 && gamedata.cardsplayed.index == 0;
}

bool biddingornotdealt() {
    return gamedata.trumpsuit == -1 && gamedata.cardsplayed.index == 0;
}

// The human's last card stays in its hand once played.
bool humanslastcardplayed(signed char cardnum) {
    if (player[human].totalcards != 1 || player[human].card[0] != cardnum) {
        return false;
    }
    const CARDHISTORY& history = gamedata.cardsplayed;
    for (int n = 0; n < history.index; ++n) {
        if (history.card[n] == cardnum && history.player[n] == human) {
            return true;
        }
    }
    return false;
}

bool settled(int makers, int defenders) {
    return (makers == 3 && defenders == 1) || (makers == 1 && defenders == 3) || defenders == 3;
}

std::string position(int makers, int defenders) {
    return std::to_string(makers) + " to " + std::to_string(defenders);
}

std::string screentext(int x, int y, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += static_cast<char>(console_cell(x + i, y).character);
    }
    return text;
}

// A field the program pads with blanks: the text, then blanks to the width.
std::string padded(const char* text, std::size_t width) {
    std::string field(text);
    return field.size() < width ? field + std::string(width - field.size(), ' ') : field;
}

bool blankrow(int x1, int x2, int y) {
    return x1 > x2 || screentext(x1, y, x2 - x1 + 1) == std::string(x2 - x1 + 1, ' ');
}

constexpr char facedownfill = static_cast<char>(0xB1);

struct TAGPLACE {
    int x;
    int y;
};
constexpr TAGPLACE tagplaces[4] = {{3, 19}, {29, 7}, {67, 19}, {29, 23}};

// The cells of each seat's hand that only its cards or its tag use.
struct HANDAREA {
    int x1, y1, x2, y2;
};
constexpr HANDAREA handareas[4] = {
    {1, 7, 16, 20}, {27, 2, 60, 8}, {66, 7, 80, 20}, {27, 18, 60, 24}};

bool playing() {
    return gamedata.cardsplayed.index > 0 && gamedata.cardpile.index > 0;
}

// The human's hand as the arrangement leaves it: trump first, then hearts,
// diamonds, clubs and spades, each suit best first.
bool arranged(const PLAYERDATA& seat) {
    auto rank = [](signed char cardnum) {
        int suit = card[cardnum].suit;
        int group = suit == gamedata.trumpsuit ? 0 : 1 + suit;
        return group * 100 + (99 - card[cardnum].value);
    };
    for (int n = 0; n + 1 < seat.totalcards; ++n) {
        if (rank(seat.card[n]) > rank(seat.card[n + 1])) {
            return false;
        }
    }
    return true;
}

bool balloonshown() {
    const TAGPLACE origins[3] = {{3, 17}, {29, 5}, {67, 17}};
    for (const TAGPLACE& origin : origins) {
        if (console_cell(origin.x, origin.y).character == 0xC9) {
            return true;
        }
    }
    return false;
}

// The about screen or the boss screen stands over the table for now.
// With /explain the table also carries its balloons and summaries, over
// the tags and the centre that the classic screen keeps clear.
bool tablecovered() {
    return boxshown() || overlayopen(OVERLAY::help) || explain == 1 ||
           screentext(1, 1, 4) == "C:\\>";
}

bool roundtwoaskshuman() {
    return openquestion() == QUESTION::maketrump;
}

} // namespace

// Points are checked before a deal start, since without sound nothing
// waits between the scoring of a hand and the first card of the next deal.
void GameChecker::onwait() {
    checkcards();
    checktrick();
    checkpoints();
    checkdealstart();
    checktrickcounts();
    checkgameover();
    checkfollowing();
    checktrumpnamed();
    checklead();
    checkfarmer();
    // The screen is looked at again only once it or the game has moved on.
    std::array<long, 8> seen = {static_cast<long>(console_generation()),
                                gamedata.cardsplayed.index,
                                gamedata.cardpile.index,
                                score[0].tricks,
                                score[1].tricks,
                                score[0].points,
                                score[1].points,
                                dialog.dialogactive};
    if (seen != lastseen && !tablecovered()) {
        lastseen = seen;
        checkplayscreen();
        checkroundtwo();
    }
    takesnapshot();
    lasttricks[0] = score[0].tricks;
    lasttricks[1] = score[1].tricks;
}

// What scoring needs of the hand on the table, kept for the wait at which
// its points are first seen.
void GameChecker::takesnapshot() {
    if (gamedata.trumpsuit == -1 || scored) {
        return;
    }
    hand.maker = gamedata.whomadetrump;
    hand.loaner = gamedata.loaner;
    hand.roundtwo = gamedata.whohascardturnedup == -1;
    hand.notrump = gamedata.trumpsuit == notrump;
    // Card numbers run suit by suit, six to a suit: the suit as dealt, before
    // a jack turned down could join the trumps as their left bower.
    if (hand.roundtwo && gamedata.trumpsuit == cardturnedup / 6) {
        fail("the suit turned down was named trump");
    }
    if (gamedata.trumpsuit == notrump && (notrumpbid == 0 || !hand.roundtwo)) {
        fail(notrumpbid == 0 ? "no trump named without /notrump" : "no trump named in round one");
    }
    hand.humanalone = player[human].isalone;
    hand.lonedefender = aloneinteam(1 - hand.maker % 2);
    if (hand.lonedefender >= 0 && lonedefence == 0) {
        fail("a defender plays alone without /defend");
    }
    hand.partneralone = player[1].isalone;
    if (trickstaken() > 0) {
        hand.tricks[0] = score[0].tricks;
        hand.tricks[1] = score[1].tricks;
    }
}

// A card off the led suit is only played by a seat that holds none of it.
void GameChecker::checkfollowing() {
    const CARDHISTORY& history = gamedata.cardsplayed;
    if (history.index < checkedplays) {
        checkedplays = 0;
    }
    for (; checkedplays < history.index; ++checkedplays) {
        int first = checkedplays - checkedplays % trickspertrick();
        signed char ledsuit = card[history.card[first]].suit;
        signed char seat = history.player[checkedplays];
        if (card[history.card[checkedplays]].suit == ledsuit) {
            continue;
        }
        for (int n = 0; n < player[seat].totalcards; ++n) {
            signed char held = player[seat].card[n];
            if (card[held].suit == ledsuit && !humanslastcardplayed(held)) {
                fail("seat " + std::to_string(seat) + " did not follow suit");
            }
        }
    }
}

// The turned-down suit cannot be named in the second round.
void GameChecker::checktrumpnamed() const {
    if (gamedata.trumpsuit != -1 && gamedata.whohascardturnedup == -1 &&
        gamedata.whomadetrump != -1 && gamedata.trumpsuit == cardturnedup / 6) {
        fail("the turned-down suit was named trump");
    }
}

void GameChecker::checkcards() const {
    bool seen[24] = {};
    auto see = [&](signed char cardnum, const char* where) {
        if (!validcard(cardnum)) {
            fail(std::string("card number ") + std::to_string(cardnum) + " in " + where);
        }
        if (seen[cardnum] && !humanslastcardplayed(cardnum)) {
            fail(std::string("card ") + std::to_string(cardnum) + " twice, again in " + where);
        }
        seen[cardnum] = true;
    };
    for (const PLAYERDATA& seat : player) {
        if (seat.totalcards < 0 || seat.totalcards > 6) {
            fail("a seat holds " + std::to_string(seat.totalcards) + " cards");
        }
        if (seat.isingame == 1) {
            for (int n = 0; n < seat.totalcards; ++n) {
                see(seat.card[n], "a hand");
            }
        }
    }
    const CARDHISTORY& history = gamedata.cardsplayed;
    if (history.index < 0 || history.index > 5 * trickspertrick()) {
        fail("history of " + std::to_string(history.index) + " cards");
    }
    for (int n = 0; n < history.index; ++n) {
        see(history.card[n], "the cards played");
    }
    if (counts.deals > 0 && !validcard(cardturnedup)) {
        fail("turned-up card " + std::to_string(cardturnedup));
    }
    checkhandsizes();
}

// Once play has begun, every seat in the game holds five cards less those it
// has played: the exchanges of the bidding are over.
void GameChecker::checkhandsizes() const {
    const CARDHISTORY& history = gamedata.cardsplayed;
    if (history.index == 0) {
        return;
    }
    for (signed char seat = 0; seat < 4; ++seat) {
        if (player[seat].isingame == 0) {
            continue;
        }
        int held = player[seat].totalcards;
        for (int n = 0; n < history.index; ++n) {
            held += history.player[n] == seat ? 1 : 0;
        }
        if (seat == human && held == 6 && humanslastcardplayed(player[human].card[0])) {
            held = 5;
        }
        if (held != 5) {
            fail("seat " + std::to_string(seat) + " has held " + std::to_string(held) +
                 " cards in this hand");
        }
    }
}

void GameChecker::checktrick() const {
    const CARDPILE& pile = gamedata.cardpile;
    const CARDHISTORY& history = gamedata.cardsplayed;
    if (pile.index < 0 || pile.index > trickspertrick() || pile.index > history.index) {
        fail("a trick of " + std::to_string(pile.index) + " cards after " +
             std::to_string(history.index) + " played");
    }
    for (int i = 0; i < pile.index; ++i) {
        int n = history.index - pile.index + i;
        if (pile.card[i] != history.card[n] || pile.player[i] != history.player[n]) {
            fail("the trick is not the end of the history");
        }
    }
}

// A deal starts with one card in the hand of the seat at the dealer's left.
void GameChecker::checkdealstart() {
    bool started = biddingornotdealt() && cardsheld() == 1;
    if (started && !dealing) {
        if (awaitingnewgame) {
            startnewgame();
        }
        signed char first = 0;
        while (player[first].totalcards == 0) {
            ++first;
        }
        dealer = (first + 3) % 4;
        if (dealer != expecteddealer) {
            fail("seat " + std::to_string(dealer) + " deals, seat " +
                 std::to_string(expecteddealer) + " was next");
        }
        if (std::strcmp(text(dealername), text(player[dealer].name)) != 0) {
            fail("the dealer label does not name the dealer");
        }
        if (score[0].points >= maxpoints || score[1].points >= maxpoints) {
            fail("a deal after the game was won");
        }
        if (stickdealer == 1 && dealsthishand > 0) {
            fail("a deal thrown in with the dealer stuck");
        }
        checknames();
        if (!tablecovered()) {
            checkdealscreen();
        }
        currenttrickstart = -1;
        roundtwostart = -1;
        expecteddealer = (dealer + 1) % 4;
        counts.deals += 1;
        counts.thrownin += dealsthishand > 0 ? 1 : 0;
        dealsthishand += 1;
        scored = false;
        dealtseen = false;
        traded = false;
        positions.clear();
        hand = HANDSNAPSHOT{};
        hand.dealer = dealer;
        hand.points[0] = score[0].points;
        hand.points[1] = score[1].points;
    }
    dealing = started;
}

// The names chosen at start-up stay for the whole run.
void GameChecker::checknames() {
    std::string names;
    for (const PLAYERDATA& seat : player) {
        names += text(seat.name);
        names += '/';
    }
    if (firstnames.empty()) {
        firstnames = names;
    } else if (names != firstnames) {
        fail("the names changed from " + firstnames + " to " + names);
    }
}

// The score is put back to 0 before the first deal of every game after the
// first, and the deal starts again from seat 1.
void GameChecker::startnewgame() {
    if (score[0].points != 0 || score[1].points != 0) {
        fail("a new game did not start from 0 points");
    }
    lastpoints[0] = 0;
    lastpoints[1] = 0;
    expecteddealer = 1;
    awaitingnewgame = false;
}

void GameChecker::checkpoints() {
    int gained[2] = {score[0].points - lastpoints[0], score[1].points - lastpoints[1]};
    if (gained[0] == 0 && gained[1] == 0) {
        return;
    }
    lastpoints[0] = score[0].points;
    lastpoints[1] = score[1].points;
    if (awaitingnewgame && score[0].points == 0 && score[1].points == 0) {
        return;
    }
    if (scored) {
        fail("points changed twice in one hand");
    }
    int team = gained[0] != 0 ? 0 : 1;
    if (gained[1 - team] != 0 || (gained[team] != 1 && gained[team] != 2 && gained[team] != 4)) {
        fail("points rose by " + std::to_string(gained[0]) + " and " + std::to_string(gained[1]));
    }
    takesnapshot();
    checkscoring(team, gained[team]);
    checkbidding();
    checkstoppedplay();
    scored = true;
    dealsthishand = 0;
    counts.hands += 1;
}

// The points against the trick counts the hand ended with.
void GameChecker::checkscoring(int team, int gained) const {
    if (hand.maker < 0 || hand.maker > 3) {
        fail("points changed with no maker, to " + std::to_string(score[0].points) + " and " +
             std::to_string(score[1].points));
    }
    const int* tricks = hand.tricks;
    int makers = hand.maker % 2;
    bool alone = hand.loaner == 1;
    int expectedteam = tricks[makers] < 3 ? 1 - makers : makers;
    int euchre = hand.lonedefender >= 0 ? 4 : 2;
    int expected = tricks[makers] < 3 ? euchre : tricks[makers] < 5 ? 1 : alone ? 4 : 2;
    if (team != expectedteam || gained != expected) {
        fail("team " + std::to_string(team) + " scored " + std::to_string(gained) + " for " +
             position(tricks[makers], tricks[1 - makers]) + (alone ? " alone" : "") +
             (hand.lonedefender >= 0 ? " against a lone defender" : ""));
    }
}

// The human may go alone at any score; the classic computer seats stop a
// point or two short of the target. The expert weighs the score itself.
// With /canadian the dealer's partner who orders up is alone.
void GameChecker::checkbidding() const {
    if (canadianloner == 1 && !hand.roundtwo && hand.maker == (hand.dealer + 2) % 4 &&
        hand.loaner != 1) {
        fail("the dealer's partner ordered up and did not play alone");
    }
    int defender = hand.lonedefender;
    if (defender >= 0 && defender != human && expertplay == 0 &&
        hand.points[defender % 2] >= maxpoints - 2) {
        fail("seat " + std::to_string(defender) + " defended alone at " +
             std::to_string(hand.points[defender % 2]) + " points of " + std::to_string(maxpoints));
    }
    int team = hand.maker % 2;
    if (hand.loaner == 1 && hand.maker != human && expertplay == 0 &&
        hand.points[team] >= maxpoints - 2) {
        fail("seat " + std::to_string(hand.maker) + " went alone at " +
             std::to_string(hand.points[team]) + " points of " + std::to_string(maxpoints));
    }
}

void GameChecker::checkstoppedplay() {
    CHECKCOUNTS& c = counts;
    c.lonehands += hand.loaner;
    c.roundtwohands += hand.roundtwo ? 1 : 0;
    c.notrumphands += hand.notrump ? 1 : 0;
    c.humanmade += hand.maker == human ? 1 : 0;
    c.humanalone += hand.humanalone;
    c.partneralone += hand.partneralone;
    c.dealernamedunderstick +=
        stickdealer == 1 && hand.roundtwo && hand.maker == hand.dealer ? 1 : 0;
    if (positions.empty()) {
        c.laydowns += 1;
        return;
    }
    for (size_t n = 0; n + 1 < positions.size(); ++n) {
        auto [a, d] = positions[n];
        if (settled(a, d) && skipok == 1) {
            fail("play went on at " + position(a, d));
        }
        c.playedonfromthreenil += a == 3 && d == 0 ? 1 : 0;
    }
    auto [a, d] = positions.back();
    if (a + d < 5 && (skipok == 0 || !settled(a, d))) {
        fail("play stopped at " + position(a, d));
    }
    if (a + d < 5) {
        c.stoppedatthreeone += a == 3 && d == 1 ? 1 : 0;
        c.stoppedatonethree += a == 1 && d == 3 ? 1 : 0;
        c.stoppedeuchred += d == 3 && a != 1 ? 1 : 0;
    }
    bool euchred = a < 3;
    c.euchres += euchred ? 1 : 0;
    c.onepoint += !euchred && a < 5 ? 1 : 0;
    c.marches += a == 5 && hand.loaner == 0 ? 1 : 0;
    c.lonemarches += a == 5 && hand.loaner == 1 ? 1 : 0;
}

void GameChecker::checktrickcounts() {
    if (biddingornotdealt()) {
        if (trickstaken() != 0) {
            fail("tricks counted before play");
        }
        return;
    }
    if (laiddown() || (scored && trickstaken() == 0)) {
        return;
    }
    const int per = trickspertrick();
    int played = gamedata.cardsplayed.index - gamedata.cardpile.index;
    int completed = played / per;
    bool credited = trickstaken() == completed + 1 && gamedata.cardpile.index == per;
    if (played % per != 0 || (trickstaken() != completed && !credited)) {
        fail(std::to_string(trickstaken()) + " tricks counted after " +
             std::to_string(gamedata.cardsplayed.index) + " cards");
    }
    int before = lasttricks[0] + lasttricks[1];
    if (!scored && trickstaken() > before) {
        if (trickstaken() != before + 1) {
            fail("a trick went by unseen");
        }
        int makers = gamedata.whomadetrump % 2;
        positions.emplace_back(score[makers].tricks, score[1 - makers].tricks);
    }
}

void GameChecker::checkgameover() {
    if (openquestion() != QUESTION::playagain || awaitingnewgame) {
        return;
    }
    if (score[0].points < maxpoints && score[1].points < maxpoints) {
        fail("the game ended below maxpoints");
    }
    counts.games += 1;
    awaitingnewgame = true;
}

// The first trick is led from the dealer's left, skipping a seat out of the
// hand; every later one by the seat that took the trick before.
void GameChecker::checklead() {
    const CARDPILE& pile = gamedata.cardpile;
    if (!playing() || scored) {
        return;
    }
    int trickstart = gamedata.cardsplayed.index - pile.index;
    if (trickstart != currenttrickstart) {
        currenttrickstart = trickstart;
        lastwinner = trickwinner;
    }
    int expected = lastwinner;
    if (trickstart == 0) {
        expected = nextseat(static_cast<signed char>(dealer));
        while (player[expected].isingame == 0) {
            expected = nextseat(static_cast<signed char>(expected));
        }
    }
    if (pile.player[0] != expected) {
        fail("seat " + std::to_string(pile.player[0]) + " led trick " +
             std::to_string(trickstart / trickspertrick() + 1) + ", seat " +
             std::to_string(expected) + " should have");
    }
    if (pile.index == trickspertrick()) {
        signed char highcard = -1;
        signed char person = -1;
        gethighcard(&highcard, &person);
        trickwinner = person;
        checknotrumpwinner(person);
    }
}

// With no trump the highest card of the led suit by its printed rank, nine
// to ace with the jack between ten and queen, takes the trick; every card
// keeps its own suit.
void GameChecker::checknotrumpwinner(int winner) const {
    if (gamedata.trumpsuit != notrump) {
        return;
    }
    const CARDPILE& pile = gamedata.cardpile;
    int best = 0;
    for (int n = 0; n < pile.index; ++n) {
        signed char cardnum = pile.card[n];
        if (card[cardnum].suit != cardnum / 6) {
            fail("card " + std::to_string(cardnum) + " left its suit with no trump");
        }
        if (cardnum / 6 == pile.card[0] / 6 && cardnum % 6 > pile.card[best] % 6) {
            best = n;
        }
    }
    if (pile.player[best] != winner) {
        fail("with no trump seat " + std::to_string(winner) + " took a trick seat " +
             std::to_string(pile.player[best]) + " won with the led suit's highest card");
    }
}

// While a trick is on the table: its cards and nothing else in the centre,
// every tag, the labels, the trump panel and the score board up to date.
void GameChecker::checkplayscreen() const {
    if (!playing() || scored) {
        return;
    }
    const CARDPILE& pile = gamedata.cardpile;
    int trickend = 28 + 4 * (pile.index - 1) + 11;
    for (int row = 10; row <= 16; ++row) {
        if (!blankrow(trickend + 1, 59, row)) {
            fail("the centre shows more than the " + std::to_string(pile.index) +
                 " cards of the trick: row " + std::to_string(row) + " is \"" +
                 screentext(28, row, 32) + "\"");
        }
    }
    // A dialog covers the bottom rows: the human's tag, the labels and the
    // trump panel are looked at once it has closed.
    if (dialog.dialogactive == 1) {
        checkscoreboard();
        return;
    }
    for (int seat = 0; seat < 4; ++seat) {
        const char* name = text(player[seat].name);
        if (screentext(tagplaces[seat].x, tagplaces[seat].y, static_cast<int>(std::strlen(name))) !=
            name) {
            fail(std::string("the name tag of ") + name + " is missing during play");
        }
    }
    if (screentext(2, 21, 10) != padded(text(player[dealer].name), 10) ||
        screentext(2, 22, 5) != "Dealt") {
        fail("the dealer label shows \"" + screentext(2, 21, 10) + "\"");
    }
    const char* leader = text(player[pile.player[0]].name);
    if (screentext(2, 24, 10) != padded(leader, 10) || screentext(2, 25, 4) != "Lead") {
        fail("the lead label shows \"" + screentext(2, 24, 10) + "\" for " + leader);
    }
    const char* maker = text(player[gamedata.whomadetrump].name);
    int length = static_cast<int>(std::strlen(maker));
    if (screentext(69 + (length < 10 ? (10 - length) / 2 : 0), 22, length) != maker) {
        fail(std::string("the trump panel does not name the maker ") + maker + ": \"" +
             screentext(69, 22, 12) + "\"");
    }
    if (gamedata.trumpsuit == notrump && screentext(69, 24, 9) != " NO TRUMP") {
        fail("the trump panel shows \"" + screentext(69, 24, 9) + "\" with no trump");
    }
    checkscoreboard();
    if (sortok == 1 && player[human].isingame == 1 && !arranged(player[human])) {
        fail("the human's hand is not arranged for trump");
    }
}

void GameChecker::checkscoreboard() const {
    const std::string board[4] = {
        " Tricks: " + std::to_string(score[1].tricks) + " ",
        " Points: " + std::to_string(score[1].points) + " ",
        " Tricks: " + std::to_string(score[0].tricks) + " ",
        " Points: " + std::to_string(score[0].points) + " ",
    };
    const TAGPLACE places[4] = {{3, 4}, {3, 5}, {66, 4}, {66, 5}};
    for (int n = 0; n < 4; ++n) {
        std::string shown = screentext(places[n].x, places[n].y, static_cast<int>(board[n].size()));
        if (shown != board[n]) {
            fail("the score board shows \"" + shown + "\" for \"" + board[n] + "\"");
        }
    }
}

// A new deal starts on a cleared table: the one card dealt so far, the tags,
// and the score board with no tricks.
void GameChecker::checkdealscreen() const {
    for (int seat = 0; seat < 4; ++seat) {
        if (player[seat].totalcards != 0) {
            continue;
        }
        const char* name = text(player[seat].name);
        int length = static_cast<int>(std::strlen(name));
        if (screentext(tagplaces[seat].x, tagplaces[seat].y, length) != name) {
            fail(std::string("no name tag for ") + name + " at a new deal");
        }
        const HANDAREA& area = handareas[seat];
        for (int row = area.y1; row <= area.y2; ++row) {
            int x1 = area.x1;
            int x2 = area.x2;
            bool tagrow = row == tagplaces[seat].y;
            if (tagrow && !blankrow(tagplaces[seat].x + length, x2, row)) {
                fail("the hand of seat " + std::to_string(seat) + " was not cleared");
            }
            if (!tagrow && !blankrow(x1, x2, row)) {
                fail("the hand of seat " + std::to_string(seat) + " was not cleared: \"" +
                     screentext(x1, row, x2 - x1 + 1) + "\"");
            }
        }
    }
    for (int row = 10; row <= 16; ++row) {
        if (!blankrow(28, 59, row)) {
            fail("the centre was not cleared at a new deal");
        }
    }
    if (screentext(3, 4, 11) != " Tricks: 0 " || screentext(66, 4, 11) != " Tricks: 0 ") {
        fail("the score board still shows tricks at a new deal");
    }
}

// In the second round the turned-up card is gone, a face-down card stands
// for the deck, and a paced pause comes before the first seat is asked.
void GameChecker::checkroundtwo() {
    bool roundtwo = biddingornotdealt() && cardsheld() == 20 &&
                    screentext(29, 11, 10) == std::string(10, facedownfill);
    if (roundtwo && roundtwostart < 0) {
        roundtwostart = machine_clock_ns();
        roundtwopause = 300 * (10 - config.speed);
    }
    if (roundtwostart >= 0 && roundtwopause >= 0 && (balloonshown() || dialog.dialogactive == 1)) {
        std::int64_t paused = (machine_clock_ns() - roundtwostart) / 1000000;
        if (paused < roundtwopause) {
            fail("the second round began after " + std::to_string(paused) + " ms, not " +
                 std::to_string(roundtwopause));
        }
        roundtwopause = -1;
    }
    if (!roundtwoaskshuman()) {
        return;
    }
    if (screentext(29, 11, 10) != std::string(10, facedownfill)) {
        fail("no face-down card in the centre in the second round");
    }
    for (int row = 10; row <= 16; ++row) {
        if (!blankrow(41, 59, row)) {
            fail("the turned-up card is still in view in the second round");
        }
    }
}

namespace {

std::vector<signed char> sortedhand(const PLAYERDATA& seat) {
    std::vector<signed char> cards(seat.card, seat.card + seat.totalcards);
    std::sort(cards.begin(), cards.end());
    return cards;
}

bool nineorten(signed char cardnum) {
    return cardnum % 6 < 2;
}

bool contains(const std::vector<signed char>& cards, signed char cardnum) {
    return std::find(cards.begin(), cards.end(), cardnum) != cards.end();
}

} // namespace

// Before trump is made the hands change only by a farmer's trade.
void GameChecker::checkfarmer() {
    if (!biddingornotdealt() || cardsheld() != 20) {
        return;
    }
    if (!dealtseen) {
        for (int seat = 0; seat < 4; ++seat) {
            dealthands[seat] = sortedhand(player[seat]);
        }
        dealtseen = true;
        return;
    }
    for (int seat = 0; seat < 4; ++seat) {
        std::vector<signed char> now = sortedhand(player[seat]);
        if (now == dealthands[seat]) {
            continue;
        }
        if (farmershand == 0 || traded) {
            fail("seat " + std::to_string(seat) + "'s hand changed before round one");
        }
        const std::vector<signed char>& was = dealthands[seat];
        int dealtlow = 0;
        int given = 0;
        for (signed char cardnum : was) {
            dealtlow += nineorten(cardnum) ? 1 : 0;
            if (!contains(now, cardnum)) {
                given += nineorten(cardnum) ? 1 : 100;
            }
        }
        for (signed char cardnum : now) {
            bool dealt = cardnum == cardturnedup;
            for (int other = 0; other < 4; ++other) {
                dealt = dealt || (contains(dealthands[other], cardnum) && !contains(was, cardnum));
            }
            if (dealt) {
                fail("seat " + std::to_string(seat) + " traded for a card that was dealt");
            }
        }
        if (dealtlow < 3 || given != 3) {
            fail("seat " + std::to_string(seat) + " traded a hand of " + std::to_string(dealtlow) +
                 " nines and tens");
        }
        dealthands[seat] = now;
        traded = true;
    }
}

void GameChecker::fail(const std::string& what) const {
    throw GameFault(what);
}
