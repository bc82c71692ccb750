/*
 * Holds the live table and copies it whole, the random generator's state included.
 */
#include "table/table.h"

#include <cstring>

#include "platform/random.h"

TABLE table;

TABLE tablenow() {
    TABLE now = table;
    now.random = random_state();
    return now;
}

void settable(const TABLE& saved) {
    table = saved;
    random_set_state(saved.random);
}

void newgame() {
    // Everything but the names returns to its default, bids and scores too.
    TABLE fresh;
    for (int seat = 0; seat < 4; ++seat) {
        std::memcpy(fresh.player[seat].name, table.player[seat].name,
                    sizeof fresh.player[seat].name);
    }
    table = fresh;
}

void notebid(signed char seat, int round, int answer, signed char suit) {
    // Eight places serve four seats over two rounds, so each deal must start from a bidcount of 0.
    table.bids[table.bidcount++] = {seat, static_cast<signed char>(round),
                                    static_cast<signed char>(answer), suit};
}

void forgetbids() {
    table.bidcount = 0;
}
