#include "devices/eukeybd.h"
#include "help/euhelp.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devices/devices_fixture.h"
#include "help/euhelptext.h"
#include "overlay/overlay.h"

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
        std::string cell = line.substr(2, line.find(" |", 1) - 2);
        if (cell == "key" || cell == "switch" || line.rfind("|---", 0) == 0) {
            continue;
        }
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
    maxpoints = kept;
    EXPECT_NE(help.find("reach 7 points"), std::string::npos);
    EXPECT_EQ(help.find("{target}"), std::string::npos);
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
        {"arrows and Space",
         {[] { keyboard_type_extended(scan_right); }, [] { keyboard_type(' '); },
          [] { keyboard_type_extended(scan_down); }, [] { keyboard_type_extended(scan_left); },
          [] { keyboard_type_extended(scan_up); }},
         {1, 2, 3, 2, 1},
         [] { keyboard_type(13); }},
        {"PgUp on the first page",
         {[] { keyboard_type_extended(scan_pgup); }},
         {0},
         [] { keyboard_type(9); }},
        {"a left click", {}, {}, [] { click(40, 12, mouse_left); }},
        {"a right click", {}, {}, [] { click(3, 3, mouse_right); }},
        {"Space past the last page",
         {[] { keyboard_type(' '); }, [] { keyboard_type(' '); }, [] { keyboard_type(' '); },
          [] { keyboard_type(' '); }, [] { keyboard_type(' '); }},
         {1, 2, 3, 4, 5},
         [] { keyboard_type(' '); }},
    };
    for (const auto& c : cases) {
        std::vector<int> seen;
        bool firstpage = false;
        std::vector<Step> steps = {when(helpopen, [&] { firstpage = shownpage() == 0; })};
        for (const auto& turn : c.turns) {
            steps.push_back(act(turn));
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
        EXPECT_EQ(mouseok, 1);
    }
}

TEST_F(HelpScreenTest, F1OpensItAtAnyMomentAndEscQuitsFromIt) {
    bool opened = false;
    script({when(helpopen, [&] {
        opened = shownpage() == 0 && mouseok == 0;
        keyboard_type(27);
    })});
    keyboard_type_extended(scan_f1);
    EXPECT_THROW(runticks(3), JUMPVALUE);
    EXPECT_TRUE(opened);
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
    EXPECT_EQ(pageafter, 1);
    EXPECT_TRUE(snapshot() == table);
}

} // namespace
