/*
 * Draws cards on the text screen and reads the cells back, comparing character and colour with
 * small pictures written as strings. The picture tests share expectpicture; removecards is checked
 * on a screen filled with x, so that a cell blanked in error shows up as much as one left
 * standing. The hand tests call sorthumancards on seat 3 and look at both the card order and the
 * redrawing, including the cases in which neither may change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/deck_fixture.h"
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "platform/console.h"

namespace {

// Picture characters: a b c d the corners of a single frame, - and | its
// lines, * the suit symbol, # the card back's shade; anything else as is.
unsigned char screencharacter(char picture, unsigned char symbol) {
    switch (picture) {
    case 'a':
        return 0xDA;
    case 'b':
        return 0xBF;
    case 'c':
        return 0xC0;
    case 'd':
        return 0xD9;
    case '-':
        return 0xC4;
    case '|':
        return 0xB3;
    case '*':
        return symbol;
    case '#':
        return 0xB1;
    default:
        return static_cast<unsigned char>(picture);
    }
}

class CardPictureTest : public DeckTest {
  protected:
    // x and y are the 1-based screen position of the picture's upper left corner, while
    // attributeat receives offsets from that corner. With x = 10 and y = 3, offset 10, 6 is
    // compared with cell 20, 9. EXPECT carries on after a wrong cell, so one run shows the whole
    // mismatch.
    static void expectpicture(int x, int y, const std::vector<std::string>& rows,
                              unsigned char symbol,
                              const std::function<unsigned char(int, int)>& attributeat) {
        for (int row = 0; row < static_cast<int>(rows.size()); row++) {
            for (int column = 0; column < static_cast<int>(rows[row].size()); column++) {
                ConsoleCell cell = console_cell(x + column, y + row);
                EXPECT_EQ(cell.character, screencharacter(rows[row][column], symbol))
                    << "cell " << column << ", " << row;
                EXPECT_EQ(cell.attribute, attributeat(column, row))
                    << "cell " << column << ", " << row;
            }
        }
    }

    // The colours give attribute 0x53, background 5 and foreground 3, which can be told from the
    // table's 0x1E by colour as well as by character.
    static void fillscreen() {
        textcolor(3);
        textbackground(5);
        for (int y = 1; y <= screen_rows; y++) {
            gotoxy(1, y);
            cputs(std::string(screen_columns, 'x').c_str());
        }
    }
};

TEST_F(CardPictureTest, FaceUpCardsShowRankSymbolAndColourOfThePrintedSuit) {
    struct FACEUP {
        const char* card;
        signed char trump;
        std::vector<std::string> rows;
        unsigned char symbol;
        unsigned char attribute;
    };
    const FACEUP cases[] = {
        {"10D",
         -1,
         {"a---------b", "|10       |", "|*        |", "|    *    |", "|        *|", "|       10|",
          "c---------d"},
         4,
         0x74},
        {"QS",
         -1,
         {"a---------b", "|Q        |", "|*        |", "|    *    |", "|        *|", "|        Q|",
          "c---------d"},
         6,
         0x70},
        // Left bowers in the trump suit still show the suit printed on them.
        {"JD",
         0,
         {"a---------b", "|J        |", "|*        |", "|    *    |", "|        *|", "|        J|",
          "c---------d"},
         4,
         0x74},
        {"JC",
         3,
         {"a---------b", "|J        |", "|*        |", "|    *    |", "|        *|", "|        J|",
          "c---------d"},
         5,
         0x70},
    };
    for (const FACEUP& c : cases) {
        SCOPED_TRACE(c.card);
        initializecards();
        if (c.trump != -1) {
            maketrump(c.trump);
        }
        printcard(10, 3, cardnamed(c.card));
        expectpicture(10, 3, c.rows, c.symbol, [&](int, int) { return c.attribute; });
        // The card covers columns 10 to 20 and rows 3 to 9, so these two cells are the first ones
        // beyond its right and lower edges.
        EXPECT_EQ(console_cell(21, 3).character, ' ') << "the card is 11 columns wide";
        EXPECT_EQ(console_cell(10, 10).character, ' ') << "the card is 7 rows high";
        EXPECT_EQ(config.forecolor, 14);
    }
}

TEST_F(CardPictureTest, FaceDownCardsRevealTheirCardOnlyInDebug) {
    struct FACEDOWN {
        signed char direction;
        signed char debugging;
        int cnum;
        std::vector<std::string> rows;
        unsigned char symbol;
    };
    const std::vector<std::string> upright = {"a----------b", "|##########|", "|##########|",
                                              "|##########|", "|##########|", "|##########|",
                                              "c----------d"};
    const std::vector<std::string> sideways = {"a-------------b", "|#############|",
                                               "|#############|", "|#############|",
                                               "|#############|", "c-------------d"};
    // The mark keeps to two cells, so a ten is cut to its first character: 10C shows 1 and the
    // club symbol, 5.
    const std::vector<std::string> uprighttenofclubs = {
        "a----------b", "|##########|", "|##########|", "|##########|",
        "|##########|", "|##########|", "1*---------d"};
    const std::vector<std::string> sidewaysaceofhearts = {"a-------------b", "|#############|",
                                                          "|#############|", "|#############|",
                                                          "|#############|", "A*------------d"};
    // The last case has debug on but no card, cnum -1, and has to give the plain back. Symbol 0
    // goes with the pictures that hold no *, where it is not looked at.
    const FACEDOWN cases[] = {
        {1, 0, cardnamed("10C"), upright, 0},
        {1, 1, cardnamed("10C"), uprighttenofclubs, 5},
        {0, 0, cardnamed("AH"), sideways, 0},
        {0, 1, cardnamed("AH"), sidewaysaceofhearts, 3},
        {0, 1, -1, sideways, 0},
    };
    for (const FACEDOWN& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << int(c.direction) << " debug "
                                        << int(c.debugging) << " card " << c.cnum);
        // An empty console keeps a back drawn by the previous case from passing for this one.
        console_reset();
        debug = c.debugging;
        printfacedowncard(5, 4, c.direction, c.cnum);
        int height = static_cast<int>(c.rows.size());
        int width = static_cast<int>(c.rows[0].size());
        // The frame keeps the table's print colour; shade and mark are light
        // green, all on green.
        expectpicture(5, 4, c.rows, c.symbol, [&](int column, int row) -> unsigned char {
            // The mark sits on the frame's bottom line but takes the shade's colour, so it is
            // tested apart from the frame. For the upright 10C, columns 0 and 1 of row 6 are 0x2A
            // and column 2 is 0x2E.
            bool frame = row == 0 || column == 0 || column == width - 1 || row == height - 1;
            bool mark = c.debugging == 1 && c.cnum != -1 && row == height - 1 && column < 2;
            return frame && !mark ? 0x2E : 0x2A;
        });
        EXPECT_EQ(config.forecolor, 14);
    }
}

TEST_F(CardPictureTest, RemoveCardsBlanksExactlyItsAreaInTheTableColours) {
    struct AREA {
        int left, top, right, bottom;
    };
    // Bounds are 1-based and inclusive. Indexes 0 to 3 are the places of the seats, left, top,
    // right and bottom, and 4 is the middle; the order must follow the argument of removecards.
    const AREA areas[5] = {
        {1, 7, 15, 20}, {27, 2, 59, 8}, {66, 7, 80, 20}, {27, 18, 59, 24}, {28, 10, 59, 16}};
    for (signed char n = 0; n < 5; n++) {
        SCOPED_TRACE(testing::Message() << "area " << int(n));
        // Filled again on each pass, since the area blanked by the previous one would otherwise
        // count as wrongly touched.
        fillscreen();
        removecards(n);
        const AREA& a = areas[n];
        int wrong = 0;
        for (int y = 1; y <= screen_rows; y++) {
            for (int x = 1; x <= screen_columns; x++) {
                bool inside = x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
                ConsoleCell cell = console_cell(x, y);
                bool blanked = cell.character == ' ' && cell.attribute == 0x1E;
                bool untouched = cell.character == 'x' && cell.attribute == 0x53;
                if (inside ? !blanked : !untouched) {
                    ADD_FAILURE() << "cell " << x << ", " << y;
                    // The sixth wrong cell ends the whole test, later areas included, which keeps
                    // a misplaced area from flooding the output.
                    if (++wrong > 5) {
                        return;
                    }
                }
            }
        }
        EXPECT_EQ(config.forecolor, 14);
    }
}

class ArrangeHandTest : public CardPictureTest {};

TEST_F(ArrangeHandTest, BeforeTrumpSuitsRunHeartsToSpadesEachBestFirst) {
    givehand(3, {"9S", "AC", "JH", "KC", "AD"});
    sorthumancards(player[3].card, player[3].totalcards);
    EXPECT_EQ(handof(3), (std::vector<std::string>{"JH", "AD", "AC", "KC", "9S"}));
    const char ranks[5] = {'J', 'A', 'A', 'K', '9'};
    for (int p = 0; p < 5; p++) {
        EXPECT_EQ(console_cell(28 + 4 * p, 19).character, ranks[p]) << "redrawn card " << p;
    }
}

TEST_F(ArrangeHandTest, AfterTrumpTheTrumpsLeadWithTheLeftBowerAmongThem) {
    struct ARRANGECASE {
        signed char trump;
        std::initializer_list<const char*> hand;
        std::vector<std::string> arranged;
    };
    // In the first case trump 3 is spades, so JC is the left bower and goes ahead of 9S; then come
    // the hearts, AH and KH, and the diamond, 10D. The third hand has six cards, as a dealer holds
    // after picking up the turned-up card.
    const ARRANGECASE cases[] = {
        {3, {"AH", "10D", "9S", "KH", "JC"}, {"JC", "9S", "AH", "KH", "10D"}},
        {0, {"AD", "JD", "9H", "KS", "JH"}, {"JH", "JD", "9H", "AD", "KS"}},
        {2, {"QD", "AS", "10C", "9D", "JS", "QH"}, {"JS", "10C", "QH", "QD", "9D", "AS"}},
    };
    for (const ARRANGECASE& c : cases) {
        initializecards();
        maketrump(c.trump);
        givehand(3, c.hand);
        sorthumancards(player[3].card, player[3].totalcards);
        EXPECT_EQ(handof(3), c.arranged) << "trump " << int(c.trump);
    }
}

TEST_F(ArrangeHandTest, NoSortOrSittingOutLeavesHandAndScreenAlone) {
    struct SKIPCASE {
        signed char sorting;
        signed char inthegame;
    };
    // The combination with both flags set is left out, as that is the one that sorts. If the sort
    // ran, this hand would become JC, 9S, AH, KH, 10D.
    const SKIPCASE cases[] = {{0, 1}, {0, 0}, {1, 0}};
    maketrump(3);
    for (const SKIPCASE& c : cases) {
        sortok = c.sorting;
        player[3].isingame = c.inthegame;
        givehand(3, {"AH", "10D", "9S", "KH", "JC"});
        // Read after givehand, so that a change can come only from sorthumancards; comparing the
        // hand alone would miss a redraw in the same order.
        unsigned long generation = console_generation();
        sorthumancards(player[3].card, player[3].totalcards);
        EXPECT_EQ(handof(3), (std::vector<std::string>{"AH", "10D", "9S", "KH", "JC"}))
            << "sortok " << int(c.sorting) << " isingame " << int(c.inthegame);
        EXPECT_EQ(console_generation(), generation) << "nothing is redrawn";
    }
}

} // namespace
