#include "calibration.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Each bid lands in the cell of its kind, seat and half-point bin, and the
// cell keeps the count and the sums the means are printed from.
TEST(Calibration, CountsEachBidInItsCell) {
    CalibrationTable table;
    const BIDRESULT bids[] = {
        {BIDKIND::order, 1, 0.25F, 1}, {BIDKIND::order, 1, 0.45F, -2}, {BIDKIND::order, 1, 0.5F, 2},
        {BIDKIND::order, 2, 0.25F, 1}, {BIDKIND::pickup, 4, -0.1F, 0}, {BIDKIND::alone, 4, 3.9F, 4},
    };
    for (const BIDRESULT& bid : bids) {
        table.add(bid);
    }
    EXPECT_EQ(table.bids(), 6);
    EXPECT_EQ(table.cells().size(), 5u);
    const CalibrationTable::CELL& low = table.cells().at({BIDKIND::order, 1, 0.0});
    EXPECT_EQ(low.bids, 2);
    EXPECT_NEAR(low.expected, 0.7, 1e-6);
    EXPECT_EQ(low.got, -1);
    EXPECT_EQ(table.cells().at({BIDKIND::order, 1, 0.5}).bids, 1);
    EXPECT_EQ(table.cells().at({BIDKIND::pickup, 4, -0.5}).bids, 1);
    EXPECT_EQ(table.cells().at({BIDKIND::alone, 4, 3.5}).got, 4);
}

TEST(Calibration, KindsOfBid) {
    EXPECT_EQ(kindofbid(true, false, false), BIDKIND::order);
    EXPECT_EQ(kindofbid(true, false, true), BIDKIND::pickup);
    EXPECT_EQ(kindofbid(false, false, true), BIDKIND::namesuit);
    EXPECT_EQ(kindofbid(true, true, true), BIDKIND::alone);
    EXPECT_EQ(kindofbid(false, true, false), BIDKIND::alone);
}

// A cell of enough bids is marked when its gap passes the limit; the
// totals count it.
TEST(Calibration, MarksALargeCellThatIsOff) {
    CalibrationTable table;
    for (int n = 0; n < 100; ++n) {
        table.add({BIDKIND::namesuit, 2, 0.4F, static_cast<signed char>(n % 4 == 0 ? -2 : 1)});
        table.add({BIDKIND::order, 3, 0.4F, static_cast<signed char>(n % 4 == 0 ? -2 : 1)});
    }
    table.add({BIDKIND::order, 3, 1.2F, -2});
    char text[4096] = {};
    std::FILE* out = fmemopen(text, sizeof text - 1, "w");
    table.print(out, 200, 0.05);
    table.print(out, 100, 0.5);
    table.print(out, 100, 0.05);
    std::fclose(out);
    const std::string printed = text;
    EXPECT_NE(printed.find("name a suit    2   +0.0..+0.5    100    +0.400  +0.250  -0.150  off"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("cells of 200 bids or more 0, off by more than 0.05 0"),
              std::string::npos);
    EXPECT_NE(printed.find("cells of 100 bids or more 2, off by more than 0.50 0"),
              std::string::npos);
    EXPECT_NE(printed.find("order          3           all    101    +0.408  +0.228  -0.180"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("cells of 100 bids or more 2, off by more than 0.05 2"),
              std::string::npos);
    EXPECT_NE(printed.find("bids 201"), std::string::npos);
}

// A cell's gap comes with its 95 % interval from the spread of its bids: a
// gap of -0.15 over a hundred bids that lose two or gain one is inside the
// noise of a hundred bids, a gap that every bid repeats is not.
TEST(Calibration, TellsAGapBeyondItsNoiseFromOneWithinIt) {
    CalibrationTable table;
    for (int n = 0; n < 100; ++n) {
        table.add({BIDKIND::namesuit, 2, 0.4F, static_cast<signed char>(n % 4 == 0 ? -2 : 1)});
        table.add({BIDKIND::order, 3, 0.4F, -2});
    }
    const auto [low, high] =
        CalibrationTable::gapinterval(table.cells().at({BIDKIND::namesuit, 2, 0.0}));
    EXPECT_NEAR(low, -0.406, 0.001);
    EXPECT_NEAR(high, +0.106, 0.001);
    char text[4096] = {};
    std::FILE* out = fmemopen(text, sizeof text - 1, "w");
    table.print(out, 100, 0.05);
    std::fclose(out);
    const std::string printed = text;
    EXPECT_NE(printed.find("-0.150  off  -0.406..+0.106\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("-2.400  off  -2.400..-2.400  beyond noise\n"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("off by more than 0.05 at the near end of their 95% interval 1"),
              std::string::npos)
        << printed;
}
