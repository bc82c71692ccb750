/*
 * Checks the help in two ways: its pages as text, against the box size, the README and the current
 * target, and its screen, by feeding scripted input while the real help loop runs. A screen test
 * queues its steps with script first and then calls displayhelpscreen, or types F1 and runs ticks;
 * the steps fire from inside, and one of them has to close the help or end the run. The screen is
 * filled with a pattern and captured before each screen test, so a cell that is not put back shows
 * up.
 */
#include "devices/eukeybd.h"
#include "help/euhelp.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devices/devices_fixture.h"
#include "help/euhelptext.h"
#include "overlay/overlay.h"
#include "platform/signals.h"
#include "platform/speaker.h"

namespace {

std::string wholehelp() {
    std::string all;
    for (int page = 0; page < helppagecount; page++) {
        for (const std::string& line : helppage(page)) {
            all += line + "\n";
        }
    }
    return all;
}

// The first column of the README table under a heading, split into its keys
// ("Alt+Space or Ctrl+Space", "+ and -").
std::vector<std::string> readmetablekeys(const std::string& heading) {
    std::ifstream readme(std::string(EUCHRE_SOURCE_DIR) + "/README.md");
    std::string line;
    // Skips to the heading. If it is not found the file is used up here and the list stays empty,
    // which the callers' minimum sizes catch.
    while (std::getline(readme, line) && line != heading) {
    }
    std::vector<std::string> keys;
    bool intable = false;
    while (std::getline(readme, line)) {
        if (line.rfind("|", 0) != 0) {
            if (intable) {
                break;
            }
            continue;
        }
        intable = true;
        // Cuts out the first cell without the bar and blank before it: in "| F1 | help |" the next
        // " |" is at 4, so two characters from position 2 give F1.
        std::string cell = line.substr(2, line.find(" |", 1) - 2);
        if (cell == "key" || cell == "switch" || line.rfind("|---", 0) == 0) {
            continue;
        }
        // Pushes what stands before each joiner and goes on with the rest, so "+ and -" gives +
        // here and - after the loop.
        for (const char* joiner : {" or ", " and "}) {
            std::size_t at;
            while ((at = cell.find(joiner)) != std::string::npos) {
                keys.push_back(cell.substr(0, at));
                cell = cell.substr(at + std::string(joiner).size());
            }
        }
        keys.push_back(cell);
    }
    return keys;
}

TEST(HelpText, EveryPageFitsTheBox) {
    for (int page = 0; page < helppagecount; page++) {
        const std::vector<std::string> lines = helppage(page);
        ASSERT_FALSE(lines.empty()) << page;
        EXPECT_LE(lines.size(), static_cast<std::size_t>(helppagelines)) << page;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(helplinewidth)) << line;
        }
    }
}

TEST(HelpText, NamesEveryKeyAndSwitchOfTheReadme) {
    const std::string help = wholehelp();
    const std::vector<std::string> keys = readmetablekeys("## Keys");
    // An empty list would let the loop below pass without checking a key.
    ASSERT_GE(keys.size(), 6u);
    const std::vector<std::string> switches = readmetablekeys("## Switches and options");
    ASSERT_GE(switches.size(), 6u);
    for (const std::vector<std::string>* column : {&keys, &switches}) {
        for (const std::string& key : *column) {
            EXPECT_NE(help.find(key), std::string::npos) << key << " is not in the help";
        }
    }
}

TEST(HelpText, TheTargetIsTheGamesOwn) {
    const signed char kept = maxpoints;
    maxpoints = 7;
    const std::string help = wholehelp();
    // Put back before the checks, since the target is a global that outlives this test.
    maxpoints = kept;
    EXPECT_NE(help.find("reach 7 points"), std::string::npos);
    EXPECT_EQ(help.find("{target}"), std::string::npos);
}

// The partner's passed card is presented as this game's own rule, with the
// switch that turns it off, on the page about going alone.
TEST(HelpText, ThePassedCardIsAHouseRuleThatNopassTurnsOff) {
    std::string page;
    for (int n = 0; n < helppagecount && page.find("Going alone") == std::string::npos; n++) {
        page.clear();
        for (const std::string& line : helppage(n)) {
            // Lines are joined with blanks, not newlines, so that a phrase broken over two lines
            // is still found.
            page += line + " ";
        }
    }
    EXPECT_NE(page.find("house rule"), std::string::npos);
    EXPECT_NE(page.find("not a rule of Euchre"), std::string::npos);
    EXPECT_NE(page.find("/nopass"), std::string::npos);
}

class HelpScreenTest : public DevicesTest {
  protected:
    void SetUp() override {
        DevicesTest::SetUp();
        fillscreenwithpattern();
        table = snapshot();
    }

    static bool helpopen() { return overlayopen(OVERLAY::help); }

    static int shownpage() {
        // Recognises the page by its title at column 4 of row 4; -1 means that no page's title
        // stands there.
        for (int page = 0; page < helppagecount; page++) {
            const std::string title = helppage(page)[0];
            if (console_text(4, 4, static_cast<int>(title.size())) == title) {
                return page;
            }
        }
        return -1;
    }

    Snapshot table;
};

// The pages shown after each key, then the key that closes.
TEST_F(HelpScreenTest, PagesTurnOnTheirKeysAndAnyOtherInputClosesWithTheTablePutBack) {
    const int last = helppagecount - 1;
    // helppagecount - 1 presses reach the last page, so two more are sent. With five pages the
    // expected list would be 1, 2, 3, 4, 4, 4.
    std::vector<std::function<void()>> spaces(helppagecount + 1, [] { keyboard_type(' '); });
    std::vector<int> spacepages;
    for (int page = 1; page <= helppagecount + 1; page++) {
        spacepages.push_back(std::min(page, last));
    }
    const struct {
        const char* what;
        std::vector<std::function<void()>> turns;
        std::vector<int> pages;
        std::function<void()> close;
    } cases[] = {
        {"PgDn and PgUp",
         {[] { keyboard_type_extended(scan_pgdn); }, [] { keyboard_type_extended(scan_pgdn); },
          [] { keyboard_type_extended(scan_pgup); }},
         {1, 2, 1},
         [] { keyboard_type('x'); }},
        {"arrows, Space and Enter",
         {[] { keyboard_type_extended(scan_right); }, [] { keyboard_type(' '); },
          [] { keyboard_type_extended(scan_down); }, [] { keyboard_type_extended(scan_left); },
          [] { keyboard_type_extended(scan_up); }, [] { keyboard_type(13); }},
         {1, 2, 3, 2, 1, 2},
         [] { keyboard_type(9); }},
        {"PgUp on the first page",
         {[] { keyboard_type_extended(scan_pgup); }},
         {0},
         [] { keyboard_type('q'); }},
        {"a left click", {}, {}, [] { click(40, 12, mouse_left); }},
        {"a right click", {}, {}, [] { click(3, 3, mouse_right); }},
        {"Space past the last page, then Esc", spaces, spacepages, [] { keyboard_type(27); }},
    };
    for (const auto& c : cases) {
        std::vector<int> seen;
        bool firstpage = false;
        // The steps run while displayhelpscreen is still waiting for input; the first one fires
        // once the help is open.
        std::vector<Step> steps = {when(helpopen, [&] { firstpage = shownpage() == 0; })};
        for (const auto& turn : c.turns) {
            steps.push_back(act(turn));
            // Gives the help loop time to take the key and redraw before the page is read.
            steps.push_back(idles(3));
            steps.push_back(act([&] { seen.push_back(shownpage()); }));
        }
        steps.push_back(act(c.close));
        script(steps);
        displayhelpscreen();
        EXPECT_TRUE(firstpage) << c.what;
        EXPECT_EQ(seen, c.pages) << c.what;
        EXPECT_TRUE(snapshot() == table) << c.what;
        EXPECT_FALSE(overlayopen(OVERLAY::help));
        // The mouse is off while the help is open (the F1 test sees 0), so closing has to turn it
        // on again.
        EXPECT_EQ(mouseok, 1);
    }
}

// On the last page a next-page key only sounds a short tone: the help stays,
// and neither that key nor one typed behind the closing key is left for the
// question underneath.
TEST_F(HelpScreenTest, TheLastPageKeepsItsKeysAndTheGameGetsNone) {
    const struct {
        const char* name;
        std::function<void()> type;
    } nextkeys[] = {
        {"PgDn", [] { keyboard_type_extended(scan_pgdn); }},
        {"Space", [] { keyboard_type(' '); }},
        {"Enter", [] { keyboard_type(13); }},
        {"Right", [] { keyboard_type_extended(scan_right); }},
    };
    for (const auto& key : nextkeys) {
        std::vector<Step> steps = {when(helpopen, [] {})};
        // One press fewer than there are pages, which ends on the last page.
        for (int page = 1; page < helppagecount; page++) {
            steps.push_back(act([] { keyboard_type_extended(scan_pgdn); }));
            steps.push_back(idles(3));
        }
        std::size_t tonesbefore = 0;
        std::size_t tonesafter = 0;
        bool stayed = false;
        steps.push_back(act([&] {
            tonesbefore = speaker_recording().size();
            key.type();
        }));
        steps.push_back(idles(3));
        steps.push_back(act([&] {
            stayed = helpopen() && shownpage() == helppagecount - 1;
            tonesafter = speaker_recording().size();
            // The x closes the help while the key typed right behind it is still waiting; that key
            // has to be dropped, or the game would take it as its own input.
            keyboard_type('x');
            key.type();
        }));
        script(steps);
        displayhelpscreen();
        EXPECT_TRUE(stayed) << key.name;
        EXPECT_GT(tonesafter, tonesbefore) << key.name;
        EXPECT_EQ(keybufferindex, 0) << key.name;
        EXPECT_TRUE(snapshot() == table) << key.name;
    }
}

TEST_F(HelpScreenTest, TheBoxCoversEveryColumnWhileItIsOpen) {
    std::vector<unsigned char> lastcolumn;
    script({when(helpopen, [&] {
        for (int y = 2; y <= screen_rows; y++) {
            lastcolumn.push_back(console_cell(screen_columns, y).character);
        }
        keyboard_type('x');
    })});
    displayhelpscreen();
    // The right edge of the frame from row 2 down: screen_rows - 1 cells, with a corner at each
    // end and the upright line between.
    std::vector<unsigned char> frame(screen_rows - 1, 0xBA);
    frame.front() = 0xBB;
    frame.back() = 0xBC;
    EXPECT_EQ(lastcolumn, frame);
    EXPECT_TRUE(snapshot() == table);
}

// Esc and F1 close the help, Esc instead of quitting; once the help is
// closed Esc quits again.
TEST_F(HelpScreenTest, F1OpensItAtAnyMomentAndEscOrF1ClosesItThenEscQuitsAgain) {
    const struct {
        const char* name;
        std::function<void()> type;
    } closers[] = {
        {"Esc", [] { keyboard_type(27); }},
        {"F1", [] { keyboard_type_extended(scan_f1); }},
    };
    for (const auto& closer : closers) {
        bool opened = false;
        script({when(helpopen,
                     [&] {
                         opened = shownpage() == 0 && mouseok == 0;
                         closer.type();
                     }),
                idles(5)});
        // Typed with the script already in place, so opening goes through the game's own key
        // handling in runticks and not through a direct call.
        keyboard_type_extended(scan_f1);
        runticks(8);
        EXPECT_TRUE(opened) << closer.name;
        EXPECT_FALSE(overlayopen(OVERLAY::help)) << closer.name;
        EXPECT_TRUE(snapshot() == table) << closer.name;
    }
    // With the help closed, Esc has its usual effect: the quit leaves runticks as a thrown
    // JUMPVALUE.
    keyboard_type(27);
    EXPECT_THROW(runticks(3), JUMPVALUE);
}

// A termination signal comes as an Esc, and ends the run from the help too.
TEST_F(HelpScreenTest, ATerminationSignalStillEndsTheRunFromTheHelp) {
    script({when(helpopen, [] { signals_request_termination(); }), idles(5)});
    keyboard_type_extended(scan_f1);
    EXPECT_THROW(runticks(8), JUMPVALUE);
    // The throw leaves from inside the open help, so the test sets the flag and the mouse back
    // itself.
    termination_signalled = 0;
    mouseok = 1;
}

TEST_F(HelpScreenTest, TheBossKeysHideItAndComeBackToTheSamePage) {
    bool bossseen = false;
    int pageafter = -1;
    script({when(helpopen, [] { keyboard_type_extended(scan_pgdn); }), idles(3),
            act([] { keyboard_type(' ', shift_ctrl); }),
            when(bossshown,
                 [&] {
                     bossseen = true;
                     keyboard_type(' ', shift_ctrl);
                 }),
            idles(3), act([&] {
                pageafter = shownpage();
                keyboard_type('q');
            })});
    displayhelpscreen();
    EXPECT_TRUE(bossseen);
    // Page 1 is neither the page the help opens on nor the initial -1, so it shows that the page
    // was kept.
    EXPECT_EQ(pageafter, 1);
    EXPECT_TRUE(snapshot() == table);
}

} // namespace
