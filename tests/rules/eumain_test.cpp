#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cards/euchre.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "rules/eumain.h"
#include "rules/program_fixture.h"
#include "rules/rules_fixture.h"

namespace {

struct FLAGS {
    signed char sound_ok, sortok, skipok, debug, passbest;
    bool operator==(const FLAGS&) const = default;
};

FLAGS currentflags() {
    return {sound_ok, sortok, skipok, debug, passbest};
}

std::ostream& operator<<(std::ostream& out, const FLAGS& f) {
    return out << int(f.sound_ok) << int(f.sortok) << int(f.skipok) << int(f.debug)
               << int(f.passbest);
}

struct SWITCHCASE {
    std::vector<std::string> arguments;
    FLAGS expected;
};

void PrintTo(const SWITCHCASE& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) {
        *out << '"' << argument << "\" ";
    }
}

class SwitchTest : public ::testing::TestWithParam<SWITCHCASE> {
  protected:
    void TearDown() override { reset_game_state(); }
};

TEST_P(SwitchTest, WholeArgumentsInAnyCaseMoveFlagsAwayFromTheirDefaults) {
    reset_game_state();
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.begin(), "euchre");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    applyswitches(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(currentflags(), GetParam().expected);
}

const FLAGS defaults = {1, 1, 1, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    ::testing::Values(SWITCHCASE{{}, defaults},
                      SWITCHCASE{{"/nosound", "/nosort", "/noskip", "/debug", "/nopass"},
                                 {0, 0, 0, 1, 0}},
                      SWITCHCASE{{"/NOSOUND"}, {0, 1, 1, 0, 1}},
                      SWITCHCASE{{"/NoSort"}, {1, 0, 1, 0, 1}},
                      SWITCHCASE{{"/noSKIP", "/noskip"}, {1, 1, 0, 0, 1}},
                      SWITCHCASE{{"/Debug", "--seed", "5"}, {1, 1, 1, 1, 1}},
                      SWITCHCASE{{"/nopassx", "/nosoun", "nosort", "-noskip", "/debug "}, defaults},
                      SWITCHCASE{{"/nopass", "/NOPASS"}, {1, 1, 1, 0, 0}}),
    [](const ::testing::TestParamInfo<SWITCHCASE>& info) { return std::to_string(info.index); });

class EntryTest : public ProgramTest {
  protected:
    bool screenuntouched() const { return console_generation() == generationatstart; }
    void SetUp() override {
        ProgramTest::SetUp();
        generationatstart = console_generation();
    }
    unsigned long generationatstart = 0;
};

TEST_F(EntryTest, HelpNamesTheSwitchesKeysAndFilesAndEndsAtOnce) {
    ::testing::internal::CaptureStdout();
    RUNRESULT result = run({"euchre", "/nosound", "--help"});
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.status, 0);
    for (const char* part : {"Usage", "/nosound", "/nosort", "/noskip", "/debug", "/nopass",
                             "--seed", "Esc", "F10", "EUCHRE.CFG"}) {
        EXPECT_NE(out.find(part), std::string::npos) << part;
    }
    EXPECT_TRUE(screenuntouched());
    EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
    EXPECT_EQ(sound_ok, 1) << "nothing is applied before the help";
}

TEST_F(EntryTest, VersionIsOneLine) {
    ::testing::internal::CaptureStdout();
    RUNRESULT result = run({"euchre", "--version"});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "euchre 1.0\n");
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(screenuntouched());
}

class BadSeedTest : public EntryTest,
                    public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BadSeedTest, ABadSeedIsOneLineOnStandardErrorAndStatusTwo) {
    std::vector<std::string> arguments = GetParam();
    arguments.insert(arguments.begin(), "euchre");
    ::testing::internal::CaptureStderr();
    RUNRESULT result = run(arguments);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.status, 2);
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_TRUE(screenuntouched());
    EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadSeedTest,
                         ::testing::Values(std::vector<std::string>{"--seed", "x1"},
                                           std::vector<std::string>{"--seed"},
                                           std::vector<std::string>{"--seed", "4294967296"},
                                           std::vector<std::string>{"--seed", "-1"},
                                           std::vector<std::string>{"--seed", ""},
                                           std::vector<std::string>{"--seed=12a"}));

TEST_F(EntryTest, WithoutATerminalNothingIsDrawnAndTheStatusIsOne) {
    headless_stop();
    const char* term = std::getenv("TERM");
    std::string savedterm = term != nullptr ? term : "";
    unsetenv("TERM");
    ::testing::internal::CaptureStderr();
    RUNRESULT result = run({"euchre", "--seed", "4294967295"});
    std::string err = ::testing::internal::GetCapturedStderr();
    if (term != nullptr) {
        setenv("TERM", savedterm.c_str(), 1);
    }
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
    EXPECT_EQ(interruptset, 0);
}

// Esc while the about screen waits at start-up: the shutdown runs in full,
// after the pointer was placed at (70, 15) and shown, and a speed step was
// taken; a tone still sounding is stopped.
TEST_F(EntryTest, EscapeDuringTheAboutScreenEndsThroughTheShutdown) {
    writeconfig(4, "ROBIN");
    MouseRegisters pointer{};
    bool shown = false;
    headless_on_wait([&] {
        if (functionactive != 1 || keyboard_pending() != 0) {
            return;
        }
        if (config.speed == 4) {
            pointer = MouseRegisters{3, 0, 0, 0};
            mouse_interrupt(pointer);
            shown = mouse_pointer_visible();
            keyboard_type('+');
        } else {
            sound(440);
            keyboard_type(27);
        }
    });
    RUNRESULT result = run({"euchre", "--seed", "3"});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(pointer.cx, 69 * 8);
    EXPECT_EQ(pointer.dx, 14 * 8);
    EXPECT_TRUE(shown);
    ASSERT_FALSE(speaker_recording().empty());
    EXPECT_EQ(speaker_recording().back().frequency, 0u) << "the speaker is silenced";
    EXPECT_EQ(jumper, 1);
    EXPECT_EQ(interruptset, 0) << "the vectors are given back";
    EXPECT_EQ(console_cursor_shape(), _NORMALCURSOR);
    EXPECT_EQ(console_border_color(), 0);
    for (int y = 1; y <= screen_rows; ++y) {
        for (int x = 1; x <= screen_columns; ++x) {
            ConsoleCell cell = console_cell(x, y);
            ASSERT_EQ(cell.character, ' ') << x << "," << y;
            ASSERT_EQ(cell.attribute, 0x07) << x << "," << y;
        }
    }
    std::vector<char> saved = readconfig();
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved[0], 5) << "the speed as it was at the end";
    EXPECT_EQ(std::string(saved.data() + 1), "ROBIN");
}

} // namespace

namespace {

class PlayAgainTest : public RulesTest {};

// The question comes half a second after the game, at any game speed.
TEST_F(PlayAgainTest, TheQuestionWaitsHalfASecondWhateverTheSpeed) {
    for (signed char speed : {static_cast<signed char>(1), static_cast<signed char>(10)}) {
        SCOPED_TRACE(testing::Message() << "speed " << int(speed));
        config.speed = speed;
        dialogs.clear();
        std::int64_t asked = -1;
        std::int64_t before = machine_clock_ns();
        keys({atdialog([&] { asked = machine_clock_ns(); }), answer({'n'})});
        EXPECT_EQ(playagain(), 0);
        EXPECT_EQ((asked - before) / 1000000, 500);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].lineone, "HUMAN, Your Game Is Over ");
        EXPECT_EQ(dialogs[0].linetwo, " Would You Like To Play Again? ");
    }
}

} // namespace
