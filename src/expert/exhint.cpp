#include "expert/exhint.h"

#include <cstdio>

#include "cards/eucard.h"
#include "cards/euchre.h"
#include "cards/eutable.h"
#include "expert/exbid.h"
#include "expert/expert.h"
#include "expert/explay.h"
#include "expert/exworth.h"

namespace {

const char* const suitwords[5] = {"Hearts", "Diamonds", "Clubs", "Spades", "No trump"};

// The card's short name: rank then the suit's code page symbol, as the hand
// shows it; a terminal without the symbols shows their letters ("10H").
void cardname(signed char cardnum, char* name, std::size_t size) {
    const char* ranks[6] = {"9", "10", "J", "Q", "K", "A"};
    std::snprintf(name, size, "%s%c", ranks[cardnum % 6], static_cast<char>(3 + cardnum / 6));
}

// The best option with this answer, or null when it is not offered.
const BIDWORTH* bestof(const BIDCHOICE& choice, int answer) {
    for (const BIDWORTH& option : choice.options) {
        if (option.answer == answer) {
            return &option;
        }
    }
    return nullptr;
}

// Moves the hint to the best card and lists the worth of the best three; a
// card that is the only one allowed has nothing to be weighed against.
bool cardhint(DIALOGHINT* hint, const CARDCHOICE& choice) {
    if (choice.options.empty()) {
        return false;
    }
    hint->button = static_cast<signed char>(slotinhand(human, choice.card()));
    for (std::size_t n = 0; n < choice.options.size() && n < 3; ++n) {
        char name[4];
        cardname(choice.options[n].card, name, sizeof name);
        if (choice.options.size() == 1) {
            addhintonly(hint, name);
        } else {
            addhintworth(hint, name, choice.options[n].points);
        }
    }
    return true;
}

// The suits are offered in order without the turned-down one, no trump
// after them: the best to name for the answer already given, with the worth
// of naming each.
bool suithint(DIALOGHINT* hint, int answer) {
    BIDCHOICE choice = expertothertrump(humanknowledge());
    const BIDWORTH* best = bestof(choice, answer);
    int button = 0;
    for (signed char suit = 0; suit <= notrump; ++suit) {
        if (suit == cardturnedup / 6) {
            continue;
        }
        if (suit == best->suit) {
            hint->button = static_cast<signed char>(button);
        }
        ++button;
        for (const BIDWORTH& option : choice.options) {
            if (option.answer == answer && option.suit == suit) {
                addhintworth(hint, suitwords[suit], option.points);
            }
        }
    }
    return true;
}

} // namespace

bool hintturnedup(DIALOGHINT* hint) {
    SEATVIEW view = humanknowledge();
    BIDCHOICE choice = expertturnedup(view);
    hint->button = static_cast<signed char>(choice.answer());
    const char* labels[3] = {"Pass", view.dealer == human ? "Pick" : "Order", "Alone"};
    for (int answer = bidpass; answer <= bidalone; ++answer) {
        addhintworth(hint, labels[answer], bestof(choice, answer)->points);
    }
    return true;
}

bool hintwhethertoname(DIALOGHINT* hint) {
    const SEATVIEW view = humanknowledge();
    BIDCHOICE choice = expertothertrump(view);
    // A stuck dealer's question has no pass button in front of the others.
    const bool stuck = view.dealerstuck != 0 && view.seat == view.dealer;
    hint->button = static_cast<signed char>(choice.answer() - (stuck ? 1 : 0));
    if (const BIDWORTH* pass = bestof(choice, bidpass)) {
        addhintworth(hint, "Pass", pass->points);
    }
    const BIDWORTH* make = bestof(choice, bidmake);
    const BIDWORTH* alone = bestof(choice, bidalone);
    char lone[24];
    std::snprintf(lone, sizeof lone, "%s alone", suitwords[alone->suit]);
    addhintworth(hint, suitwords[make->suit], make->points);
    addhintworth(hint, lone, alone->points);
    return true;
}

bool hintwhichsuit(DIALOGHINT* hint) {
    return suithint(hint, bidmake);
}

bool hintwhichsuitalone(DIALOGHINT* hint) {
    return suithint(hint, bidalone);
}

bool hintcard(DIALOGHINT* hint) {
    return cardhint(hint, expertcard(humanknowledge()));
}

bool hintdiscard(DIALOGHINT* hint) {
    return cardhint(hint, expertdiscard(humanknowledge()));
}

bool hintpartnercard(DIALOGHINT* hint) {
    return cardhint(hint, expertpartnercard(humanknowledge()));
}
