// The bidding as it goes, for /explain: each seat's bids beside its side's
// score board, in the free rows above and below it, and in the second round
// the suit turned down between the partner's hand and the trick. None of it
// covers a card, and all of it shows in a terminal of 24 rows.
#include <string>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "explain/euexplain.h"
#include "screen/eumlib.h"
#include "screen/eutext.h"

namespace {

// A blank column each side keeps the fields off the partner's hand.
constexpr int fieldwidth = 24;
// Seats 1 and 3 are the left board's side, 0 and 2 the right's.
constexpr int fieldx[4] = {57, 2, 57, 2};
constexpr int fieldy[4] = {2, 2, 6, 6};
constexpr int turneddownx = 17;
constexpr int turneddowny = 9;
constexpr int turneddownwidth = 49;

constexpr int bidpassed = 0;
constexpr int bidalone = 2;

struct SEATBIDS {
    std::string first;
    std::string second;
};

SEATBIDS bids[4];
bool secondround = false;
// Whether any of it is on the table, to be cleared.
bool shown = false;

// The suit as the cards show it: its code page symbol.
std::string suitsymbol(signed char suit) {
    return std::string(1, static_cast<char>(3 + suit));
}

// A first-round bid: a pass, the turned-up card ordered up, or picked up by
// the dealer, alone or not.
std::string firstroundwords(bool dealer, int result) {
    if (result == bidpassed) {
        return "pass";
    }
    const std::string made = dealer ? "picks up" : "orders up";
    return result == bidalone ? made + " alone" : made;
}

// A second-round bid: a pass, or the suit (or no trump) named, alone or
// not, short enough for the field beside a name of ten letters.
std::string secondroundwords(int result, signed char suit) {
    if (result == bidpassed) {
        return "pass";
    }
    if (suit == notrump) {
        return result == bidalone ? "NT alone" : "no trump";
    }
    return result == bidalone ? suitsymbol(suit) + " alone" : "names " + suitsymbol(suit);
}

// Text padded with blanks, or cut, to the width, so it covers what it replaces.
std::string fitted(const std::string& line, int width) {
    std::string field = line.substr(0, static_cast<std::size_t>(width));
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

std::string seatline(signed char seat) {
    const SEATBIDS& seatbids = bids[seat];
    if (seatbids.first.empty()) {
        return "";
    }
    std::string line = std::string(text(player[seat].name)) + " " + seatbids.first;
    return seatbids.second.empty() ? line : line + ", " + seatbids.second;
}

std::string turneddownline() {
    if (!secondround || cardturnedup < 0 || cardturnedup > 23) {
        return "";
    }
    const std::string line =
        suitsymbol(static_cast<signed char>(cardturnedup / 6)) + " turned down";
    const int left = (turneddownwidth - static_cast<int>(line.size())) / 2;
    return std::string(static_cast<std::size_t>(left), ' ') + line;
}

void drawbids() {
    color_(config.forecolor, config.backcolor, -1);
    for (signed char seat = 0; seat < 4; ++seat) {
        printtext(fieldx[seat], fieldy[seat], fitted(seatline(seat), fieldwidth));
    }
    printtext(turneddownx, turneddowny, fitted(turneddownline(), turneddownwidth));
    shown = true;
}

} // namespace

void explainbid(int round, signed char person, signed char dealer, int result, signed char suit) {
    if (explain != 1 || person < 0 || person > 3) {
        return;
    }
    // A seat bidding first-round again is the first bid of a new deal.
    if (round == 1 && !bids[person].first.empty()) {
        explainbidsdone();
    }
    if (round == 1) {
        bids[person].first = firstroundwords(person == dealer, result);
    } else {
        secondround = true;
        bids[person].second = secondroundwords(result, suit);
    }
    drawbids();
}

void explainbidsdone() {
    if (explain != 1 || !shown) {
        return;
    }
    bids[0] = bids[1] = bids[2] = bids[3] = SEATBIDS{};
    secondround = false;
    drawbids();
    shown = false;
}
