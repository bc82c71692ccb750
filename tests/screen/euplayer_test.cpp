/*
 * Drives the name entry with scripted keys, fixes the random draws behind the computer names, and
 * reads the score boards and name tags back from the console. gethumanplayername does not return
 * until a name is accepted, so the steps must be queued before the call, and what it shows has to
 * be copied inside a step because the boxes are erased before it returns. getplayernames takes the
 * human's name from the same entry and draws the other three. The remaining tests set the shared
 * records directly, call the routine and compare.
 */
#include "screen/euplayer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "screen_fixture.h"

namespace {

constexpr int enter = 13;
constexpr int backspace = 8;
// A key code whose low byte is zero, so it carries no letter; the name entry must pass over it.
constexpr int right = 0x4D00;

class EuplayerTest : public ScreenTest {
  protected:
    static void setlastname(const char* name) {
        // Clearing first gives a shorter name its NUL, which memcpy does not bring; eleven letters
        // are copied with no NUL behind them.
        std::memset(config.lastplayername, 0, sizeof config.lastplayername);
        std::memcpy(config.lastplayername, name, std::min<size_t>(std::strlen(name), 11));
    }

    // Types the keys one by one; returns the field as shown before the last.
    std::string enterwithkeys(const std::vector<int>& codes, signed char* name) {
        std::string field;
        std::vector<Step> steps;
        for (size_t n = 0; n < codes.size(); ++n) {
            int code = codes[n];
            bool last = n + 1 == codes.size();
            // code and last are copied because the step runs after this turn of the loop is over;
            // field is shared, and outlives the steps because they run inside the call below.
            steps.push_back(atwait([code, last, &field] {
                if (last) {
                    field = console_text(34, 17, 12);
                }
                presskey(code);
            }));
        }
        keys(steps);
        gethumanplayername(name);
        // A key left over would mean that the entry ended early, at a key it should have refused.
        EXPECT_TRUE(allkeysused());
        return field;
    }
};

struct NameCase {
    const char* lastname;
    std::vector<int> keys;
    const char* fieldbeforelastkey;
    const char* name;
};

TEST_F(EuplayerTest, NameEntryTakesLettersInCapitalsUpToTen) {
    // The first letter typed replaces the whole name on offer, even after a backspace: JOE,
    // backspace, x gives X, not JOX. Enter on an empty field is refused and the entry goes on. A
    // last name in small letters or with eleven letters counts as none, so the first enter in
    // those cases has no effect. Digits, blanks, punctuation and an eleventh letter are dropped.
    const NameCase cases[] = {
        {"JOE", {enter}, "[JOE*******]", "JOE"},
        {"JOE", {'b', enter}, "[B*********]", "B"},
        {"JOE", {backspace, enter}, "[JO********]", "JO"},
        {"JOE", {backspace, 'x', enter}, "[X*********]", "X"},
        {"", {enter, backspace, 'a', enter}, "[A*********]", "A"},
        {"", {'a', backspace, enter, 'q', enter}, "[Q*********]", "Q"},
        {"",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', enter},
         "[ABCDEFGHIJ]",
         "ABCDEFGHIJ"},
        {"", {'j', '0', ' ', '!', right, 'e', enter}, "[JE********]", "JE"},
        {"", {'a', '?', 'b', enter}, "[AB********]", "AB"},
        {"joe", {enter, 'z', enter}, "[Z*********]", "Z"},
        {"ABCDEFGHIJK", {enter, 'k', enter}, "[K*********]", "K"},
    };
    for (const NameCase& c : cases) {
        setlastname(c.lastname);
        signed char name[11] = {};
        EXPECT_EQ(enterwithkeys(c.keys, name), c.fieldbeforelastkey) << c.lastname;
        EXPECT_STREQ(text(name), c.name);
        EXPECT_STREQ(text(config.lastplayername), c.name);
    }
}

TEST_F(EuplayerTest, KeysTypedBeforeTheNameEntryAreDiscarded) {
    setlastname("");
    // One key waits in the keyboard and one in the program's own buffer; both have to go, or their
    // letters would come before the A.
    keyboard_type('z');
    appendkey('q');
    signed char name[11] = {};
    enterwithkeys({'a', enter}, name);
    EXPECT_STREQ(text(name), "A");
}

TEST_F(EuplayerTest, NameEntryShowsItsBoxesThenErasesThemAndPauses) {
    setlastname("");
    config.forecolor = 0;
    std::string titlecorners, prompt, field;
    int titleattribute = -1;
    std::int64_t entered = 0;
    keys({atwait([&] {
              titlecorners = console_text(26, 4, 1) + console_text(52, 11, 1);
              titleattribute = console_cell(28, 5).attribute;
              prompt = console_text(28, 16, 23);
              field = console_text(34, 17, 12);
              presskey('m');
          }),
          atwait([&] {
              // Read just before enter, so the time measured holds the erasing and the pause.
              entered = machine_clock_ns();
              presskey(enter);
          })});
    signed char name[11] = {};
    gethumanplayername(name);
    // One timer tick in nanoseconds, rounded up; the pause may overrun its 500 ms by less than
    // that.
    std::int64_t tick = tick_numerator_ns / tick_denominator + 1;
    EXPECT_GE(machine_clock_ns() - entered, 500 * 1000000LL);
    EXPECT_LT(machine_clock_ns() - entered, 500 * 1000000LL + tick);
    EXPECT_EQ(titlecorners, "\xC9\xBC");
    EXPECT_EQ(titleattribute, attribute(0, 5));
    EXPECT_EQ(prompt, " Enter Your First Name ");
    EXPECT_EQ(field, "[**********]");
    for (int y = 4; y <= 18; ++y) {
        EXPECT_EQ(console_text(26, y, 27), std::string(27, ' ')) << y;
        EXPECT_EQ(console_cell(40, y).attribute >> 4, config.backcolor);
    }
    EXPECT_EQ(config.forecolor, 0);
}

TEST_F(EuplayerTest, NameTableHoldsFiftyFiveDistinctShortCapitalNames) {
    std::set<std::string> seen;
    for (const char* name : computernames) {
        ASSERT_NE(name, nullptr);
        std::string s = name;
        EXPECT_GE(s.size(), 1u);
        EXPECT_LE(s.size(), 7u) << s;
        EXPECT_EQ(s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << s;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 55u);
}

// The smallest draw that falls on index when draws of 0 to 32767 are scaled to 55 names; adding 54
// rounds the division up. For index 5 it is 2979: 2979 * 55 / 32768 is 5, while 2978 gives 4.
int drawfor(int index) {
    return (index * 32768 + 54) / 55;
}

// Draws of the human's own name and of a name already given are drawn again.
TEST_F(EuplayerTest, ComputerSeatsSkipTheHumansNameAndNamesAlreadyGiven) {
    setlastname(computernames[0]);
    // The human holds name 0, so both leading zeros are thrown away; 5 goes to seat 0, the next 5
    // and 0 are refused, 6 goes to seat 1, the second 6 is refused and 7 goes to seat 2.
    for (int index : {0, 0, 5, 5, 0, 6, 6, 7}) {
        random_force_next(drawfor(index));
    }
    keys({key(enter)});
    getplayernames();
    EXPECT_STREQ(text(player[3].name), computernames[0]);
    EXPECT_STREQ(text(player[0].name), computernames[5]);
    EXPECT_STREQ(text(player[1].name), computernames[6]);
    EXPECT_STREQ(text(player[2].name), computernames[7]);
}

TEST_F(EuplayerTest, FourNamesAreAlwaysPairwiseDifferent) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        random_seed(seed);
        setlastname(computernames[seed % computernamecount]);
        keys({key(enter)});
        getplayernames();
        std::set<std::string> names;
        for (const PLAYERDATA& seat : player) {
            names.insert(text(seat.name));
        }
        EXPECT_EQ(names.size(), 4u) << seed;
    }
}

TEST_F(EuplayerTest, ScoreBoardShowsBothTeamsAndAShorterCountWipesTheLongerOne) {
    // Team 1 is seats 1 and 3, team 0 seats 0 and 2; the values are tricks, then points.
    score[1] = SCOREINFO{3, 10};
    score[0] = SCOREINFO{0, 4};
    displayscore();
    EXPECT_EQ(console_text(2, 3, 12), "TOPPER/HUMAN");
    EXPECT_EQ(console_text(3, 4, 11), " Tricks: 3 ");
    EXPECT_EQ(console_text(3, 5, 12), " Points: 10 ");
    EXPECT_EQ(console_text(65, 3, 12), "LEFTY/RIGHTY");
    EXPECT_EQ(console_text(66, 4, 11), " Tricks: 0 ");
    EXPECT_EQ(console_text(66, 5, 11), " Points: 4 ");
    EXPECT_EQ(console_cell(3, 5).attribute, attribute(0, 3));

    score[1].points = 9;
    displayscore();
    EXPECT_EQ(console_text(3, 5, 12), " Points: 9  ");
}

struct POINTSCASE {
    signed char target;
    signed char before;
    signed char after;
    const char* drawnbefore; // from the board's " Points: " on, 13 cells
    const char* drawnafter;
};

// Both boards draw each score within the field of the highest score their
// target allows; the cells beside a board's field keep what they held.
TEST_F(EuplayerTest, PointsFieldsHoldEveryScoreUpToTheTargetPlusThree) {
    // A target of 96 allows 99 at most, and the thirteenth cell keeps its Z; from 97 on the
    // highest score has three digits, and the third pushes the closing blank into that cell.
    const POINTSCASE cases[] = {
        {10, 13, 0, " Points: 13 Z", " Points: 0  Z"},
        {10, 9, 0, " Points: 9 ZZ", " Points: 0 ZZ"},
        {96, 99, 0, " Points: 99 Z", " Points: 0  Z"},
        {97, 100, 0, " Points: 100 ", " Points: 0   "},
        {99, 102, 0, " Points: 102 ", " Points: 0   "},
        {99, 102, 101, " Points: 102 ", " Points: 101 "},
        {99, 7, 0, " Points: 7  Z", " Points: 0  Z"},
    };
    const int boards[2][2] = {{3, 5}, {66, 5}};
    for (const POINTSCASE& c : cases) {
        maxpoints = c.target;
        for (const auto& board : boards) {
            // Fifteen marks from one column left of the board, so that one stays on each side of
            // the widest field, 13 cells.
            gotoxy(board[0] - 1, board[1]);
            cputs("ZZZZZZZZZZZZZZZ");
        }
        score[0].points = score[1].points = c.before;
        displayscore();
        for (const auto& board : boards) {
            EXPECT_EQ(console_text(board[0], board[1], 13), c.drawnbefore) << int(c.target);
        }
        score[0].points = score[1].points = c.after;
        displayscore();
        for (const auto& board : boards) {
            EXPECT_EQ(console_text(board[0] - 1, board[1], 15),
                      std::string("Z") + c.drawnafter + "Z")
                << int(c.target) << " at column " << board[0];
        }
    }
    maxpoints = 10;
}

TEST_F(EuplayerTest, NameTagsStandAtTheirSeatsBlackOnMagenta) {
    const int places[4][2] = {{3, 19}, {29, 7}, {67, 19}, {29, 23}};
    for (signed char seat = 0; seat < 4; ++seat) {
        displayplayernames(seat);
        std::string name = text(player[seat].name);
        int x = places[seat][0];
        int y = places[seat][1];
        EXPECT_EQ(console_text(x, y, static_cast<int>(name.size())), name);
        EXPECT_EQ(console_cell(x, y).attribute, attribute(0, 5));
        EXPECT_EQ(console_cell(x + static_cast<int>(name.size()), y).character, ' ');
    }
}

TEST_F(EuplayerTest, ResetsEmptyTheSeatsKeepingNamesAndZeroTheScores) {
    for (PLAYERDATA& seat : player) {
        // The values set here differ from what the resets must leave, so a slot or flag they skip
        // shows up.
        std::memset(seat.card, 7, sizeof seat.card);
        seat.totalcards = 5;
        seat.isingame = 0;
        seat.isalone = 1;
    }
    score[0] = SCOREINFO{2, 9};
    score[1] = SCOREINFO{3, 12};
    resetplayerdata();
    resetscore();
    for (const PLAYERDATA& seat : player) {
        for (signed char slot : seat.card) {
            EXPECT_EQ(slot, -1);
        }
        EXPECT_EQ(seat.totalcards, 0);
        EXPECT_EQ(seat.isingame, 1);
        EXPECT_EQ(seat.isalone, 0);
    }
    EXPECT_STREQ(text(player[1].name), "TOPPER");
    for (const SCOREINFO& team : score) {
        EXPECT_EQ(team.tricks, 0);
        EXPECT_EQ(team.points, 0);
    }
}

} // namespace
