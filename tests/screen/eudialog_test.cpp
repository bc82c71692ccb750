/*
 * Opens dialogs on the text screen of the headless machine and checks what they draw, which button
 * or card they choose, and that the screen comes back afterwards. Unless a source gives the
 * answer, a dialog call returns only once a key or click has answered it, so the steps are queued
 * with keys() first and run while the dialog is open. The question sits in the shared dialog
 * record, filled in before opendialogbox() and read afterwards for currentbutton, while
 * gethumandiscard() returns a card number.
 */
#include "screen/eudialog.h"

#include <array>
#include <string>
#include <vector>

#include "cards/eucard.h"
#include "platform/console.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "screen_fixture.h"

namespace {

constexpr int enter = 13;
constexpr int tab = 9;
constexpr int space = 32;
// Arrow keys have their scan code in the high byte and zero in the low one, so they cannot be
// taken for a letter.
constexpr int left = 0x4B00;
constexpr int right = 0x4D00;
constexpr int up = 0x4800;
constexpr int down = 0x5000;

using Rectangle = std::array<int, 4>;

class EudialogTest : public ScreenTest {
  protected:
    // The brackets in a caption are drawn as they stand; the letter that answers is set apart in
    // hotkey, so the two must be kept in step.
    static void askbidding() {
        dialog.text_line_one = "Order up the dealer?";
        dialog.text_line_two = "Choose One";
        dialog.numbuttons = 3;
        dialog.buttontext[0] = "P<a>ss";
        dialog.buttontext[1] = "<O>rder It Up";
        dialog.buttontext[2] = "<G>o Alone";
        dialog.hotkey[0] = 'a';
        dialog.hotkey[1] = 'o';
        dialog.hotkey[2] = 'g';
    }

    static void askcontinue() {
        dialog.text_line_one = " You must follow suit ";
        dialog.text_line_two = "";
        dialog.numbuttons = 1;
        dialog.buttontext[0] = "<C>ONTINUE";
        dialog.hotkey[0] = 'c';
    }

    static Rectangle location(int n) {
        const std::int16_t* l = dialog.buttonlocation[n];
        return {l[0], l[1], l[2], l[3]};
    }

    // The background of every cell of the run, or -1 when they differ.
    static int background(int x1, int x2, int y) {
        // The high four bits of an attribute are the background: 0x3F gives 3, the chosen button.
        // -1 is no colour number, so it can mark a run of mixed colours.
        int found = console_cell(x1, y).attribute >> 4;
        for (int x = x1; x <= x2; ++x) {
            if ((console_cell(x, y).attribute >> 4) != found) {
                return -1;
            }
        }
        return found;
    }

    static constexpr int plain = 5;
    static constexpr int highlighted = 3;
};

TEST_F(EudialogTest, ThreeButtonQuestionIsLaidOutCentredAndRestoresTheScreen) {
    fillscreenwithpattern();
    Snapshot before = snapshot();
    std::vector<Rectangle> rectangles;
    std::vector<int> backgrounds;
    std::string frametop, line1, line2, captions;
    keys(
        {atdialog([&] {
             // 57 columns from 12 take in the frame, 12 to 67, and one column beyond it, which
             // must still show the pattern.
             frametop = console_text(12, 21, 57);
             line1 = console_text(30, 22, 20);
             line2 = console_text(35, 23, 10);
             captions =
                 console_text(19, 24, 6) + console_text(32, 24, 13) + console_text(52, 24, 10);
             for (int n = 0; n < 3; ++n) {
                 rectangles.push_back(location(n));
             }
             backgrounds = {background(14, 28, 24), background(31, 45, 24), background(48, 65, 24)};
             presskey(tab);
         }),
         atdialog([&] {
             backgrounds.push_back(background(14, 28, 24));
             backgrounds.push_back(background(31, 45, 24));
             presskey(enter);
         })});
    askbidding();
    opendialogbox(0);

    EXPECT_EQ(dialog.currentbutton, 1);
    // cells counts from 0, so row 21, column 68 is entry 20 * 80 + 67.
    EXPECT_EQ(frametop,
              "\xDA" + std::string(54, '\xC4') + "\xBF" +
                  std::string(1, static_cast<char>(before.cells[20 * 80 + 67].character)));
    EXPECT_EQ(line1, "Order up the dealer?");
    EXPECT_EQ(line2, "Choose One");
    EXPECT_EQ(captions, "P<a>ss<O>rder It Up<G>o Alone");
    // The first button is coloured over columns 14 to 28, yet its rectangle runs to 30, right up
    // to the second's start at 31. The last one's rectangle ends on the right side of the frame,
    // at 67.
    EXPECT_EQ(rectangles,
              (std::vector<Rectangle>{{14, 24, 30, 24}, {31, 24, 47, 24}, {48, 24, 67, 24}}));
    EXPECT_EQ(backgrounds, (std::vector<int>{highlighted, plain, plain, plain, highlighted}));
    EXPECT_EQ(dialog.dialogactive, 0);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(EudialogTest, OneButtonMessageTakesItsWidthFromTheTextAndPutsBackTheExtraColumn) {
    fillscreenwithpattern();
    Snapshot before = snapshot();
    std::string corners, line1, caption;
    Rectangle rectangle{};
    int filled = -1;
    keys({atdialog([&] {
        // Columns 28 to 51 are 24 wide: the 22 characters of the message and a frame on each side.
        corners = console_text(28, 21, 1) + console_text(51, 21, 1) + console_text(28, 25, 1) +
                  console_text(51, 25, 1);
        line1 = console_text(29, 22, 22);
        caption = console_text(35, 24, 10);
        rectangle = location(0);
        filled = background(30, 49, 24);
        // Drawn beside the frame while the message shows; the column is put
        // back with the rest.
        gotoxy(52, 22);
        cputs("#");
        presskey(space);
    })});
    askcontinue();
    opendialogbox(0);

    EXPECT_EQ(dialog.currentbutton, 0);
    EXPECT_EQ(corners, "\xDA\xBF\xC0\xD9");
    EXPECT_EQ(line1, " You must follow suit ");
    EXPECT_EQ(caption, "<C>ONTINUE");
    EXPECT_EQ(rectangle, (Rectangle{30, 24, 51, 24}));
    EXPECT_EQ(filled, highlighted);
    EXPECT_TRUE(snapshot() == before);
}

struct KeysCase {
    std::vector<int> keys;
    int answer;
};

TEST_F(EudialogTest, KeysMoveAndWrapAndHotLettersAnswerInEitherCase) {
    // Three buttons wrap both ways: three times right goes 1, 2, 0, and left from 0 goes to 2. A
    // hot letter picks its own button wherever the highlight stands, so Tab and then A gives 0.
    // Keys with no meaning here change nothing.
    const KeysCase cases[] = {
        {{enter}, 0},
        {{space}, 0},
        {{tab, enter}, 1},
        {{tab, tab, space}, 2},
        {{right, right, right, enter}, 0},
        {{left, enter}, 2},
        {{left, left, enter}, 1},
        {{'g'}, 2},
        {{'G'}, 2},
        {{tab, 'A'}, 0},
        {{left, 'o'}, 1},
        {{up, down, 'x', '1', enter}, 0},
    };
    for (const KeysCase& c : cases) {
        keys(dialogkeys(c.keys));
        askbidding();
        opendialogbox(0);
        EXPECT_EQ(dialog.currentbutton, c.answer) << "case ending in " << c.keys.back();
        // In the last case the answer would be 0 even if x had wrongly closed the box; only the
        // unused Enter would tell.
        EXPECT_TRUE(allkeysused());
    }
}

TEST_F(EudialogTest, OneButtonStaysChosenAndTheLaterOfTwoEqualHotKeysWins) {
    keys(dialogkeys({tab, right, left, enter}));
    askcontinue();
    opendialogbox(0);
    EXPECT_EQ(dialog.currentbutton, 0);

    askbidding();
    // Now buttons 0 and 2 share a letter, in different case. The typed a must give 2.
    dialog.hotkey[2] = 'A';
    keys(dialogkeys({'a'}));
    opendialogbox(0);
    EXPECT_EQ(dialog.currentbutton, 2);
}

TEST_F(EudialogTest, KeysTypedBeforeTheDialogOpensAreDiscarded) {
    // One key waits in the machine's keyboard and one in the program's own buffer; opening must
    // empty both. A g left over would answer 2.
    keyboard_type('g');
    appendkey('o');
    keys(dialogkeys({tab, enter}));
    askbidding();
    opendialogbox(0);
    EXPECT_EQ(dialog.currentbutton, 1);
}

// The card choice is as wide as its text only, and its arrow is black on
// the table's colour.
TEST_F(EudialogTest, CardChoiceHasARectanglePerCardAndTheArrowAboveIt) {
    givehumanhand({0, 23, 4, 12, 7});
    std::vector<Rectangle> rectangles;
    std::string arrows;
    std::string frametop;
    int arrowattribute = -1;
    keys({atdialog([&] {
              for (int n = 0; n < 5; ++n) {
                  rectangles.push_back(location(n));
              }
              arrows = console_text(28, 17, 5);
              arrowattribute = console_cell(28, 17).attribute;
              frametop = console_text(32, 21, 16);
              presskey(right);
          }),
          atdialog([&] {
              arrows += console_text(28, 17, 5);
              presskey(enter);
          })});
    // The result is the card's number, not its slot: one step right reaches slot 1, which holds
    // 23.
    EXPECT_EQ(gethumandiscard("Choose a card", "", 0), 23);
    // Slots lie 4 columns apart and neighbours share a column, 31 for the first two. The last has
    // no card over it and runs on to 53.
    EXPECT_EQ(rectangles, (std::vector<Rectangle>{{27, 17, 31, 20},
                                                  {31, 17, 35, 20},
                                                  {35, 17, 39, 20},
                                                  {39, 17, 43, 20},
                                                  {43, 17, 53, 20}}));
    EXPECT_EQ(arrows, "\x19    "
                      "    \x19");
    EXPECT_EQ(arrowattribute, attribute(0, config.backcolor));
    EXPECT_EQ(frametop.substr(0, 15), "\xDA" + std::string(13, '\xC4') + "\xBF");
    EXPECT_EQ(console_cell(32, 17).character, ' ');
}

struct WIDTHCASE {
    std::vector<const char*> captions;
    int boxleft;
};

// A later caption widens the buttons only when it is more than two
// characters longer than the caption that set their width.
TEST_F(EudialogTest, ALaterCaptionWidensTheButtonsOnlyWhenMoreThanTwoLonger) {
    // The first caption counts 8 characters and the one for diamonds 10, no more than two longer,
    // so the width stays 8. With the 10 first, four buttons grow by 2 each, and the centred box
    // starts 4 columns further left, at 9. In the last case 11 beats 4 by more than two and does
    // widen the buttons.
    const WIDTHCASE cases[] = {
        {{"<H>EARTS", "<D>IAMONDS", "<S>PADES", "C<A>NCEL"}, 13},
        {{"<D>IAMONDS", "<H>EARTS", "<S>PADES", "C<A>NCEL"}, 9},
        {{"<O>K", "<C>ANCEL IT"}, 23},
    };
    for (const WIDTHCASE& c : cases) {
        SCOPED_TRACE(c.captions[0]);
        int boxleft = -1;
        keys({atdialog([&] {
            for (int x = 1; x <= 80 && boxleft == -1; ++x) {
                boxleft = console_cell(x, 21).character == 0xDA ? x : -1;
            }
            presskey(enter);
        })});
        dialog.text_line_one = "Which?";
        dialog.text_line_two = "";
        dialog.numbuttons = static_cast<signed char>(c.captions.size());
        for (size_t n = 0; n < c.captions.size(); ++n) {
            dialog.buttontext[n] = c.captions[n];
            dialog.hotkey[n] = -1;
        }
        opendialogbox(0);
        EXPECT_EQ(boxleft, c.boxleft);
    }
}

// The click is the answer; a key typed with it waits for whoever reads next.
TEST_F(EudialogTest, AClickThatEndsTheDialogLeavesAKeyTypedWithIt) {
    keys({atdialog([] {
        appendkey('x');
        click(32, 24, mouse_left);
    })});
    askbidding();
    opendialogbox(0);
    EXPECT_EQ(dialog.currentbutton, 1);
    // The index is the number of keys waiting and also the place of the newest, as the buffer is
    // filled from 1.
    EXPECT_EQ(keybufferindex, 1);
    EXPECT_EQ(keybuffer[1], 'x');
}

GIVENANSWER sourcegives;

GIVENANSWER givenbythetest(int) {
    return sourcegives;
}

// A replay's answer is shown being made and leaves the viewer's keys for
// it; a rewind's is taken at once, and the keys typed before are dropped
// as a live dialog drops them.
TEST_F(EudialogTest, AnAnswerTheSourceGivesNeedsNoKey) {
    const struct {
        ANSWERWAY way;
        int keysleft;
    } cases[] = {{ANSWERWAY::shown, 1}, {ANSWERWAY::taken, 0}};
    for (const auto& c : cases) {
        sourcegives = {c.way, 2};
        givedialogsource({givenbythetest, nullptr, nullptr});
        keybufferindex = 0;
        appendkey('x');
        askbidding();
        // No step is queued, so the call must end by itself with button 2. Only the fate of x
        // tells the two ways apart.
        opendialogbox(0);
        EXPECT_EQ(dialog.currentbutton, 2);
        EXPECT_EQ(keybufferindex, c.keysleft);
    }
}

TEST_F(EudialogTest, ClickOnAColumnSharedByTwoCardsPicksTheFirst) {
    givehumanhand({0, 23, 4, 12, 7});
    keys({atdialog([] { click(31, 18, mouse_left); })});
    EXPECT_EQ(gethumandiscard("Choose a card", "", 0), 0);
}

TEST_F(EudialogTest, FollowingOffSuitWhileHoldingTheLedSuitIsRefusedThenChosenAgain) {
    givehumanhand({0, 23, 4, 12, 7});
    gamedata.cardpile.card[0] = 5;
    gamedata.cardpile.index = 1;
    std::string message, caption;
    keys({dialogkey(right), dialogkey(enter), atdialog([&] {
              message = console_text(29, 22, 22);
              caption = console_text(35, 24, 10);
              presskey('C');
          }),
          dialogkey(enter)});
    // After the refusal the choice starts again at slot 0, so a lone Enter takes card 0 and not
    // 23.
    EXPECT_EQ(gethumandiscard("Follow the lead", "", 1), 0);
    EXPECT_EQ(message, " You must follow suit ");
    EXPECT_EQ(caption, "<C>ONTINUE");
    EXPECT_TRUE(allkeysused());

    std::vector<unsigned> tones;
    for (const SpeakerStep& step : speaker_recording()) {
        if (step.frequency != 0) {
            tones.push_back(step.frequency);
        }
    }
    EXPECT_EQ(tones, (std::vector<unsigned>{500, 100}));
}

struct FollowCase {
    std::vector<int> hand;
    int led;
    signed char renegecheck;
    int chosenslot;
    int taken;
};

// The left bower (the jack of diamonds when hearts is trump) has had its
// suit moved to hearts, so it counts as holding the led suit.
TEST_F(EudialogTest, OffSuitCardIsTakenWhenTheLedSuitIsNotHeldOrNotChecked) {
    // 12 is taken because no card in the hand follows 5; 23 because renegecheck is 0, though the
    // hand could follow. In the last case 8 counts as following, so 23 is refused, which -1 stands
    // for.
    const FollowCase cases[] = {
        {{23, 12, 7}, 5, 1, 1, 12},
        {{0, 23, 4}, 5, 0, 1, 23},
        {{8, 23}, 5, 1, 1, -1},
    };
    for (const FollowCase& c : cases) {
        resetgamerecords();
        card[8].suit = 0;
        givehumanhand(c.hand);
        gamedata.cardpile.card[0] = static_cast<signed char>(c.led);
        gamedata.cardpile.index = 1;
        std::vector<Step> steps;
        for (int n = 0; n < c.chosenslot; ++n) {
            steps.push_back(dialogkey(right));
        }
        steps.push_back(dialogkey(enter));
        // One Enter closes the message, the next takes slot 0 of the fresh choice.
        if (c.taken == -1) {
            steps.push_back(dialogkey(enter));
            steps.push_back(dialogkey(enter));
        }
        keys(steps);
        int taken = gethumandiscard("Follow the lead", "", c.renegecheck);
        EXPECT_EQ(taken, c.taken == -1 ? c.hand[0] : c.taken) << c.hand.size();
        EXPECT_TRUE(allkeysused());
    }
}

TEST_F(EudialogTest, DiscardIsLeftInTheHandForTheGameToCloseFromColumn27) {
    givehumanhand({0, 23, 4, 12, 7, 19});
    keys(dialogkeys({right, right, enter}));
    signed char chosen = gethumandiscard("Discard a card", "", 0);
    EXPECT_EQ(chosen, 4);
    EXPECT_EQ(player[3].totalcards, 6) << "the dialog leaves the hand to the game";
    takefromhumanhand(chosen);
    ASSERT_EQ(player[3].totalcards, 5);
    const int kept[5] = {0, 23, 12, 7, 19};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(player[3].card[n], kept[n]);
        EXPECT_EQ(console_cell(28 + 4 * n, 19).character, card[kept[n]].name) << n;
    }
    // With six cards the last one reached column 57; the fifth ends at 53, so 54 to 57 must be
    // blank again.
    EXPECT_EQ(console_text(54, 20, 4), "    ");
    EXPECT_EQ(console_text(29, 23, 5), "HUMAN");
}

// A hint of three cards whose worths need more room than the card box has.
bool threecardhint(DIALOGHINT* hint) {
    hint->button = 2;
    addhintworth(hint, "9D", -0.4);
    addhintworth(hint, "10S", -0.4);
    addhintworth(hint, "9C", -0.04);
    return true;
}

bool bidhint(DIALOGHINT* hint) {
    hint->button = 1;
    addhintworth(hint, "Pass", -0.04);
    addhintworth(hint, "Order", 0.9);
    addhintworth(hint, "Alone", -0.4);
    return true;
}

// '?' moves the arrow onto the advised card and puts the worths that fit,
// each whole, inside the box of the card question; Enter takes that card.
TEST_F(EudialogTest, ACardHintShowsTheWholeWorthsThatFitTheBox) {
    givehumanhand({0, 23, 4, 12, 7});
    std::string line;
    std::string arrows;
    keys({dialogkey('?'), atdialog([&] {
              line = console_text(27, 23, 26);
              arrows = console_text(28, 17, 17);
              presskey(enter);
          })});
    EXPECT_EQ(gethumandiscard("  Please Select A Card  ", "", 0, threecardhint), 4);
    // The title gives 24 columns inside the frame. All three worths would take 7 + 2 + 8 + 2 + 7 =
    // 26, so the last is left out and the other 17 characters are centred.
    EXPECT_EQ(line, "\xB3   9D -0.4  10S -0.4    \xB3");
    EXPECT_EQ(arrows, "        \x19        ");
}

// In a question the highlight moves to the advised answer, and a worth that
// rounds to nothing shows as +0.0.
TEST_F(EudialogTest, ABidHintHighlightsTheAdviceAndShowsNoMinusZero) {
    askbidding();
    std::string line;
    int before = -1;
    int after = -1;
    keys({atdialog([&] {
              before = background(31, 45, 24);
              presskey('?');
          }),
          atdialog([&] {
              line = console_text(13, 23, 54);
              after = background(31, 45, 24);
              presskey(enter);
          })});
    // opendialogbox() is given no hint in its call, so the hint is handed over beforehand.
    offerhint(bidhint);
    opendialogbox(0);
    EXPECT_EQ(dialog.currentbutton, 1);
    EXPECT_EQ(before, plain);
    EXPECT_EQ(after, highlighted);
    // Inside the frame are 54 columns: 10 blanks, 33 of text and 11 blanks, the odd one going to
    // the right.
    EXPECT_EQ(line,
              std::string(10, ' ') + "Pass +0.0  Order +0.9  Alone -0.4" + std::string(11, ' '));
}

struct HINTLINECASE {
    int room;
    std::vector<double> points;
    const char* line;
};

// Entries are whole or left out, the first ones first, and are never shown as -0.0.
TEST_F(EudialogTest, AHintLineHoldsOnlyWholeEntries) {
    // The entries take 7, 8 and 8 characters with 2 between: all need 27, two need 17, one needs
    // 7. So a room of 26 loses the third, 16 the second too, and 6 all of them. Rounding is to
    // tenths with halves away from zero, as 1.25 must give +1.3.
    const HINTLINECASE cases[] = {
        {27, {-0.4, 0.8, -0.04}, "AA -0.4  BBB +0.8  CCC +0.0"},
        {26, {-0.4, 0.8, -0.04}, "AA -0.4  BBB +0.8"},
        {16, {-0.4, 0.8, -0.04}, "AA -0.4"},
        {6, {-0.4, 0.8, -0.04}, ""},
        {60, {0.04, -0.06, 1.25}, "AA +0.0  BBB -0.1  CCC +1.3"},
    };
    const char* labels[3] = {"AA", "BBB", "CCC"};
    for (const HINTLINECASE& c : cases) {
        DIALOGHINT hint{};
        for (std::size_t n = 0; n < c.points.size(); ++n) {
            addhintworth(&hint, labels[n], c.points[n]);
        }
        char line[80];
        // room limits what is shown, the last argument what the buffer can hold.
        hintline(hint, c.room, line, static_cast<int>(sizeof line));
        EXPECT_STREQ(line, c.line) << c.room;
    }
}

} // namespace
