// expert_decision_ms_p50 and _p99: the time of each decision the expert
// makes (bids, discards, the partner's card, every card played) over whole
// hands it plays in all four seats, on the threads the game gives it
// (expert_threads); expert_choice_ms_* the same without the plays of a single
// playable card; expert_one_thread_ms_* the decisions of the same hands on
// one thread. And
// solver_deals_per_second: random whole deals solved exactly from the first
// lead by the open-hand search, one core.
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "expert/exbid.h"
#include "expert/explay.h"
#include "expert/exthreads.h"
#include "figure.h"
#include "figures.h"

namespace {

using timer = std::chrono::steady_clock;
constexpr int benchdeals = 300;
constexpr auto solving = std::chrono::seconds(2);

// Plays hands with the expert in all four seats and keeps the time of each decision. base holds
// what the whole table knows, hands the cards of each seat; viewof joins the two into what one
// seat may see, and that view is all the expert is given. Call playhand once per deal; the times
// pile up across calls.
class HandRunner {
  public:
    explicit HandRunner(unsigned seed) : random(seed) {}

    void playhand(int dealer) {
        const std::array<signed char, 24> deck = random.shuffleddeck();
        // Seat 0 takes deck[0] to deck[4], seat 3 deck[15] to deck[19]; deck[20] is turned up and
        // the last three cards stay out of the hand.
        for (int seat = 0; seat < 4; ++seat) {
            hands[seat].assign(deck.begin() + 5 * seat, deck.begin() + 5 * seat + 5);
        }
        // A fresh view also puts playedcount and the trick counts back for the new hand, as play()
        // only ever adds to them.
        base = SEATVIEW{};
        base.dealer = static_cast<signed char>(dealer);
        base.upcard = deck[20];
        // When all four seats pass twice there is no play, but the eight bidding times stay in the
        // samples.
        if (bid()) {
            play();
        }
    }

    std::vector<double> milliseconds;
    // Leaving out the plays of a seat with one playable card.
    std::vector<double> choices;

  private:
    // Only the dealer's view shows the card put away; the other seats must not learn of it. A
    // discard of -1 means that none was made.
    SEATVIEW viewof(int seat) const {
        SEATVIEW view = base;
        view.seat = static_cast<signed char>(seat);
        view.handcount = static_cast<signed char>(hands[seat].size());
        std::copy(hands[seat].begin(), hands[seat].end(), view.hand);
        if (seat == base.dealer && discard >= 0) {
            view.away[0] = discard;
            view.awaycount = 1;
        }
        return view;
    }

    // Runs one decision and files its time in milliseconds. Forced plays go into milliseconds but
    // not choices. The callers build the view inside the lambda, so copying it is part of the
    // time.
    template <typename DECIDE> auto timed(DECIDE decide, bool forced = false) {
        auto from = timer::now();
        auto result = decide();
        double taken = std::chrono::duration<double, std::milli>(timer::now() - from).count();
        milliseconds.push_back(taken);
        if (!forced) {
            choices.push_back(taken);
        }
        return result;
    }

    // The card must be in the hand, since erase needs a valid position.
    void takeout(int seat, signed char cardnum) {
        auto& hand = hands[seat];
        hand.erase(std::find(hand.begin(), hand.end(), cardnum));
    }

    bool bid() {
        discard = -1;
        // Bidding starts at the seat after the dealer: with dealer 3, (3 + 1) & 3 is seat 0. Four
        // steps end on the dealer again, so the second round starts at the same seat without a
        // reset.
        int seat = base.dealer;
        for (int n = 0; n < 4; ++n) {
            seat = (seat + 1) & 3;
            int answer = timed([&] { return expertturnedup(viewof(seat)).answer(); });
            if (answer != bidpass) {
                // Cards are numbered six to a suit, so an upcard of 13 makes suit 2 trump.
                make(seat, base.upcard / 6, answer == bidalone);
                // The dealer holds six cards while choosing, so the upcard must go in before
                // expertdiscard is asked; takeout brings the hand back to five. discard is set
                // last, so the view for that choice shows nothing put away.
                hands[base.dealer].push_back(base.upcard);
                base.upcardtaken = 1;
                signed char away = timed([&] { return expertdiscard(viewof(base.dealer)).card(); });
                takeout(base.dealer, away);
                discard = away;
                return true;
            }
        }
        for (int n = 0; n < 4; ++n) {
            seat = (seat + 1) & 3;
            BIDCHOICE choice = timed([&] { return expertothertrump(viewof(seat)); });
            if (choice.answer() != bidpass) {
                make(seat, choice.suit(), choice.answer() == bidalone);
                return true;
            }
        }
        return false;
    }

    void make(int seat, int suit, bool alone) {
        base.trumpsuit = static_cast<signed char>(suit);
        base.maker = static_cast<signed char>(seat);
        base.alone = alone ? 1 : 0;
        // seat ^ 2 is the partner across the table, 1 for seat 3; -1 means that nobody sits out.
        base.sittingout = static_cast<signed char>(alone ? seat ^ 2 : -1);
    }

    void play() {
        int leader = nextinplay(base.dealer, base.sittingout);
        int players = base.sittingout >= 0 ? 3 : 4;
        for (int trick = 0; trick < 5; ++trick) {
            int seat = leader;
            for (int n = 0; n < players; ++n) {
                // Worked out before the timer starts, so finding the playable cards again does not
                // count towards the decision.
                bool forced = playablecards(viewof(seat)).size() == 1;
                signed char chosen = timed([&] { return expertcard(viewof(seat)).card(); }, forced);
                takeout(seat, chosen);
                base.played[base.playedcount] = chosen;
                base.playedby[base.playedcount++] = static_cast<signed char>(seat);
                seat = nextinplay(seat, base.sittingout);
            }
            // The trick just played is the last players entries of played: after the second trick
            // of four, entries 4 to 7. trickwinner's result counts from the trick's first card, so
            // playedby turns it into a seat, which leads next.
            signed char bits[4];
            for (int n = 0; n < players; ++n) {
                bits[n] = static_cast<signed char>(
                    cardbit(base.played[base.playedcount - players + n], base.trumpsuit));
            }
            leader = base.playedby[base.playedcount - players + trickwinner(bits, players)];
            // Partners sit two apart, so seats 0 and 2 count under 0, seats 1 and 3 under 1.
            base.tricks[leader % 2]++;
        }
    }

    ExpertRandom random;
    std::vector<signed char> hands[4];
    SEATVIEW base;
    signed char discard = -1;
};

// The same seeded hands every time, so both thread counts time the same decisions.
HandRunner playhands() {
    HandRunner runner(17);
    for (int deal = 0; deal < benchdeals; ++deal) {
        runner.playhand(deal % 4);
    }
    return runner;
}

} // namespace

void measure_expert() {
    // Kept so that the one-thread run below can put the game's own thread count back.
    const int threads = expertthreads();
    HandRunner runner = playhands();
    print_p50_and_p99_ms("expert_decision_ms", runner.milliseconds);
    print_p50_and_p99_ms("expert_choice_ms", runner.choices);
    print_figure("expert_threads", threads, "threads", 0);
    setexpertthreads(1);
    print_p50_and_p99_ms("expert_one_thread_ms", playhands().milliseconds);
    setexpertthreads(threads);

    ExpertRandom random(23);
    Solver solver;
    long deals = 0;
    auto from = timer::now();
    auto now = from;
    while (now - from < solving) {
        // The clock is read once per 500 deals to keep its cost out of the rate. The last batch
        // may run past the two seconds, so the rate divides by the time really taken. Shuffling
        // and building the table are within that time.
        for (int round = 0; round < 500; ++round) {
            const std::array<signed char, 24> deck = random.shuffleddeck();
            int trumpsuit = random.below(4);
            OPENTABLE table;
            for (int seat = 0; seat < 4; ++seat) {
                table.hand[seat] = setofcards(deck.data() + 5 * seat, 5, trumpsuit);
            }
            table.leader = static_cast<signed char>(random.below(4));
            solver.tricksforevenseats(table);
            ++deals;
        }
        now = timer::now();
    }
    print_figure("solver_deals_per_second",
                 static_cast<double>(deals) / std::chrono::duration<double>(now - from).count(),
                 "deals/s", 0);
}
