/*
 * Tests the program from its command line to its shutdown: switches, help and version, refused
 * options, a start without a terminal, quitting with Esc and the question after a game. The switch
 * tests call applyswitches() directly and compare global flags, which outlive a test and so are
 * reset around each one. The entry tests run the whole program with an argument list and look at
 * its status, output, screen and configuration file. Where a run needs a player, a
 * headless_on_wait() callback types the keys while the program waits, and it decides from the game
 * state what to do next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "cards/euchre.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "rules/eumain.h"
#include "rules/euswitch.h"
#include "rules/program_fixture.h"
#include "rules/rules_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"

namespace {

// A copy of five global switches, compared as a whole so that an argument that moves the wrong
// flag fails as well.
struct FLAGS {
    signed char sound_ok, sortok, skipok, debug, passbest;
    bool operator==(const FLAGS&) const = default;
};

FLAGS currentflags() {
    return {sound_ok, sortok, skipok, debug, passbest};
}

// The casts print digits, where a signed char would come out as a raw character. The defaults read
// 11101.
std::ostream& operator<<(std::ostream& out, const FLAGS& f) {
    return out << int(f.sound_ok) << int(f.sortok) << int(f.skipok) << int(f.debug)
               << int(f.passbest);
}

struct SWITCHCASE {
    std::vector<std::string> arguments;
    FLAGS expected;
};

void PrintTo(const SWITCHCASE& c, std::ostream* out) {
    // The quotes make a trailing blank visible in a failure, as in "/debug ".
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
    // These pointers lead into the strings of arguments, so that vector must not change between
    // here and the call.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    applyswitches(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(currentflags(), GetParam().expected);
}

// In the order of the FLAGS members. Debug is the one that starts at 0, so /debug raises its flag
// while the /no... switches clear theirs.
const FLAGS defaults = {1, 1, 1, 0, 1};

// A repeated switch sets its flag again and does not toggle it back. Words that are too long, too
// short, lack the slash or end in a blank leave the defaults alone, and so do --seed and its
// value.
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
    [](const ::testing::TestParamInfo<SWITCHCASE>& param) { return std::to_string(param.index); });

// The program sets the locale from the environment before it reads the
// switches; a Turkish capital I does not lower to i there. The locale is
// built into a folder of the test's own when the machine lacks it.
class TurkishLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("euchre-locale-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
            const std::string build = "localedef -i tr_TR -f UTF-8 " +
                                      (folder / "tr_TR.UTF-8").string() + " >/dev/null 2>&1";
            if (std::system(build.c_str()) == 0) {
                // The C library looks for locales in LOCPATH, so the second setlocale() below can
                // find the one just built.
                setenv("LOCPATH", folder.c_str(), 1);
            }
        }
        if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr ||
            std::tolower(static_cast<unsigned char>('I')) == 'i') {
            GTEST_SKIP() << "no Turkish locale here, nor localedef to make one";
        }
    }
    // GoogleTest calls this after a skip in SetUp() too, so the folder goes in either case. The
    // locale and the environment belong to the whole process and would otherwise reach later
    // tests.
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder);
        reset_game_state();
    }
    std::filesystem::path folder;
};

TEST_F(TurkishLocaleTest, SwitchesFoldOnlyTheAsciiLetters) {
    reset_game_state();
    // /NOSKIP holds the critical capital I; /DEBUG has none and should match under either way of
    // folding.
    std::string arguments[] = {"euchre", "/NOSKIP", "/DEBUG"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    applyswitches(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(currentflags(), (FLAGS{1, 1, 0, 1, 1}));
}

class EntryTest : public ProgramTest {
  protected:
    bool screenuntouched() const { return console_generation() == generationatstart; }
    void SetUp() override {
        ProgramTest::SetUp();
        // Taken after the base SetUp(), so that whatever the fixture itself does to the console is
        // not counted against the program.
        generationatstart = console_generation();
    }
    unsigned long generationatstart = 0;
};

TEST_F(EntryTest, HelpNamesTheSwitchesKeysAndFilesAndEndsAtOnce) {
    ::testing::internal::CaptureStdout();
    // The switch stands before --help on purpose: sound_ok must still be 1 afterwards.
    RUNRESULT result = run({"euchre", "/nosound", "--help"});
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.status, 0);
    // "F1 " carries a blank because F10 alone would otherwise satisfy the search.
    for (const char* part :
         {"Usage", "/nosound", "/nosort", "/noskip", "/debug", "/nopass", "/stick", "/explain",
          "--seed", "--points N", "Esc", "F1 ", "F10", "EUCHRE.CFG"}) {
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

// Output nobody received: a full device, or no standard output at all.
TEST_F(EntryTest, HelpOrVersionThatCannotBeWrittenIsAFailure) {
    // In this style the child process runs the test binary afresh up to the death test instead of
    // going on from a fork of the current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* option : {"--help", "--version"}) {
        // Writes to /dev/full fail for lack of space, and with buffered output that may show only
        // at the flush. Status 3 marks a failed reopening, so it cannot pass for the expected 1.
        EXPECT_EXIT(
            {
                if (std::freopen("/dev/full", "w", stdout) == nullptr) {
                    std::_Exit(3);
                }
                std::exit(run({"euchre", option}).status);
            },
            ::testing::ExitedWithCode(1), "euchre: cannot write to standard output")
            << option;
        // Here the descriptor is gone while the stdout stream still exists, so the error comes
        // from writing to a closed descriptor.
        EXPECT_EXIT(
            {
                ::close(STDOUT_FILENO);
                std::exit(run({"euchre", option}).status);
            },
            ::testing::ExitedWithCode(1), "euchre: cannot write to standard output")
            << option;
    }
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
    // Needed before the next check: for an empty string find() gives npos and size() - 1 wraps
    // round to the same value, so no message at all would count as one line.
    ASSERT_FALSE(err.empty());
    // The first line break is also the last character, which means exactly one line.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_TRUE(screenuntouched());
    EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
}

// 4294967296 is 2 to the 32nd, one more than an unsigned 32-bit value holds. The largest that
// fits, 4294967295, gets past this check in the test without a terminal.
INSTANTIATE_TEST_SUITE_P(Seeds, BadSeedTest,
                         ::testing::Values(std::vector<std::string>{"--seed", "x1"},
                                           std::vector<std::string>{"--seed"},
                                           std::vector<std::string>{"--seed", "4294967296"},
                                           std::vector<std::string>{"--seed", "-1"},
                                           std::vector<std::string>{"--seed", ""},
                                           std::vector<std::string>{"--seed=12a"}));

// 0 and 100 lie just outside what is accepted. A sign, trailing letters, an empty value and a
// missing one are refused as well, also when another switch comes first.
INSTANTIATE_TEST_SUITE_P(Points, BadSeedTest,
                         ::testing::Values(std::vector<std::string>{"--points", "0"},
                                           std::vector<std::string>{"--points", "100"},
                                           std::vector<std::string>{"--points=-5"},
                                           std::vector<std::string>{"--points=7x"},
                                           std::vector<std::string>{"--points", ""},
                                           std::vector<std::string>{"/stick", "--points"},
                                           std::vector<std::string>{"--points", "99999999999"},
                                           std::vector<std::string>{"--points=+9"}));

// A plain TEST_F on a parameterized fixture has no parameter, so GetParam() must not be called
// here; the cases live in the loop instead.
TEST_F(SwitchTest, StickIsAWholeSwitchInAnyCase) {
    struct STICKCASE {
        const char* argument;
        signed char stickdealer;
    };
    const STICKCASE cases[] = {{"/stick", 1},  {"/STICK", 1}, {"/Stick", 1},
                               {"/sticky", 0}, {"stick", 0},  {"-stick", 0}};
    for (const STICKCASE& c : cases) {
        // Without this, a 1 left by an earlier case would make "/sticky" look like a match.
        reset_game_state();
        std::string argument = c.argument;
        char* argv[] = {const_cast<char*>("euchre"), argument.data(), nullptr};
        applyswitches(2, argv);
        EXPECT_EQ(stickdealer, c.stickdealer) << c.argument;
        EXPECT_EQ(currentflags(), defaults) << c.argument;
    }
}

TEST_F(EntryTest, WithoutATerminalNothingIsDrawnAndTheStatusIsOne) {
    // With the headless console stopped and TERM unset, the program has no terminal to draw on.
    headless_stop();
    const char* term = std::getenv("TERM");
    // Copied because the pointer from getenv() may no longer be valid once the variable is
    // removed.
    std::string savedterm = term != nullptr ? term : "";
    unsetenv("TERM");
    ::testing::internal::CaptureStderr();
    // The seed is the largest one allowed, so the status must be 1 for the terminal and not 2 for
    // a bad argument.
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
        // Acts only while a box is up and the last key has been read; otherwise the same key would
        // be typed again at each wait.
        if (!boxshown() || keyboard_pending() != 0) {
            return;
        }
        // The speed in config serves as the step counter. At 4 the pointer is read and + typed;
        // once the program has raised the speed to 5, the next wait starts a tone and types Esc.
        if (config.speed == 4) {
            // Mouse function 3 returns the position in cx and dx. It counts 8 units to a character
            // cell from 0, so column 70 gives 69 * 8 = 552 and row 15 gives 14 * 8 = 112.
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
    // The shutdown must leave each cell a blank in light grey on black. ASSERT stops at the first
    // wrong cell instead of reporting the whole screen.
    for (int y = 1; y <= screen_rows; ++y) {
        for (int x = 1; x <= screen_columns; ++x) {
            ConsoleCell cell = console_cell(x, y);
            ASSERT_EQ(cell.character, ' ') << x << "," << y;
            ASSERT_EQ(cell.attribute, 0x07) << x << "," << y;
        }
    }
    // The first byte is the speed, here 4 plus the one step taken; the name follows and is read up
    // to its null byte.
    std::vector<char> saved = readconfig();
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(saved[0], 5) << "the speed as it was at the end";
    EXPECT_EQ(std::string(saved.data() + 1), "ROBIN");
}

// A flood of keys ahead of Esc, typed while the cards go round: the next
// tick quits, and the question after the deal does not throw the Esc away.
TEST_F(EntryTest, EscTypedDuringTheDealBehindAFloodOfKeysQuitsAtTheNextTick) {
    writeconfig(7, "DEALER");
    GamePlayer gameplayer(5, 1, false);
    std::int64_t typedat = -1;
    std::int64_t lastwait = 0;
    headless_on_wait([&] {
        lastwait = machine_clock_ns();
        if (typedat >= 0) {
            // A limit of 20 seconds on the machine clock. A lost Esc then ends in an exception
            // instead of a program that waits for ever.
            if (lastwait - typedat > 20'000'000'000) {
                throw std::runtime_error("Esc was not acted on");
            }
            // Once Esc is typed nobody plays any more, so nothing but that key can bring the
            // program to its end.
            return;
        }
        // One to four cards in the human's hand and no dialog open means that the deal is under
        // way.
        if (dialog.dialogactive == 0 && player[3].totalcards > 0 && player[3].totalcards < 5) {
            for (int n = 0; n < 250; ++n) {
                keyboard_type(static_cast<unsigned char>('a' + n % 26));
            }
            keyboard_type(27);
            typedat = lastwait;
            return;
        }
        gameplayer.onwait();
    });
    RUNRESULT result = run({"euchre", "--seed", "8"});
    ASSERT_GE(typedat, 0) << "the deal was never seen";
    EXPECT_TRUE(result.exited);
    // lastwait is the last time the program waited before it ended. One timer tick is allowed,
    // plus 1 ns because the integer division rounds down.
    EXPECT_LE(lastwait - typedat, tick_numerator_ns / tick_denominator + 1);
}

} // namespace

namespace {

class PlayAgainTest : public RulesTest {};

// The question comes half a second after the game, at any game speed.
TEST_F(PlayAgainTest, TheQuestionWaitsHalfASecondWhateverTheSpeed) {
    for (signed char speed : {static_cast<signed char>(1), static_cast<signed char>(10)}) {
        SCOPED_TRACE(testing::Message() << "speed " << int(speed));
        config.speed = speed;
        // The list would otherwise grow over both rounds, and the check for exactly one dialog
        // would fail at the second speed.
        dialogs.clear();
        std::int64_t asked = -1;
        std::int64_t before = machine_clock_ns();
        // The first step notes the time when the question is up, the second answers it. Both are
        // queued beforehand because playagain() does not return until it has its answer.
        keys({atdialog([&] { asked = machine_clock_ns(); }), answer({'n'})});
        EXPECT_EQ(playagain(), 0);
        // The division turns nanoseconds into whole milliseconds and drops the rest, so anything
        // from 500 up to just under 501 passes.
        EXPECT_EQ((asked - before) / 1000000, 500);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].lineone, "HUMAN, Your Game Is Over ");
        EXPECT_EQ(dialogs[0].linetwo, " Would You Like To Play Again? ");
    }
}

} // namespace
