#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "expert/seatview_fixture.h"

namespace {

constexpr int hearts = 0;
constexpr int clubs = 2;

struct VIEWCASE {
    const char* name;
    SEATVIEW view;
};

// Seat 3 after two tricks with hearts trump, seat 1 the dealer who took the
// turned-up ace of hearts: seat 0 showed out of clubs, seat 2 out of hearts.
SEATVIEW midhand() {
    SEATVIEW view;
    view.seat = 3;
    view.dealer = 1;
    view.trumpsuit = hearts;
    view.maker = 0;
    view.upcard = cardnamed("AH");
    view.upcardtaken = 1;
    holdcards(view, {"9S", "10S", "KD"});
    playcards(view, {"AC", "KC", "9H", "QC", "JH", "10H", "9D", "QD"}, {2, 3, 0, 1, 0, 1, 2, 3});
    return view;
}

SEATVIEW dealerwithdiscard() {
    SEATVIEW view;
    view.seat = 1;
    view.dealer = 1;
    view.trumpsuit = clubs;
    view.maker = 2;
    view.upcard = cardnamed("9C");
    view.upcardtaken = 1;
    holdcards(view, {"9C", "JC", "AS", "KH", "QH"});
    view.away[0] = cardnamed("10D");
    view.awaycount = 1;
    return view;
}

SEATVIEW lonehand() {
    SEATVIEW view = midhand();
    view.alone = 1;
    view.sittingout = 2;
    view.maker = 0;
    // Seat 2 is out: only seats 0, 1 and 3 played, three cards a trick.
    view.playedcount = 0;
    playcards(view, {"AC", "9H", "KC", "JD", "10H", "QH"}, {3, 0, 1, 1, 3, 0});
    return view;
}

} // namespace

// Every drawn deal holds the right number of cards in each hand, never a
// card the seat has seen, every unseen card once, no card of a suit a seat
// showed out of, and the turned-up card with the dealer who took it, or
// now and then buried again; and the sampler owns every deal it draws.
TEST(ExpertSampler, DealsAgreeWithWhatTheSeatKnows) {
    const VIEWCASE cases[] = {
        {"mid hand, voids and the dealer's card", midhand()},
        {"the dealer knows its discard", dealerwithdiscard()},
        {"a lone hand, partner out", lonehand()},
    };
    for (const VIEWCASE& c : cases) {
        const SEATVIEW& view = c.view;
        SAMPLEPLAN plan = planofview(view);
        ExpertRandom random(3);
        std::vector<SAMPLEDDEAL> deals = sampledeals(view, 300, random);
        ASSERT_EQ(deals.size(), 300u) << c.name;
        const DealSampler sampler(plan);
        int held = 0;
        for (SAMPLEDDEAL& deal : deals) {
            std::vector<int> seen(24, 0);
            for (int where = 0; where < 5; ++where) {
                if (where < 4 && where != view.seat) {
                    EXPECT_EQ(static_cast<int>(deal.cards[where].size()), cardsheld(view, where))
                        << c.name << " seat " << where;
                }
                for (signed char cardnum : deal.cards[where]) {
                    seen[static_cast<std::size_t>(cardnum)]++;
                    if (where < 4) {
                        EXPECT_FALSE(plan.isvoid[where][effectivesuit(cardnum, view.trumpsuit)])
                            << c.name << ": " << nameofcard(cardnum) << " with a void seat";
                    }
                }
            }
            for (int n = 0; n < view.playedcount; ++n) {
                EXPECT_EQ(seen[static_cast<std::size_t>(view.played[n])], 0) << c.name;
            }
            for (int n = 0; n < view.awaycount; ++n) {
                EXPECT_EQ(seen[static_cast<std::size_t>(view.away[n])], 0) << c.name;
            }
            for (signed char cardnum : plan.unseen) {
                EXPECT_EQ(seen[static_cast<std::size_t>(cardnum)], 1) << c.name;
            }
            if (plan.holder >= 0) {
                const std::vector<signed char>& hand = deal.cards[plan.holder];
                const std::vector<signed char>& out = deal.cards[outofplay];
                const bool inhand = std::find(hand.begin(), hand.end(), view.upcard) != hand.end();
                held += inhand ? 1 : 0;
                EXPECT_TRUE(inhand || std::find(out.begin(), out.end(), view.upcard) != out.end())
                    << c.name;
            }
            deal.cards[static_cast<int>(view.seat)].clear();
            EXPECT_TRUE(sampler.candraw(deal)) << c.name;
        }
        if (plan.holder >= 0) {
            EXPECT_GT(held, 285) << c.name;
        }
    }
    EXPECT_TRUE(planofview(midhand()).isvoid[0][clubs]);
    EXPECT_TRUE(planofview(midhand()).isvoid[2][hearts]);
    EXPECT_EQ(planofview(midhand()).holder, 1);
    EXPECT_EQ(planofview(dealerwithdiscard()).holder, -1);
}

// Four unseen cards, seat 1 void in hearts and owed one card, seat 2 owed
// two, one card out of play: six deals agree, and each comes up a sixth of
// the time.
TEST(ExpertSampler, EachConsistentDealEquallyOften) {
    SAMPLEPLAN plan;
    plan.unseen = cardsnamed({"9H", "10H", "9C", "10C"});
    plan.need[1] = 1;
    plan.need[2] = 2;
    plan.trumpsuit = clubs;
    plan.isvoid[1][hearts] = true;
    DealSampler sampler(plan);
    ExpertRandom random(5);
    std::map<std::string, int> counts;
    const int draws = 6000;
    for (int n = 0; n < draws; ++n) {
        SAMPLEDDEAL deal = sampler.draw(random);
        std::vector<signed char> two = deal.cards[2];
        std::sort(two.begin(), two.end());
        std::string key = nameofcard(deal.cards[1].at(0)) + "|";
        for (signed char cardnum : two) {
            key += nameofcard(cardnum);
        }
        counts[key]++;
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [key, count] : counts) {
        EXPECT_NEAR(count, draws / 6, 120) << key;
        EXPECT_TRUE(key[1] == 'C' || key[2] == 'C') << key;
    }
}

// Where the turned-up card can be: a dealer who showed out of trump buried
// it; a dealer sitting out behind a lone partner passed it over, always when
// it is the right bower, which nothing beats, and otherwise unless it held a
// higher trump; the pimc rung keeps it with the dealer, or loses it.
TEST(ExpertSampler, TheTurnedUpCardWhereItCanBe) {
    SEATVIEW buried = midhand();
    buried.played[5] = cardnamed("10C");
    ASSERT_TRUE(planofview(buried).isvoid[1][hearts]);
    SEATVIEW passed = lonehand();
    passed.dealer = 2;
    passed.upcard = cardnamed("JH");
    SEATVIEW passedlow = passed;
    passedlow.upcard = cardnamed("KH");
    struct UPCASE {
        const char* name;
        SEATVIEW view;
        int holder;
        int held;
    };
    SEATVIEW pimcburied = buried;
    pimcburied.settings = pimcsettings();
    SEATVIEW pimcpassed = passed;
    pimcpassed.settings = pimcsettings();
    const UPCASE cases[] = {
        {"the dealer showed out of trump", buried, 1, 0},
        {"the right bower passed to the lone player", passed, 0, 300},
        {"the king of trump passed or kept back", passedlow, 0, -1},
        {"pimc: with the dealer void in trump", pimcburied, 1, 300},
        {"pimc: the card passed is nowhere", pimcpassed, -1, 0},
    };
    for (const UPCASE& c : cases) {
        SAMPLEPLAN plan = planofview(c.view);
        EXPECT_EQ(plan.holder, c.holder) << c.name;
        ExpertRandom random(9);
        int held = 0;
        for (const SAMPLEDDEAL& deal : sampledeals(c.view, 300, random)) {
            for (int where = 0; where < 4; ++where) {
                const std::vector<signed char>& hand = deal.cards[where];
                if (where != c.view.seat &&
                    std::find(hand.begin(), hand.end(), c.view.upcard) != hand.end()) {
                    EXPECT_EQ(where, c.holder) << c.name;
                    held++;
                }
            }
        }
        if (c.held >= 0) {
            EXPECT_NEAR(held, c.held, 3) << c.name;
        } else {
            EXPECT_GT(held, 30) << c.name;
            EXPECT_LT(held, 270) << c.name;
        }
    }
}

TEST(ExpertSampler, NoDealWhenNothingFits) {
    SAMPLEPLAN plan;
    plan.unseen = cardsnamed({"9H", "10H"});
    plan.need[1] = 2;
    plan.trumpsuit = clubs;
    plan.isvoid[1][hearts] = true;
    EXPECT_FALSE(DealSampler(plan).possible());
}
