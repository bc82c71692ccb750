#include "expert/exsolver.h"

#include <algorithm>

namespace {

// Small enough to stay in the processor's cache: a deal's search returns to
// few positions, and a table sixteen times the size, with its misses, made
// the searches a quarter slower.
constexpr int tablebits = 12;

// The seat after this one, passing over those sitting out.
int nextactive(int seat, int sittingout, int defenderout) {
    do {
        seat = (seat + 1) & 3;
    } while (seat == sittingout || seat == defenderout);
    return seat;
}

// Whether a card takes the trick from its holder: higher in its group, or a
// trump when there is one.
bool beats(int challenger, int holder, bool trumpless) {
    if (groupofbit(challenger) == groupofbit(holder)) {
        return challenger > holder;
    }
    return !trumpless && groupofbit(challenger) == 0;
}

// Sorts a few moves by their keys, smallest first, moves of equal keys kept
// in the order they came.
void sortmoves(int* bits, int* keys, int moves) {
    for (int n = 1; n < moves; ++n) {
        int bit = bits[n];
        int key = keys[n];
        int m = n;
        for (; m > 0 && key < keys[m - 1]; --m) {
            bits[m] = bits[m - 1];
            keys[m] = keys[m - 1];
        }
        bits[m] = bit;
        keys[m] = key;
    }
}

// Spreads the bits of a hash over the whole word.
std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

} // namespace

int trickwinner(const signed char* trickbits, int count, bool trumpless) {
    int best = 0;
    for (int n = 1; n < count; ++n) {
        if (beats(trickbits[n], trickbits[best], trumpless)) {
            best = n;
        }
    }
    return best;
}

int seattoplay(const OPENTABLE& table) {
    int seat = table.leader;
    for (int n = 0; n < table.played; ++n) {
        seat = nextactive(seat, table.sittingout, table.defenderout);
    }
    return seat;
}

CARDSET legalcards(const OPENTABLE& table) {
    CARDSET hand = table.hand[seattoplay(table)];
    if (table.played == 0) {
        return hand;
    }
    CARDSET followers = hand & groupmask(groupofbit(table.trick[0]));
    return followers != 0 ? followers : hand;
}

Solver::Solver() : entries(std::size_t{1} << tablebits) {
    for (ENTRY& entry : entries) {
        entry.leader = -1;
        entry.trumpless = false;
    }
}

// Takes up the table's hands and the trick in progress for a search.
void Solver::load(const OPENTABLE& table) {
    for (int seat = 0; seat < 4; ++seat) {
        hand[seat] = seat == table.sittingout || seat == table.defenderout ? 0 : table.hand[seat];
    }
    sittingout = table.sittingout;
    defenderout = table.defenderout;
    trumpless = table.trumpless;
    leader = table.leader;
    count = table.played;
    players = 4 - (sittingout == -1 ? 0 : 1) - (defenderout == -1 ? 0 : 1);
    int seat = leader;
    for (int n = 0; n < count; ++n) {
        trick[n] = table.trick[n];
        trickseat[n] = static_cast<signed char>(seat);
        seat = nextactive(seat, sittingout, defenderout);
    }
}

int Solver::tricksforevenseats(const OPENTABLE& table) {
    load(table);
    return search(-1, 6);
}

bool Solver::atleast(const OPENTABLE& table, int tricks) {
    load(table);
    return search(tricks - 1, tricks) >= tricks;
}

std::vector<Solver::MOVEVALUE> Solver::valuemoves(const OPENTABLE& table) {
    load(table);
    int seat = seattoplay(table);
    int bits[8];
    int moves = generate(seat, bits);
    std::vector<MOVEVALUE> values;
    for (int n = 0; n < moves; ++n) {
        int savedleader = leader;
        int savedcount = count;
        signed char savedtrick[4];
        signed char savedseats[4];
        std::copy(trick, trick + 4, savedtrick);
        std::copy(trickseat, trickseat + 4, savedseats);
        play(seat, bits[n]);
        int even = 0;
        if (count == players) {
            int winner = trickseat[trickwinner(trick, count, trumpless)];
            even = winner % 2 == 0 ? 1 : 0;
            leader = winner;
            count = 0;
        }
        even += search(-1, 6);
        hand[seat] |= bitof(bits[n]);
        leader = savedleader;
        count = savedcount;
        std::copy(savedtrick, savedtrick + 4, trick);
        std::copy(savedseats, savedseats + 4, trickseat);
        values.push_back({bits[n], seat % 2 == 0 ? even : countcards(hand[seat]) - even});
    }
    return values;
}

// The moves of a seat, cheapest winner first when following, best first when
// leading. Of cards that nothing outside the hand separates only the lowest
// is kept.
int Solver::generate(int seat, int* bits) {
    CARDSET mine = hand[seat];
    CARDSET legal = mine;
    if (count > 0) {
        CARDSET followers = mine & groupmask(groupofbit(trick[0]));
        if (followers != 0) {
            legal = followers;
        }
    }
    CARDSET others = 0;
    for (int s = 0; s < 4; ++s) {
        if (s != seat) {
            others |= hand[s];
        }
    }
    for (int n = 0; n < count; ++n) {
        others |= bitof(trick[n]);
    }
    int moves = 0;
    int previous = -1;
    for (CARDSET rest = legal; rest != 0; rest &= rest - 1) {
        int bit = lowestbit(rest);
        bool joined = previous >= 0 && groupofbit(previous) == groupofbit(bit) &&
                      (others & (bitof(bit) - bitof(previous + 1))) == 0;
        if (!joined) {
            bits[moves++] = bit;
        }
        previous = bit;
    }
    int keys[8];
    if (count == 0) {
        // Leads: the best card of each suit first, trumps (group 0) before the rest.
        for (int n = 0; n < moves; ++n) {
            keys[n] = groupofbit(bits[n]) * 64 + (63 - bits[n]);
        }
        sortmoves(bits, keys, moves);
        return moves;
    }
    int winning = trickwinner(trick, count, trumpless);
    int holder = trick[winning];
    // Winners first, the cheapest first, unless a partner holds the trick;
    // then the low plain cards before any trump.
    bool partnerholds = (trickseat[winning] & 1) == (seat & 1);
    for (int n = 0; n < moves; ++n) {
        int bit = bits[n];
        bool wins = !partnerholds && beats(bit, holder, trumpless);
        bool trump = !trumpless && groupofbit(bit) == 0;
        keys[n] = (wins ? 0 : 64) + (trump && !wins ? 32 : 0) + (bit & 7);
    }
    sortmoves(bits, keys, moves);
    return moves;
}

// Moves a card from the seat's hand onto the trick.
void Solver::play(int seat, int bit) {
    hand[seat] &= ~bitof(bit);
    trick[count] = static_cast<signed char>(bit);
    trickseat[count] = static_cast<signed char>(seat);
    ++count;
}

// The table's slot for the position at the start of a trick.
Solver::ENTRY* Solver::probe() {
    std::uint64_t h =
        mix((std::uint64_t{hand[0]} << 32 | hand[1]) ^ mix(std::uint64_t{hand[2]} << 32 | hand[3]) ^
            static_cast<std::uint64_t>(leader));
    return &entries[h & (entries.size() - 1)];
}

// Whether the slot holds this position: the same hands, leader and trump.
bool Solver::holds(const ENTRY* entry) const {
    return entry->leader == leader && entry->trumpless == trumpless && entry->hand[0] == hand[0] &&
           entry->hand[1] == hand[1] && entry->hand[2] == hand[2] && entry->hand[3] == hand[3];
}

// Takes the slot for this position, nothing yet known of its tricks.
void Solver::keep(ENTRY* entry) const {
    std::copy(hand, hand + 4, entry->hand);
    entry->leader = static_cast<signed char>(leader);
    entry->trumpless = trumpless;
    entry->lower = 0;
    entry->upper = static_cast<signed char>(countcards(hand[leader]));
}

// Each seat has one card left: the trick plays itself.
int Solver::lasttrick() {
    int seat = leader;
    for (int n = 0; n < players; ++n) {
        trick[n] = static_cast<signed char>(lowestbit(hand[seat]));
        trickseat[n] = static_cast<signed char>(seat);
        seat = nextactive(seat, sittingout, defenderout);
    }
    return trickseat[trickwinner(trick, players, trumpless)] % 2 == 0 ? 1 : 0;
}

// Alpha-beta from here to the end of the deal: the tricks seats 0 and 2 take.
int Solver::search(int alpha, int beta) {
    ++visited;
    int seat = count == 0 ? leader : nextactive(trickseat[count - 1], sittingout, defenderout);
    ENTRY* entry = nullptr;
    int alpha0 = alpha;
    int beta0 = beta;
    if (count == 0) {
        int left = countcards(hand[leader]);
        if (left == 0) {
            return 0;
        }
        if (left == 1) {
            return lasttrick();
        }
        if (beta <= 0) {
            return 0;
        }
        if (alpha >= left) {
            return left;
        }
        entry = probe();
        if (holds(entry)) {
            if (entry->lower >= beta || entry->lower == entry->upper) {
                return entry->lower;
            }
            if (entry->upper <= alpha) {
                return entry->upper;
            }
            alpha = std::max(alpha, static_cast<int>(entry->lower));
            beta = std::min(beta, static_cast<int>(entry->upper));
            alpha0 = alpha;
            beta0 = beta;
        } else {
            keep(entry);
        }
    }
    int bits[8];
    int moves = generate(seat, bits);
    bool maximising = seat % 2 == 0;
    int best = maximising ? -1 : 99;
    for (int n = 0; n < moves; ++n) {
        play(seat, bits[n]);
        int value;
        if (count == players) {
            int savedleader = leader;
            int winner = trickseat[trickwinner(trick, count, trumpless)];
            int gained = winner % 2 == 0 ? 1 : 0;
            signed char savedtrick[4];
            signed char savedseats[4];
            std::copy(trick, trick + 4, savedtrick);
            std::copy(trickseat, trickseat + 4, savedseats);
            leader = winner;
            count = 0;
            value = gained + search(alpha - gained, beta - gained);
            leader = savedleader;
            count = players;
            std::copy(savedtrick, savedtrick + 4, trick);
            std::copy(savedseats, savedseats + 4, trickseat);
        } else {
            value = search(alpha, beta);
        }
        --count;
        hand[seat] |= bitof(bits[n]);
        if (maximising) {
            best = std::max(best, value);
            alpha = std::max(alpha, value);
        } else {
            best = std::min(best, value);
            beta = std::min(beta, value);
        }
        if (alpha >= beta) {
            break;
        }
    }
    if (count == 0) {
        // The entry may have been taken by a deeper position meanwhile.
        entry = probe();
        if (!holds(entry)) {
            keep(entry);
        }
        if (best <= alpha0) {
            entry->upper = static_cast<signed char>(std::min<int>(entry->upper, best));
        } else if (best >= beta0) {
            entry->lower = static_cast<signed char>(std::max<int>(entry->lower, best));
        } else {
            entry->lower = static_cast<signed char>(best);
            entry->upper = static_cast<signed char>(best);
        }
    }
    return best;
}
