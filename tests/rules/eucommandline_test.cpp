// The command line in the GNU way, the slash switches among its words, and
// the options file read before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "cards/euchre.h"
#include "devices/euabout.h"
#include "history/historystore.h"
#include "overlay/overlay.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "rules/eucommandline.h"
#include "rules/euswitch.h"
#include "rules/program_fixture.h"
#include "screen/eudialog.h"
#include "support/game_player.h"

namespace {

// Runs the option reader by itself through read, or the whole program through the inherited run.
// options and words hold the results of the latest read.
class CommandLineTest : public ProgramTest {
  protected:
    struct READ {
        int status;
        std::string out;
        std::string err;
    };

    // readlinuxoptions on these words behind the program's name, which must
    // leave the screen and the folder as they were.
    READ read(std::vector<std::string> arguments) {
        // The program's name goes first, as the reader expects in a real argv.
        arguments.insert(arguments.begin(), "euchre");
        // The strings are kept in a member because options holds plain pointers, such as
        // historyfile and statsname, that may lead into them after read returns. givenargv is
        // filled only once given has its final contents, since moving or growing the strings would
        // leave the pointers dangling.
        given = std::move(arguments);
        givenargv.clear();
        for (std::string& argument : given) {
            givenargv.push_back(argument.data());
        }
        // Copied before the closing null is added, so the comparison below leaves that last
        // element out. The pointers themselves are compared, which shows a reordering even between
        // equal words.
        std::vector<char*> before = givenargv;
        givenargv.push_back(nullptr);
        unsigned long generation = console_generation();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int status =
            readlinuxoptions(static_cast<int>(given.size()), givenargv.data(), &options, &words);
        READ result{status, ::testing::internal::GetCapturedStdout(),
                    ::testing::internal::GetCapturedStderr()};
        EXPECT_EQ(console_generation(), generation) << "something was drawn";
        EXPECT_FALSE(std::filesystem::exists("EUCHRE.CFG"));
        EXPECT_EQ(std::vector<char*>(givenargv.begin(), givenargv.end() - 1), before)
            << "the command line was reordered";
        return result;
    }

    // The words the run goes on with, the program's name left out.
    std::vector<std::string> runwords() const {
        // argv ends with a null pointer, as in C. It is dropped along with the name, because
        // building a string from null is undefined.
        return std::vector<std::string>(words.argv.begin() + 1, words.argv.end() - 1);
    }

    std::filesystem::path optionsfile() const { return folder / "euchre" / "options"; }

    void writeoptions(const std::string& text) const { writefile(optionsfile(), text); }

    static void writefile(const std::filesystem::path& path, const std::string& text) {
        // An ofstream does not create missing folders. Binary mode keeps line ends as given, and
        // the temporary stream closes at the end of its statement, so the file is complete before
        // it is read.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::vector<std::string> given;
    std::vector<char*> givenargv;
    LINUXOPTIONS options{};
    STARTWORDS words;
};

// Closes the messages about malformed options. Messages about a bad value for a known option go
// without it.
const std::string tryhelp = "Try 'euchre --help' for more information.\n";

// One command line and the exact text expected on the error stream.
struct FAULTCASE {
    std::vector<std::string> arguments;
    std::string err;
};

TEST_F(CommandLineTest, AFaultyCommandLineIsToldInGnuWordsWithStatusTwo) {
    // A long option may be shortened while it stays unique: --gam is reported as --games, but --h
    // fits both --help and --history. A single dash introduces letters, so -noskip fails at n. An
    // empty value after the equals sign counts as missing, and 3x is refused although it starts
    // with a number.
    const FAULTCASE cases[] = {
        {{"--hepl"}, "euchre: unrecognized option '--hepl'\n" + tryhelp},
        {{"/nosound", "--hepl=3"}, "euchre: unrecognized option '--hepl=3'\n" + tryhelp},
        {{"--no-history=1"}, "euchre: option '--no-history' doesn't allow an argument\n" + tryhelp},
        {{"--gam=1"}, "euchre: option '--games' doesn't allow an argument\n" + tryhelp},
        {{"-x"}, "euchre: invalid option -- 'x'\n" + tryhelp},
        {{"-noskip"}, "euchre: invalid option -- 'n'\n" + tryhelp},
        {{"--h"},
         "euchre: option '--h' is ambiguous; possibilities: '--help' '--history'\n" + tryhelp},
        {{"--seed", "1", "--replay"},
         "euchre: --replay needs the number of a game, as --games lists them\n"},
        {{"--replay=3x"}, "euchre: --replay needs the number of a game, as --games lists them\n"},
        {{"--options"}, "euchre: --options needs a file name\n"},
        {{"--history="}, "euchre: --history needs a file name\n"},
        {{"--points", "100"}, "euchre: --points needs a whole number from 1 to 99\n"},
    };
    for (const FAULTCASE& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        READ result = read(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

// The third list shortens the names as far as they stay unique; --hi is enough to tell --history
// from --help.
TEST_F(CommandLineTest, AValueFollowsAsTheNextWordOrAfterAnEqualsSign) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--seed", "42", "--points", "7", "--history", "h.db", "--stats",
                                   "ANNA"},
          std::vector<std::string>{"--seed=42", "--points=7", "--history=h.db", "--stats=ANNA"},
          std::vector<std::string>{"--se=42", "--poi", "7", "--hi=h.db", "--sta", "ANNA"}}) {
        SCOPED_TRACE(arguments.front());
        ASSERT_EQ(read(arguments).status, runthegame);
        EXPECT_TRUE(options.seeded);
        EXPECT_EQ(options.seed, 42u);
        EXPECT_EQ(options.points, 7);
        EXPECT_STREQ(options.historyfile, "h.db");
        EXPECT_EQ(options.command, HISTORYCOMMAND::stats);
        EXPECT_STREQ(options.statsname, "ANNA");
    }
    ASSERT_EQ(read({"--replay", "12"}).status, runthegame);
    EXPECT_EQ(options.replayid, 12);
    ASSERT_EQ(read({"--replay=12"}).status, runthegame);
    EXPECT_EQ(options.command, HISTORYCOMMAND::replay);
    EXPECT_EQ(options.replayid, 12);
    // The name after --stats is a word of its own, never a switch or an option.
    ASSERT_EQ(read({"--stats", "/nosound"}).status, runthegame);
    // The name is optional, so --stats alone is complete. The null also shows that each read
    // starts afresh, as the loop above left ANNA here.
    EXPECT_EQ(options.statsname, nullptr);
    ASSERT_EQ(read({"--stats", "--no-history"}).status, runthegame);
    EXPECT_EQ(options.statsname, nullptr);
    EXPECT_TRUE(options.nohistory);
}

TEST_F(CommandLineTest, TheShortOptionsAreTheHelpAndTheVersion) {
    READ help = read({"--help"});
    // A switch ahead of -h does not get in its way.
    READ shorthelp = read({"/nosound", "-h"});
    EXPECT_EQ(shorthelp.status, 0);
    EXPECT_EQ(shorthelp.out, help.out);
    EXPECT_NE(help.out.find("--options FILE"), std::string::npos);
    EXPECT_NE(help.out.find("$XDG_CONFIG_HOME/euchre/options"), std::string::npos);
    READ version = read({"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "euchre 1.0\n");
}

// The switches are words in their own places, which the options around them
// neither take as values nor move.
TEST_F(CommandLineTest, SwitchesStayInTheirPlacesAmongTheOptions) {
    // The double dash ends the options but not the switches: /stick behind it still counts, while
    // --points there is a plain word and its missing value is no fault.
    ASSERT_EQ(read({"/Expert", "--seed", "5", "/NOSOUND", "--", "/stick", "--points"}).status,
              runthegame);
    EXPECT_EQ(options.seed, 5u);
    EXPECT_EQ(options.points, 0) << "after --, --points is no option";
    EXPECT_EQ(runwords(), (std::vector<std::string>{"/Expert", "--seed", "5", "/NOSOUND", "--",
                                                    "/stick", "--points"}));
    // This reads the words that readlinuxoptions collected, so it has to come second. Case does
    // not matter to it: /Expert and /NOSOUND both take effect.
    applyswitches(words.argc(), words.argv.data());
    EXPECT_EQ(expertplay, 1);
    EXPECT_EQ(sound_ok, 0);
    EXPECT_EQ(stickdealer, 1);
}

// suggestion is the whole tail of the message, or empty when nothing known is close enough.
struct SUGGESTIONCASE {
    const char* word;
    const char* suggestion;
};

TEST(SwitchSuggestionTest, AKnownSwitchASlipOrTwoAwayIsSuggested) {
    // The slips are neighbours swapped (expret), a letter too many (EXPERT2), a letter missing
    // (nosoun) and two missing (sound). The case typed makes no difference, and a bare slash is
    // near nothing.
    const SUGGESTIONCASE cases[] = {
        {"/expret", "; did you mean /expert?"},
        {"/EXPERT2", "; did you mean /expert?"},
        {"/nosoun", "; did you mean /nosound?"},
        {"/NoPas", "; did you mean /nopass?"},
        {"/stikc", "; did you mean /stick?"},
        {"/explian", "; did you mean /explain?"},
        {"/sound", "; did you mean /nosound?"},
        {"/xyz", ""},
        {"/", ""},
    };
    for (const SUGGESTIONCASE& c : cases) {
        EXPECT_EQ(switchsuggestion(c.word), c.suggestion) << c.word;
    }
}

// The classic game ignored a mistyped switch; it still does, and says so
// once the terminal is given back.
TEST_F(CommandLineTest, AnUnknownSwitchIsIgnoredAndNamedAfterTheGame) {
    // Escape is typed whenever the program waits for a key, which brings the run to its end
    // without a game being played.
    headless_on_wait([] { keyboard_type(27); });
    ::testing::internal::CaptureStderr();
    // Only words that start with a slash are reported. The word stray passes in silence, and 3
    // belongs to --seed.
    RUNRESULT result = run({"euchre", "/expret", "/zz", "--seed", "3", "stray", "/nosound"});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(err, "euchre: unknown switch /expret was ignored; did you mean /expert?\n"
                   "euchre: unknown switch /zz was ignored\n");
    // A suggestion is only words: the switch that was probably meant is not applied.
    EXPECT_EQ(expertplay, 0);

    restart();
    headless_on_wait([] { keyboard_type(27); });
    ::testing::internal::CaptureStderr();
    run({"euchre", "/expert"});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "an earlier run's note is gone";
}

// words is compared only when status is runthegame, so the failing rows leave it empty.
struct FILECASE {
    const char* name;
    std::string file;
    std::vector<std::string> commandline;
    int status;
    std::string err; // with PATH for the file's path
    std::vector<std::string> words;
};

TEST_F(CommandLineTest, TheOptionsFileGoesAheadOfTheCommandLine) {
    const FILECASE cases[] = {
        {"comments and blank lines", "# house rules\n\n   \t\n#/stick\n", {}, runthegame, "", {}},
        {"several on a line",
         "/stick /NOPASS   # as at the club\n--points 11\r\n\n--seed=9 /nosound",
         {"/explain"},
         runthegame,
         "",
         {"/stick", "/NOPASS", "--points", "11", "--seed=9", "/nosound", "/explain"}},
        {"a # inside a word is no comment",
         "--history a#b",
         {},
         runthegame,
         "",
         {"--history", "a#b"}},
        {"unknown switch",
         "# rules\n\n/stick /stikc\n",
         {},
         2,
         "PATH:3: unknown switch /stikc; did you mean /stick?\n",
         {}},
        {"unknown word",
         "stick\n",
         {},
         2,
         "PATH:1: 'stick' is neither a switch nor an option\n",
         {}},
        {"unknown option", "--pionts 11\n", {}, 2, "PATH:1: unrecognized option '--pionts'\n", {}},
        {"bad value",
         "/stick\n--points 100\n",
         {},
         2,
         "PATH:2: --points needs a whole number from 1 to 99\n",
         {}},
        {"a value is on its own line",
         "--points\n11\n",
         {},
         2,
         "PATH:1: --points needs a whole number from 1 to 99\n",
         {}},
        {"value where none is taken",
         "--no-history=yes",
         {},
         2,
         "PATH:1: option '--no-history' doesn't allow an argument\n",
         {}},
        {"command line only",
         "--games\n",
         {},
         2,
         "PATH:1: --games belongs on the command line only\n",
         {}},
        {"no other file from the file",
         "--options=other\n",
         {},
         2,
         "PATH:1: --options belongs on the command line only\n",
         {}},
        {"the command line does not mend the file",
         "/stikc\n",
         {"--no-history"},
         2,
         "PATH:1: unknown switch /stikc; did you mean /stick?\n",
         {}},
    };
    for (const FILECASE& c : cases) {
        SCOPED_TRACE(c.name);
        writeoptions(c.file);
        READ result = read(c.commandline);
        EXPECT_EQ(result.status, c.status);
        std::string err = c.err;
        // The folder is known only at run time, so the four letters PATH at the start are
        // exchanged for the real path.
        if (err.rfind("PATH", 0) == 0) {
            err.replace(0, 4, optionsfile().string());
        }
        EXPECT_EQ(result.err, err);
        if (c.status == runthegame) {
            EXPECT_EQ(runwords(), c.words);
        }
    }
}

TEST_F(CommandLineTest, TheCommandLineWinsOverTheFile) {
    // File words come first and the later word wins, so --points=7 replaces 11. --no-history and
    // --history cancel each other, whichever of them comes later.
    writeoptions("--points 11 --history kept.db --seed 4\n/stick\n");
    ASSERT_EQ(read({"--points=7", "--no-history"}).status, runthegame);
    EXPECT_EQ(options.points, 7);
    EXPECT_TRUE(options.nohistory);
    EXPECT_EQ(options.historyfile, nullptr);
    EXPECT_EQ(options.seed, 4u) << "what the command line leaves alone stays";
    writeoptions("--no-history\n");
    ASSERT_EQ(read({"--history", "mine.db"}).status, runthegame);
    EXPECT_FALSE(options.nohistory);
    EXPECT_STREQ(options.historyfile, "mine.db");
}

TEST_F(CommandLineTest, TheCommandLineChoosesTheFileOrNone) {
    EXPECT_EQ(read({"--points", "5"}).status, runthegame) << "no default file is no fault";

    // This file would stop the start if it were read, so the next two calls show that --no-options
    // and --help get past it.
    writeoptions("/stikc\n");
    READ none = read({"--no-options", "--points", "5"});
    EXPECT_EQ(none.status, runthegame);
    EXPECT_EQ(runwords(), (std::vector<std::string>{"--no-options", "--points", "5"}));
    EXPECT_EQ(read({"--help"}).status, 0) << "the help whatever the file holds";

    writefile(folder / "mine", "--points 13\n");
    ASSERT_EQ(read({"--options", (folder / "mine").string()}).status, runthegame);
    EXPECT_EQ(options.points, 13) << "instead of the usual file";

    // A missing file is a fault only when it was asked for by name.
    const std::string missing = (folder / "missing").string();
    READ absent = read({"--options=" + missing});
    EXPECT_EQ(absent.status, 2);
    EXPECT_EQ(absent.err, "euchre: " + missing + ": no such options file (an ordinary file)\n");

    // A FIFO would hold up the start until something wrote to it.
    const std::string fifo = (folder / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(read({"--options", fifo}).status, 2);

    // Blanks alone would make a valid, empty options file, so only its length can be the reason
    // for refusing it.
    writefile(folder / "huge", std::string(70000, ' '));
    READ huge = read({"--options", (folder / "huge").string()});
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.err.find("too long for an options file"), std::string::npos) << huge.err;
}

TEST_F(CommandLineTest, TheFileIsUnderTheConfigFolderOrTheHome) {
    const char* home = std::getenv("HOME");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string savedhome = home != nullptr ? home : "";
    // A relative path here is not used, so the reader falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    setenv("HOME", folder.c_str(), 1);
    writefile(folder / ".config" / "euchre" / "options", "--points 3\n");
    READ result = read({});
    // HOME is put back before the ASSERT below, which leaves the test at once when it fails.
    if (home != nullptr) {
        setenv("HOME", savedhome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    ASSERT_EQ(result.status, runthegame);
    EXPECT_EQ(options.points, 3);
}

// The switches of the file are the game's, in its record as well.
TEST_F(CommandLineTest, AFaultInTheFileStopsTheStartAndItsSwitchesPlay) {
    // 1000 is above the highest target of 99, so the start stops before the table is drawn or a
    // history file is made.
    writeoptions("/nosound\n--points 1000\n");
    unsigned long generation = console_generation();
    ::testing::internal::CaptureStderr();
    RUNRESULT stopped = run({"euchre"});
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(stopped.exited);
    EXPECT_EQ(stopped.status, 2);
    EXPECT_EQ(console_generation(), generation) << "the table was drawn";
    EXPECT_FALSE(std::filesystem::exists(folder / "euchre" / "history.sqlite3"));

    restart();
    writeoptions("/nosound /noskip\n");
    // Past the about screen, where the switches are applied, to the name entry.
    headless_on_wait([] {
        // A key is added only when the last one has been taken. Enter leaves the about screen, and
        // Escape ends the run at whatever comes after it.
        if (keyboard_pending() == 0) {
            keyboard_type(overlayopen(OVERLAY::about) ? 13 : 27);
        }
    });
    EXPECT_TRUE(run({"euchre", "--seed", "1"}).exited);
    EXPECT_EQ(sound_ok, 0);
    EXPECT_EQ(skipok, 0);
}

// A game keeps the file's rules in its record; its replay plays by that
// record, whatever rules the file holds by then.
TEST_F(CommandLineTest, TheFilesRulesAreRecordedAndKeptOutOfAReplay) {
    const std::string history = (folder / "games.sqlite3").string();
    writeoptions("/stick\n--points 3\n");
    writeconfig(9, "TESTER");
    // The player object answers the program's waits and is captured by reference, so it must live
    // until the run is over.
    GamePlayer gameplayer(6, 1, false);
    headless_on_wait([&] { gameplayer.onwait(); });
    ASSERT_EQ(run({"euchre", "--seed", "6", "--history", history, "/nosound"}).status, 0);
    HistoryStore store;
    ASSERT_TRUE(store.open(history, HistoryStore::ACCESS::read)) << store.error();
    HISTORYGAME game;
    ASSERT_TRUE(store.readgame(1, &game)) << store.error();
    store.close();
    // The record joins both sources in the order they were read: the file's switch first, then the
    // one typed.
    EXPECT_EQ(game.switches, "/stick /nosound");
    EXPECT_EQ(game.maxpoints, 3);

    restart();
    // Different rules now stand in the file. If the replay took them up, expertplay would be 1 at
    // the end.
    writeoptions("/expert /nopass\n");
    writeconfig(9, "TESTER");
    std::string lastword;
    headless_on_wait([&] {
        // Only the first dialog that mentions the replay is answered. lastword is filled before
        // the key is typed, so later waits find it set and add no second key.
        if (dialog.dialogactive == 1 && lastword.empty() &&
            std::string(dialog.text_line_one).find("replay") != std::string::npos) {
            lastword = dialog.text_line_one;
            keyboard_type('c');
        }
    });
    ::testing::internal::CaptureStderr();
    RUNRESULT replayed = run({"euchre", "--history", history, "--replay", "1"});
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(replayed.exited);
    EXPECT_EQ(lastword, " End of the replay ");
    EXPECT_EQ(expertplay, 0);
}

// A house rule from the file is the game's own: the history keeps it with
// the game, --games lists it, and the replay plays the game by it.
TEST_F(CommandLineTest, AHouseRuleFromTheFileIsRecordedListedAndReplayed) {
    const std::string history = (folder / "games.sqlite3").string();
    // The switch is written in capitals, and the list below is expected to show it in that same
    // spelling.
    writeoptions("/CANADIAN --points 3\n");
    writeconfig(9, "TESTER");
    GamePlayer gameplayer(4, 1, false);
    headless_on_wait([&] { gameplayer.onwait(); });
    ASSERT_EQ(run({"euchre", "--seed", "4", "--history", history, "/nosound"}).status, 0);
    EXPECT_EQ(canadianloner, 1);

    restart();
    ::testing::internal::CaptureStdout();
    // From here on --no-options shuts the file out, so the rule can come only from the stored
    // game.
    EXPECT_EQ(run({"euchre", "--no-options", "--history", history, "--games"}).status, 0);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("/CANADIAN /nosound"),
              std::string::npos);

    restart();
    writeconfig(9, "TESTER");
    std::string lastword;
    headless_on_wait([&] {
        if (dialog.dialogactive == 1 && lastword.empty() &&
            std::string(dialog.text_line_one).find("replay") != std::string::npos) {
            lastword = dialog.text_line_one;
            keyboard_type('c');
        }
    });
    EXPECT_TRUE(run({"euchre", "--no-options", "--history", history, "--replay", "1"}).exited);
    EXPECT_EQ(lastword, " End of the replay ");
    // The file was not read this time, so the value comes from the record being replayed.
    EXPECT_EQ(canadianloner, 1);
}

} // namespace
