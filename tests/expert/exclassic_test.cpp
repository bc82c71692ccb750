/*
 * Deals 300 seeded random hands and checks that the expert's bidding functions and the game's own
 * bidding agree on maker, suit and going alone. For each deal the expected bid is worked out first
 * from copies of the hands, then the game bids through its global table state, with a wait hook
 * answering the human dealer's dialogs.
 */
#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/deck_fixture.h"
#include "expert/exclassic.h"
#include "expert/exrandom.h"
#include "platform/headless.h"
#include "rules/eugame.h"
#include "screen/eudialog.h"
#include "support/fresh_table.h"
#include "support/question.h"

namespace {

// The human deals and passes every question: the three computer seats bid
// first, by the game's own classic rules.
class ClassicModelTest : public DeckTest {
  protected:
    void SetUp() override {
        DeckTest::SetUp();
        headless_on_wait([] {
            // Answers only an open dialog that has no selection yet, so a choice already made is
            // left alone.
            if (dialog.dialogactive == 1 && dialog.selectionmade == 0) {
                takebutton(0);
            }
        });
    }
    void TearDown() override {
        // The hook is global and would go on pressing buttons in later tests if it stayed set.
        headless_on_wait(nullptr);
        DeckTest::TearDown();
    }
};

struct BID {
    int maker = -1;
    int suit = -1;
    bool alone = false;
    bool operator==(const BID&) const = default;
};

} // namespace

// The expert's copy of the classic bidding, which it uses for the seats after
// it in a sampled deal, bids as the game's classic seats do, both rounds,
// at several scores.
TEST_F(ClassicModelTest, BidsAsTheClassicSeats) {
    ExpertRandom random(41);
    for (int round = 0; round < 300; ++round) {
        const std::array<signed char, 24> deck = random.shuffleddeck();
        freshtable();
        std::vector<signed char> hands[4];
        for (signed char seat = 0; seat < 4; ++seat) {
            // Seat 2 takes deck cards 10 to 14; the four hands use 0 to 19, which leaves card 20
            // to turn up.
            hands[seat].assign(deck.begin() + 5 * seat, deck.begin() + 5 * seat + 5);
            std::copy(hands[seat].begin(), hands[seat].end(), player[seat].card);
            player[seat].totalcards = 5;
        }
        cardturnedup = deck[20];
        score[0].points = static_cast<signed char>(random.below(10));
        score[1].points = static_cast<signed char>(random.below(10));

        BID expected;
        for (int seat = 0; seat < 3 && expected.maker < 0; ++seat) {
            int result = classicturnedup(hands[seat], cardturnedup, seat, 3, score[seat % 2].points,
                                         maxpoints);
            if (result != 0) {
                // Six cards make a suit, so card 13 turned up gives suit 2. A result of 2 means
                // alone.
                expected = {seat, cardturnedup / 6, result == 2};
            }
        }
        // Runs only if all three seats passed the first round. If they pass here too, expected
        // keeps its -1 values and the game must show the same.
        for (int seat = 0; seat < 3 && expected.maker < 0; ++seat) {
            int suit = -1;
            int result = classicothertrump(hands[seat], cardturnedup / 6, score[seat % 2].points,
                                           maxpoints, &suit);
            if (result != 0) {
                expected = {seat, suit, result == 2};
            }
        }

        decideonturnedupcard(3);
        // A suit of -1 means nobody ordered the card up, the only case that goes to a second
        // round.
        if (gamedata.trumpsuit == -1) {
            decideonothertrumps(3);
        }
        BID made{gamedata.whomadetrump, gamedata.trumpsuit, gamedata.loaner == 1};
        ASSERT_EQ(made, expected) << "round " << round << ": maker " << made.maker << " suit "
                                  << made.suit << " alone " << made.alone << ", expected "
                                  << expected.maker << " " << expected.suit << " "
                                  << expected.alone;
    }
}
