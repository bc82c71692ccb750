#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "expert/exinference.h"
#include "expert/seatview_fixture.h"

namespace {

constexpr int hearts = 0;

// Seat 0 after the first trick, hearts named in the second round by seat 1:
// seat 0 led the king of clubs and took the trick; seat 3 played last.
SEATVIEW afterclubtrick(const char* lastcard) {
    SEATVIEW view;
    view.seat = 0;
    view.dealer = 3;
    view.trumpsuit = hearts;
    view.maker = 1;
    view.upcard = cardnamed("9S");
    holdcards(view, {"AH", "KH", "10S", "JS"});
    playcards(view, {"KC", "9C", "10C", lastcard}, {0, 1, 2, 3});
    return view;
}

// The same seat leading the nine of spades to the second trick: seat 1 put
// the king on it and seat 2, third to play, the ten.
SEATVIEW thirdchair() {
    SEATVIEW view = afterclubtrick("QC");
    holdcards(view, {"AH", "KH", "JS"});
    playcards(view, {"9S", "KS", "10S"}, {0, 1, 2});
    view.upcard = cardnamed("QS");
    return view;
}

// Seat 0 alone, its partner out: seat 3 is the last of three to the trick.
SEATVIEW defendlonehand() {
    SEATVIEW view = afterclubtrick("QC");
    view.maker = 0;
    view.alone = 1;
    view.sittingout = 2;
    view.playedcount = 0;
    playcards(view, {"KC", "9C", "QC"}, {0, 1, 3});
    return view;
}

SAMPLEDDEAL holding(int seat, std::initializer_list<const char*> cards) {
    SAMPLEDDEAL deal;
    deal.cards[seat] = cardsnamed(cards);
    return deal;
}

bool holds(const SAMPLEDDEAL& deal, int seat, signed char cardnum) {
    const std::vector<signed char>& hand = deal.cards[seat];
    return std::find(hand.begin(), hand.end(), cardnum) != hand.end();
}

} // namespace

// A seat that let the other side keep a trick it could have taken makes the
// deals where it held the winner unlikely: from the last chair more than
// from the third; a trick its partner held, a winner it lacked, or the
// pimc rung say nothing.
TEST(ExpertInference, DealsWhereASeatPassedOverAWinnerAreUnlikely) {
    SEATVIEW pimc = afterclubtrick("QC");
    pimc.settings = pimcsettings();
    struct LIKELYCASE {
        const char* name;
        SEATVIEW view;
        SAMPLEDDEAL deal;
        double chance;
    };
    const LIKELYCASE cases[] = {
        {"last chair followed low holding the ace", afterclubtrick("QC"),
         holding(3, {"AC", "9D", "10D", "QD"}), 0.1},
        {"last chair had no higher club", afterclubtrick("QC"),
         holding(3, {"9S", "9D", "10D", "QD"}), 1},
        {"last chair showed out and held a trump", afterclubtrick("9D"),
         holding(3, {"9H", "10D", "QD", "KD"}), 0.1},
        {"last chair showed out with no trump", afterclubtrick("9D"),
         holding(3, {"KS", "10D", "QD", "KD"}), 1},
        {"third chair held the ace", thirdchair(), holding(2, {"AS", "QD", "KD"}), 0.5},
        {"third chair behind its partner's king", afterclubtrick("QC"),
         holding(2, {"AC", "9D", "10D", "QD"}), 1},
        {"the last of three behind a lone player", defendlonehand(),
         holding(3, {"AC", "9D", "10D", "QD"}), 0.1},
        {"the pimc rung", pimc, holding(3, {"AC", "9D", "10D", "QD"}), 1},
    };
    for (const LIKELYCASE& c : cases) {
        EXPECT_DOUBLE_EQ(playlikelihood(c.view, c.deal), c.chance) << c.name;
    }
}

// The play's deals are drawn in proportion to their likelihood: ruled out,
// the last chair never holds the ace it passed over, while it often does in
// the uniform deals; and with the inference off they are those deals.
TEST(ExpertInference, ThePlaysDealsFollowTheirLikelihood) {
    SEATVIEW view = afterclubtrick("QC");
    const signed char ace = cardnamed("AC");
    auto acesheld = [&](const std::vector<SAMPLEDDEAL>& deals) {
        return std::count_if(deals.begin(), deals.end(),
                             [&](const SAMPLEDDEAL& deal) { return holds(deal, 3, ace); });
    };
    ExpertRandom uniform(11);
    std::vector<SAMPLEDDEAL> plain = sampledeals(view, 200, uniform);
    EXPECT_GT(acesheld(plain), 40);

    view.settings.passedlast = 0;
    ExpertRandom inferred(11);
    std::vector<SAMPLEDDEAL> kept = sampleplaydeals(view, 200, inferred);
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(acesheld(kept), 0);

    view.settings = pimcsettings();
    ExpertRandom off(11);
    std::vector<SAMPLEDDEAL> same = sampleplaydeals(view, 200, off);
    ASSERT_EQ(same.size(), plain.size());
    for (std::size_t n = 0; n < same.size(); ++n) {
        for (int where = 0; where < 5; ++where) {
            EXPECT_EQ(same[n].cards[where], plain[n].cards[where]);
        }
    }
}
