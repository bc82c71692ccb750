// '?' at every question of whole games, as a player asks it: the worth line
// the box shows is read back from the screen and held to what the player
// is promised, and the advice is then taken (or, now and then, a bid that
// leads to a discard or a lone hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/eukeybd.h"
#include "expert/explay.h"
#include "platform/keyboard.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"
#include "support/question.h"
#include "support/screen_text.h"

namespace {

// Ten letters, the longest name: the widest boxes, where a fourth card
// would have room to show.
constexpr const char* longname = "HINTTESTER";
constexpr int mostcards = 3;

struct WORTHSHOWN {
    std::string label;
    double points;
};

// The entries of the worth line inside the box on the row of its second line.
std::vector<WORTHSHOWN> worthline() {
    const std::string row = console_text(1, 23, 79);
    const std::size_t left = row.find('\xB3');
    const std::size_t right = row.rfind('\xB3');
    std::vector<WORTHSHOWN> shown;
    if (left == std::string::npos || right <= left) {
        return shown;
    }
    const std::string inside = row.substr(left + 1, right - left - 1);
    // A card is its rank and the suit's code page symbol (bytes 3 to 6); a
    // card that is the only one allowed shows no worth.
    static const std::regex entry("([A-Za-z0-9\x03-\x06]+(?: alone)?) "
                                  "([+-][0-9]+\\.[0-9]|only card)");
    for (std::sregex_iterator found(inside.begin(), inside.end(), entry), end; found != end;
         ++found) {
        const std::string worth = (*found)[2];
        shown.push_back({(*found)[1], worth == "only card" ? 0.0 : std::stod(worth)});
    }
    return shown;
}

std::string cardname(signed char cardnum) {
    const char* ranks[6] = {"9", "10", "J", "Q", "K", "A"};
    return std::string(ranks[cardnum % 6]) + static_cast<char>(3 + cardnum / 6);
}

// The cards the human may play: all of them, or those of the suit led.
int playablecards(bool following) {
    const PLAYERDATA& hand = player[human];
    if (!following) {
        return hand.totalcards;
    }
    const signed char ledsuit = card[gamedata.cardpile.card[0]].suit;
    int following_suit = 0;
    for (int n = 0; n < hand.totalcards; ++n) {
        following_suit += card[hand.card[n]].suit == ledsuit ? 1 : 0;
    }
    return following_suit > 0 ? following_suit : hand.totalcards;
}

bool contains(const char* text, const char* part) {
    return text != nullptr && std::string(text).find(part) != std::string::npos;
}

// The kind of card question, by its texts.
std::string cardquestion() {
    if (contains(dialog.text_line_one, "Your Partner Needs Your Best Card")) {
        return "partner card";
    }
    if (contains(dialog.text_line_one, "Your Partner Has Given You")) {
        return "lone discard";
    }
    if (contains(dialog.text_line_two, "Discard")) {
        return "dealer discard";
    }
    return gamedata.cardpile.index == 0
               ? "lead"
               : "follow in place " + std::to_string(gamedata.cardpile.index + 1);
}

class HintQuestionsTest : public ProgramTest {
  protected:
    // A few samples a decision: the advice's strength is not what is tested.
    void SetUp() override {
        ProgramTest::SetUp();
        settings = expertsettings;
        expertsettings = EXPERTSETTINGS{12, 8, 10};
    }

    void TearDown() override {
        expertsettings = settings;
        ProgramTest::TearDown();
    }

    // At a question: '?' first, then the check of what it showed, then the
    // answer; the next question is one with other texts or buttons, or one
    // opened after the box has gone.
    void onwait() {
        if (keyboard_pending() > 0) {
            return;
        }
        if (nameentryshown()) {
            presskey(enterkey);
            return;
        }
        const QUESTION question = openquestion();
        const ASKED now{dialog.text_line_one, dialog.text_line_two, dialog.numbuttons};
        if (!hinted(question)) {
            step = STEP::idle;
            gameplayer.onwait();
            return;
        }
        if (step == STEP::answered && now == asked) {
            return;
        }
        if (step != STEP::hintasked) {
            asked = now;
            step = STEP::hintasked;
            presskey('?');
            return;
        }
        step = STEP::answered;
        if (question == QUESTION::cardchoice) {
            checkcardhint();
            presskey(enterkey);
        } else {
            checkbidhint(question);
            answerbid(question);
        }
    }

    static bool hinted(QUESTION question) {
        return question == QUESTION::cardchoice || question == QUESTION::orderup ||
               question == QUESTION::maketrump || question == QUESTION::stuckdealer ||
               question == QUESTION::choosesuit;
    }

    // The best cards, at most three of them, each once and in the hand, the
    // arrow on the first.
    void checkcardhint() {
        const std::string kind = cardquestion();
        met[kind]++;
        const std::vector<WORTHSHOWN> shownworths = worthline();
        const int playable = playablecards(kind.rfind("follow", 0) == 0);
        const int expected = std::min(mostcards, playable);
        ASSERT_EQ(static_cast<int>(shownworths.size()), expected)
            << kind << ", " << console_text(1, 23, 79);
        EXPECT_EQ(shownworths[0].label, cardname(player[human].card[dialog.currentbutton])) << kind;
        for (std::size_t n = 0; n < shownworths.size(); ++n) {
            bool inhand = false;
            for (int slot = 0; slot < player[human].totalcards; ++slot) {
                inhand = inhand || cardname(player[human].card[slot]) == shownworths[n].label;
            }
            EXPECT_TRUE(inhand) << kind << ": " << shownworths[n].label;
            for (std::size_t other = 0; other < n; ++other) {
                EXPECT_NE(shownworths[n].label, shownworths[other].label) << kind;
            }
        }
    }

    // One entry a button, in the buttons' order, each named for its answer:
    // the suits named are never the one turned down.
    void checkbidhint(QUESTION question) {
        std::vector<std::string> labels;
        for (const WORTHSHOWN& worth : worthline()) {
            labels.push_back(worth.label);
        }
        const std::vector<std::string> others = otherssuits();
        std::vector<std::string> lone;
        for (const std::string& suit : others) {
            lone.push_back(suit + " alone");
        }
        const auto oneof = [](const std::vector<std::string>& names, const std::string& label) {
            return std::find(names.begin(), names.end(), label) != names.end();
        };
        const std::string line = console_text(1, 23, 79);
        switch (question) {
        case QUESTION::orderup:
            met["order up"]++;
            EXPECT_EQ(labels,
                      (std::vector<std::string>{"Pass", dealing() ? "Pick" : "Order", "Alone"}))
                << line;
            break;
        case QUESTION::maketrump:
            met["make trump"]++;
            ASSERT_EQ(labels.size(), 3u) << line;
            EXPECT_EQ(labels[0], "Pass") << line;
            EXPECT_TRUE(oneof(others, labels[1]) && oneof(lone, labels[2])) << line;
            break;
        case QUESTION::stuckdealer:
            met["stuck dealer"]++;
            ASSERT_EQ(labels.size(), 2u) << line;
            EXPECT_TRUE(oneof(others, labels[0]) && oneof(lone, labels[1])) << line;
            break;
        default:
            met["choose suit"]++;
            EXPECT_EQ(labels, others) << line;
            break;
        }
        EXPECT_LT(dialog.currentbutton, static_cast<int>(labels.size())) << line;
    }

    // The suits in order without the one turned down.
    static std::vector<std::string> otherssuits() {
        const char* words[4] = {"Hearts", "Diamonds", "Clubs", "Spades"};
        std::vector<std::string> suits;
        for (int suit = 0; suit < 4; ++suit) {
            if (suit != cardturnedup / 6) {
                suits.push_back(words[suit]);
            }
        }
        return suits;
    }

    static bool dealing() { return contains(dialog.buttontext[1], "P<i>ck"); }

    // The advice, except that a dealer picks the card up every other time
    // and the others go alone every third, so that discards and lone hands
    // come often; in the second round every other answer is a pass, so that
    // a stuck dealer is met.
    void answerbid(QUESTION question) {
        const int turn = ++answers[question];
        if (question == QUESTION::orderup && dealing()) {
            takebutton(turn % 2 == 0 ? 1 : 0);
        } else if (question == QUESTION::orderup && turn % 3 == 0) {
            takebutton(2);
        } else if (question == QUESTION::maketrump && turn % 2 == 0) {
            takebutton(0);
        } else {
            presskey(enterkey);
        }
    }

    struct ASKED {
        const char* lineone = nullptr;
        const char* linetwo = nullptr;
        signed char buttons = 0;
        bool operator==(const ASKED&) const = default;
    };
    enum class STEP { idle, hintasked, answered };

    EXPERTSETTINGS settings;
    GamePlayer gameplayer{7, 1, false};
    ASKED asked;
    STEP step = STEP::idle;
    std::map<QUESTION, int> answers;
    std::map<std::string, int> met;
};

TEST_F(HintQuestionsTest, EveryHintNamesTheAnswersAndAtMostThreeCards) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        restart();
        writeconfig(9, longname);
        gameplayer = GamePlayer(seed, 1, false);
        step = STEP::idle;
        headless_on_wait([this] { onwait(); });
        std::vector<std::string> arguments = {"euchre", "--seed", std::to_string(seed)};
        if (seed % 2 == 0) {
            arguments.push_back("/stick");
        }
        RUNRESULT result = run(arguments);
        ASSERT_TRUE(result.exited) << seed;
        if (HasFatalFailure()) {
            return;
        }
    }
    for (const char* kind : {"lead", "follow in place 2", "follow in place 3", "follow in place 4",
                             "dealer discard", "lone discard", "partner card", "order up",
                             "make trump", "stuck dealer", "choose suit"}) {
        EXPECT_GT(met[kind], 0) << kind;
    }
}

} // namespace
