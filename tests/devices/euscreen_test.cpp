/*
 * Checks the settings file, the first drawing of the table and the boss screen that hides the
 * game. The settings tests put real bytes into EUCHRE.CFG and pass values through the global
 * config between readconfiguration and writeconfiguration. The screen tests take a snapshot before
 * the boss screen opens and compare it after it closes, along with colours, cursor and mouse
 * pointer, which the snapshot is not relied on to cover.
 */
#include "devices/euscreen.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "devices/devices_fixture.h"
#include "overlay/overlay.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// Each test works in a directory of its own, since EUCHRE.CFG lives in the
// current directory.
class EuscreenConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home = fs::current_path();
        // The random number keeps test processes that run at the same time out of each other's
        // directory.
        directory =
            fs::temp_directory_path() / ("euchre-config-" + std::to_string(std::random_device{}()));
        fs::create_directories(directory);
        fs::current_path(directory);
        config = CONFIGDATA{};
    }

    void TearDown() override {
        // A fault still armed would spoil the next test. The old directory is entered again before
        // the temporary one is deleted, so the process is not left in a directory that is gone.
        file_inject_fault(FileFault::none);
        fs::current_path(home);
        fs::remove_all(directory);
    }

    static void store(const Bytes& bytes) {
        std::ofstream file("EUCHRE.CFG", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    static Bytes stored() {
        std::ifstream file("EUCHRE.CFG", std::ios::binary);
        // If the file cannot be opened the result is empty, which the comparisons then report as a
        // difference.
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }

    static std::string name() {
        const char* field = text(config.lastplayername);
        // The field may be full without a zero byte, so the search for the end is bounded by its
        // size.
        return std::string(field, strnlen(field, sizeof config.lastplayername));
    }

    // Builds a file image: the speed in byte 0, the name from byte 1 and zeros behind it. The size
    // must be at least 1, and a name that does not fit is cut, so size 5 leaves room for just
    // "ANNA".
    static Bytes file(int speed, const std::string& field, std::size_t size = 12) {
        Bytes bytes(size, 0);
        bytes[0] = static_cast<unsigned char>(speed);
        for (std::size_t n = 0; n < field.size() && n + 1 < size; n++) {
            bytes[n + 1] = static_cast<unsigned char>(field[n]);
        }
        return bytes;
    }

    fs::path home;
    fs::path directory;
};

struct ReadCase {
    const char* what;
    Bytes bytes;
    int speed;
    const char* name;
};

TEST_F(EuscreenConfigTest, ReadsSpeedAndNameOrFallsBackQuietly) {
    const std::string elevenletters = "ABCDEFGHIJK";
    // Fewer than 12 bytes give both defaults, and bytes past the twelfth are ignored. A speed
    // outside 1 to 10 becomes 7 without harming the name, where 255 reads as -1. A name with
    // anything but capitals is dropped whole, and an eleventh letter is cut off.
    const ReadCase cases[] = {
        {"12 bytes", file(4, std::string("ANNA\0xy", 7)), 4, "ANNA"},
        {"20 bytes", file(9, "BOB", 20), 9, "BOB"},
        {"5 bytes", file(4, "ANNA", 5), 7, ""},
        {"11 bytes", file(4, "ANNA", 11), 7, ""},
        {"empty", {}, 7, ""},
        {"slowest", file(1, "ANNA"), 1, "ANNA"},
        {"fastest", file(10, "ANNA"), 10, "ANNA"},
        {"speed 0", file(0, "ANNA"), 7, "ANNA"},
        {"speed 11", file(11, "ANNA"), 7, "ANNA"},
        {"speed -1", file(255, "ANNA"), 7, "ANNA"},
        {"no zero byte", file(4, elevenletters), 4, "ABCDEFGHIJ"},
        {"ten letters", file(4, "ABCDEFGHIJ"), 4, "ABCDEFGHIJ"},
        {"digit", file(4, "AN1A"), 4, ""},
        {"small letters", file(4, "anna"), 4, ""},
        {"blank inside", file(4, "AN NA"), 4, ""},
        {"no name", file(4, ""), 4, ""},
        {"garbage", Bytes(12, 0xC8), 7, ""},
    };
    for (const ReadCase& c : cases) {
        store(c.bytes);
        // Junk in all fields, so that a value readconfiguration forgets to set shows up as 0x55
        // and not as a harmless zero.
        std::memset(&config, 0x55, sizeof config);
        readconfiguration();
        EXPECT_EQ(config.speed, c.speed) << c.what;
        EXPECT_EQ(name(), c.name) << c.what;
        // The name field has 11 bytes, so a result below 11 proves that a zero byte ends the name
        // inside it.
        EXPECT_LT(strnlen(text(config.lastplayername), 11), 11u) << c.what;
    }
}

TEST_F(EuscreenConfigTest, AMissingFileGivesTheDefaultsAndTheColoursAreAlwaysSet) {
    std::memset(&config, 0x55, sizeof config);
    readconfiguration();
    EXPECT_EQ(config.speed, 7);
    EXPECT_EQ(name(), "");
    const signed char colours[] = {config.backcolor,     config.forecolor,     config.bordercolor,
                                   config.windbackcolor, config.windforecolor, config.windhlitcolor,
                                   config.buttoncolor};
    const signed char expected[] = {3, 0, 1, 7, 0, 3, 5};
    EXPECT_TRUE(std::equal(std::begin(colours), std::end(colours), std::begin(expected)));
}

TEST_F(EuscreenConfigTest, WritesTwelveBytesAsTheFieldsHoldThem) {
    // The old file is longer than the new one, so its last eight bytes must disappear too.
    store(Bytes(20, 'Q'));
    config.speed = 3;
    // Bytes after the first zero are set as well: they must reach the file untouched, though
    // reading back gives just "JO".
    const char field[11] = {'J', 'O', 0, 'x', 'y', 0, 0, 0, 0, 0, 'z'};
    std::memcpy(config.lastplayername, field, sizeof field);
    writeconfiguration();
    EXPECT_EQ(stored(), (Bytes{3, 'J', 'O', 0, 'x', 'y', 0, 0, 0, 0, 0, 'z'}));
    EXPECT_EQ(fs::status(fs::path("EUCHRE.CFG")).permissions() & fs::perms::owner_write,
              fs::perms::owner_write);

    config = CONFIGDATA{};
    readconfiguration();
    EXPECT_EQ(config.speed, 3);
    EXPECT_EQ(name(), "JO");
}

TEST_F(EuscreenConfigTest, AFailedWriteLeavesTheOldFileWhole) {
    // The old file has 20 bytes, so a write that shortened it would be noticed even if its first
    // bytes were right.
    const Bytes old = file(5, "OLDNAME", 20);
    for (FileFault fault : {FileFault::write, FileFault::rename}) {
        store(old);
        config.speed = 9;
        // Four bytes, to take the ending zero along.
        std::memcpy(config.lastplayername, "NEW", 4);
        file_inject_fault(fault);
        writeconfiguration();
        EXPECT_EQ(stored(), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::current_path()), {}), 1)
            << "no temporary file is left behind";
    }
}

TEST_F(EuscreenConfigTest, WhatFollowsTheNameGoesBackAsItCameUnlessTheNameWasRefused) {
    struct Case {
        const char* what;
        Bytes before;
        const char* typed;
        Bytes after;
    };
    // Typing "BO" and its zero over "ANNA" replaces three bytes, so the second 'A' and what
    // follows stay. After a refused name the whole field goes back as zeros, with no trace of the
    // bytes behind it.
    const Case cases[] = {
        {"name kept", file(4, std::string("JO\0xy\0\0\0\0\0z", 11)), nullptr,
         file(5, std::string("JO\0xy\0\0\0\0\0z", 11))},
        {"shorter name typed", file(4, std::string("ANNA\0xy", 7)), "BO",
         file(5, std::string("BO\0A\0xy", 7))},
        {"refused name", file(4, std::string("an\0xy", 5)), nullptr, file(5, "")},
    };
    for (const Case& c : cases) {
        store(c.before);
        readconfiguration();
        config.speed = 5;
        // Null stands for a player who keeps the name that was read.
        if (c.typed != nullptr) {
            std::memcpy(config.lastplayername, c.typed, std::strlen(c.typed) + 1);
        }
        writeconfiguration();
        EXPECT_EQ(stored(), c.after) << c.what;
    }
}

// Root reads any file, so the unreadable file is read by a plain user.
TEST_F(EuscreenConfigTest, AFileThatCouldNotBeReadIsNotOverwritten) {
    const Bytes secret = file(3, "SECRET");
    store(secret);
    fs::permissions("EUCHRE.CFG", fs::perms::none);
    // The user id is given up in a child process, because the test program could not take it back
    // afterwards.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t plain_user = 54321;
        // The plain user may write in the directory. Otherwise the file would survive merely
        // because nothing could be written there, and the test would prove nothing.
        fs::permissions(directory, fs::perms::all);
        // The group has to change first: once the user id is given up, the process may no longer
        // change its group.
        if (geteuid() == 0 && (setgid(plain_user) != 0 || setuid(plain_user) != 0)) {
            std::_Exit(2);
        }
        readconfiguration();
        config.speed = 9;
        writeconfiguration();
        // _Exit ends the child without running the exit handlers and the rest of the tests it
        // inherited from the parent.
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The file has to be readable again before stored can compare it.
    fs::permissions("EUCHRE.CFG", fs::perms::owner_read);
    EXPECT_EQ(stored(), secret);
}

class EuscreenSetupTest : public DevicesTest {};

TEST_F(EuscreenSetupTest, TheTableAndTheTopLine) {
    initializescreen();
    displayhotkeys();
    EXPECT_EQ(console_cursor_shape(), _NOCURSOR);
    EXPECT_EQ(console_border_color(), 1);
    for (int x = 1; x <= screen_columns; x++) {
        // The high digit is the background and the low one the foreground: 0x30 is the table, 0x70
        // the bar and 0x50 the labels. The bar leaves out column 1 and the last two columns.
        int expected = 0x70;
        std::string label = " ";
        if (x == 1 || x >= 79) {
            expected = 0x30;
        } else if (x >= 36 && x <= 45) {
            expected = 0x50;
            // The column gives the letter, so 36 is the 'E' and 45 the 'T'.
            label = std::string("ESC - QUIT").substr(x - 36, 1);
        } else if (x >= 56 && x <= 66) {
            expected = 0x50;
            label = std::string("F10 - ABOUT").substr(x - 56, 1);
        }
        EXPECT_EQ(console_cell(x, 1).attribute, expected) << x;
        EXPECT_EQ(console_text(x, 1, 1), label) << x;
        for (int y = 2; y <= screen_rows; y++) {
            ASSERT_EQ(console_cell(x, y).attribute, 0x30) << x << "," << y;
            ASSERT_EQ(console_cell(x, y).character, ' ') << x << "," << y;
        }
    }
}

class EuscreenBossTest : public DevicesTest {
  protected:
    // A game screen in odd colours, with the cursor somewhere in it.
    void drawgamescreen() {
        // The pattern comes first, so that the colours and cursor set after it are the ones in
        // force when the boss screen opens.
        fillscreenwithpattern();
        color_(14, 1, 2);
        gotoxy_(33, 12);
        _setcursortype(_NOCURSOR);
    }

    void expectgamescreenback(const Snapshot& before) {
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(getforecolor(), 14);
        EXPECT_EQ(getbackcolor(), 1);
        EXPECT_EQ(getborcolor(), 2);
        EXPECT_EQ(console_border_color(), 2);
        // Background 1 and foreground 14 make 0x1E. The mask leaves out the top bit, which does
        // not belong to either colour here.
        EXPECT_EQ(console_attribute() & 0x7F, 0x1E);
        EXPECT_EQ(wherex(), 33);
        EXPECT_EQ(wherey(), 12);
        EXPECT_EQ(console_cursor_shape(), _NOCURSOR);
        // The drawing colour is 14 while the configured one is 0, so this catches a restore that
        // writes the old colour into config.
        EXPECT_EQ(config.forecolor, 0);
        EXPECT_TRUE(mouse_pointer_visible());
    }
};

TEST_F(EuscreenBossTest, HidesTheGameBehindAPromptAndIgnoresOtherKeys) {
    drawgamescreen();
    Snapshot before = snapshot();
    bool blank = false;
    bool stillshown = false;
    script({
        when(bossshown,
             [&] {
                 // The prompt fills columns 1 to 4, which puts the cursor at 5. Later cells are
                 // joined with &&, so a single wrong one leaves blank false.
                 blank = console_cursor_shape() == _NORMALCURSOR && wherex() == 5 &&
                         wherey() == 1 && console_border_color() == 0 && !mouse_pointer_visible();
                 for (int y = 1; y <= screen_rows; y++) {
                     for (int x = 1; x <= screen_columns; x++) {
                         bool prompt = y == 1 && x <= 4;
                         blank = blank && console_cell(x, y).attribute == 0x07 &&
                                 (prompt || console_cell(x, y).character == ' ');
                     }
                 }
                 // The speed keys and F10 are hot keys outside this screen; here they must be
                 // swallowed like the letters. Twelve idle steps leave time for all six keys at
                 // one per tick.
                 for (unsigned char key : {'a', '\r', '+', '-', 'C'}) {
                     keyboard_type(key);
                 }
                 keyboard_type_extended(scan_f10);
             }),
        idles(12),
        act([&] {
            stillshown = bossshown();
            keyboard_type(' ', shift_ctrl);
        }),
    });
    keyboard_type(' ', shift_alt);
    runticks(1);
    EXPECT_TRUE(blank);
    EXPECT_TRUE(stillshown);
    EXPECT_EQ(config.speed, 7);
    EXPECT_FALSE(boxshown());
    expectgamescreenback(before);
}

// A Ctrl+Space still queued from before does not close the screen at once.
TEST_F(EuscreenBossTest, KeysQueuedBeforeItOpensAreDropped) {
    bool waited = false;
    // Set as it would be inside the hook, since boss is called directly here and its ticks must
    // count as nested ones.
    interruptactive = 1;
    appendkey(ctrlspacekey);
    // This step runs only while the screen is shown. Had the queued key closed it at once, waited
    // would still be false.
    script({when(bossshown, [&] {
        waited = true;
        keyboard_type(' ', shift_alt);
    })});
    boss();
    interruptactive = 0;
    EXPECT_TRUE(waited);
    EXPECT_FALSE(bossshown());
}

enum class Leave { altspace, ctrlspace, bothbuttons };

class EuscreenBossLeaveTest : public EuscreenBossTest,
                              public ::testing::WithParamInterface<Leave> {};

TEST_P(EuscreenBossLeaveTest, BringsBackTheGameScreenExactly) {
    drawgamescreen();
    Snapshot before = snapshot();
    script({when(bossshown, [] {
        switch (GetParam()) {
        case Leave::altspace:
            keyboard_type(' ', shift_alt);
            break;
        case Leave::ctrlspace:
            keyboard_type(' ', shift_ctrl);
            break;
        case Leave::bothbuttons:
            // A whole chord, with both buttons let go again, closes the screen just as it opens it
            // from the game.
            mouse_report(5, 5, mouse_left, true);
            mouse_report(5, 5, mouse_right, true);
            mouse_report(5, 5, mouse_left, false);
            mouse_report(5, 5, mouse_right, false);
            break;
        }
    })});
    // The screen is opened with Ctrl+Space in all three cases, so one of them closes it with the
    // same key that opened it.
    keyboard_type(' ', shift_ctrl);
    runticks(1);
    EXPECT_FALSE(bossshown());
    expectgamescreenback(before);
}

INSTANTIATE_TEST_SUITE_P(LeaveKeys, EuscreenBossLeaveTest,
                         ::testing::Values(Leave::altspace, Leave::ctrlspace, Leave::bothbuttons));

} // namespace
