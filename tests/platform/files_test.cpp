/*
 * Exercises file_read and file_replace on a real file system, inside a scratch directory that the
 * fixture makes for each test and removes afterwards. Replacements are judged by what is left on
 * disk: bytes, inode, mode, owner, links and stray temporary files. An injected fault is state
 * outside the fixture, so it is cleared on both sides of a test. Permission cases fork a child
 * that gives up root and reports through its exit status, so the test process can still prepare
 * and inspect them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "files_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        path = (directory / "EUCHRE.CFG").string();
        file_inject_fault(FileFault::none);
    }
    void TearDown() override {
        file_inject_fault(FileFault::none);
        fs::remove_all(directory);
    }

    void write_directly(const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string contents() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int entries() const {
        return static_cast<int>(std::distance(fs::directory_iterator(directory), {}));
    }
    bool replace_with(const std::string& content) {
        return file_replace(path.c_str(), content.data(), static_cast<int>(content.size()));
    }

    fs::path directory;
    std::string path;
};

TEST_F(FilesTest, ReadGivesTheBytesUpToCapacityOrMinusOneWhenMissing) {
    char buffer[16] = {};
    EXPECT_EQ(file_read(path.c_str(), buffer, sizeof buffer), -1);
    // The explicit length keeps the bytes after the embedded zero: 1 + 4 + 1 + 2 = 8. Without it
    // the string would end after "name".
    write_directly(std::string("\x07name\0xy", 8));
    EXPECT_EQ(file_read(path.c_str(), buffer, sizeof buffer), 8);
    EXPECT_EQ(std::string(buffer, 8), std::string("\x07name\0xy", 8));
    EXPECT_EQ(file_read(path.c_str(), buffer, 3), 3);
}

TEST_F(FilesTest, ReplaceCreatesOrOverwritesWithExactlyTheNewBytes) {
    // The literal is split because a hex escape takes as many hex digits as follow, so \x05A would
    // be read as one character. "BOB" below needs the same split.
    const std::string first("\x05"
                            "ALICE\0\0\0\0\0\0",
                            12);
    ASSERT_TRUE(replace_with(first));
    EXPECT_EQ(contents(), first);
    // 20 bytes before a 12-byte replacement, so an overwrite that failed to shorten the file would
    // leave z characters behind.
    write_directly(std::string(20, 'z'));
    const std::string second("\x09"
                             "BOB\0junk\0\0\0",
                             12);
    ASSERT_TRUE(replace_with(second));
    EXPECT_EQ(contents(), second);
    EXPECT_EQ(entries(), 1);
}

TEST_F(FilesTest, AFailedWriteOrRenameLeavesTheOldFileByteForByte) {
    const std::string old_bytes("\x03OLD\0\xff\x80old", 10);
    for (FileFault fault : {FileFault::write, FileFault::rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        write_directly(old_bytes);
        file_inject_fault(fault);
        EXPECT_FALSE(replace_with("something new"));
        EXPECT_EQ(contents(), old_bytes);
        EXPECT_EQ(entries(), 1) << "the temporary file was left behind";
        EXPECT_TRUE(replace_with("next")) << "a fault lasts for one call";
        EXPECT_EQ(contents(), "next");
    }
}

// The rename makes a new file; the same bytes again leave the old one, and
// a file that only begins with them is still replaced.
TEST_F(FilesTest, ReplacingWithTheSameBytesLeavesTheFileAlone) {
    const auto inode = [this] {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_ino;
    };
    const std::string config("\x07TESTER\0\0\0\0\0", 12);
    ASSERT_TRUE(replace_with(config));
    const ino_t first = inode();
    ASSERT_TRUE(replace_with(config));
    EXPECT_EQ(inode(), first);
    // 16 bytes whose first 12 match, so comparing only the new length would wrongly find no
    // change.
    write_directly(config + "tail");
    ASSERT_TRUE(replace_with(config));
    EXPECT_EQ(contents(), config);
    const ino_t longer_replaced = inode();
    // Same length, but the first byte is 0x03 instead of 0x07: equal size alone must not count as
    // equal content.
    ASSERT_TRUE(replace_with(std::string("\x03TESTER\0\0\0\0\0", 12)));
    EXPECT_NE(inode(), longer_replaced);
}

TEST_F(FilesTest, ReplaceFailsWhereNoFileCanBeCreated) {
    const std::string nowhere = (directory / "missing" / "EUCHRE.CFG").string();
    EXPECT_FALSE(file_replace(nowhere.c_str(), "abc", 3));
    EXPECT_EQ(entries(), 0);
}

TEST_F(FilesTest, TheNewFileIsReadWriteUnderTheUmask) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    const mode_t saved = ::umask(0);
    // The expected mode is 0666 with the umask bits removed: 0666 & ~022 = 0644, and 0666 & ~077 =
    // 0600.
    for (const Case& c : {Case{022, 0644}, Case{0, 0666}, Case{077, 0600}}) {
        ::umask(c.umask);
        // An existing file would keep its mode, so it has to go before each creation.
        fs::remove(path);
        ASSERT_TRUE(replace_with("cfg"));
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, c.mode);
    }
    ::umask(saved);
}

// A user with no other files here, for the cases that turn on who may write.
constexpr uid_t other_user = 54321;

// One row of the table below. set_up and check run in the test process, the replace between them
// runs in a child, and written is the result expected from it.
struct RightsCase {
    const char* what;
    // The write is made by other_user (so these need root to set up).
    bool as_other_user;
    std::function<void(const fs::path& directory, const std::string& path)> set_up;
    bool written;
    std::function<void(const fs::path& directory, const std::string& path)> check;
};

mode_t mode_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

uid_t owner_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_uid;
}

std::string contents_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& path, const std::string& content, mode_t mode) {
    // The mode is set after the bytes are written, which keeps the umask out of it and lets the
    // file end up read-only or with no rights at all.
    std::ofstream(path, std::ios::binary) << content;
    ::chmod(path.c_str(), mode);
}

// Runs the replace in a child, switched to other_user when asked, so that
// the test program keeps its own rights; the child's status is the result.
bool replace_in_child(const std::string& path, const std::string& content, bool as_other_user) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once root's user id is given up, the process may no longer change
        // its group. Exit status 2 marks a failed switch, apart from 0 for replaced and 1 for
        // refused.
        if (as_other_user && (::setgid(other_user) != 0 || ::setuid(other_user) != 0)) {
            std::_Exit(2);
        }
        // _Exit leaves without running exit handlers or flushing the stream buffers copied by
        // fork, so text pending in the parent is not printed twice.
        std::_Exit(
            file_replace(path.c_str(), content.data(), static_cast<int>(content.size())) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become the user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FilesTest, AReplacedFileKeepsItsRightsLinksAndOwner) {
    const std::string old_bytes = "old bytes";
    const std::string new_bytes = "new bytes!!!";
    // mode is captured by value because the returned function runs after this call has ended;
    // old_bytes lives as long as the test, so a reference will do.
    const auto old_file = [&](mode_t mode) {
        return
            [&, mode](const fs::path&, const std::string& at) { write_file(at, old_bytes, mode); };
    };
    // The file goes to user 54322 and the folder to 54321, the user who writes. That user is
    // neither owner nor group of the file, so the last three mode bits decide: 0644 refuses, 0666
    // allows. In a 0555 folder no temporary file can be created beside the old one, so the new
    // bytes must go into the file itself.
    const auto owned_by_other = [&](mode_t mode, bool folder_writable) {
        return [&, mode, folder_writable](const fs::path& folder, const std::string& at) {
            write_file(at, old_bytes, mode);
            ::chown(at.c_str(), other_user + 1, other_user + 1);
            ::chown(folder.c_str(), other_user, other_user);
            ::chmod(folder.c_str(), folder_writable ? 0755 : 0555);
        };
    };
    const auto holds = [&](const std::string& expected) {
        return [&, expected](const fs::path&, const std::string& at) {
            EXPECT_EQ(contents_of(at), expected);
        };
    };
    const RightsCase cases[] = {
        {"mode 0600 kept", false, old_file(0600), true,
         [&](const fs::path&, const std::string& at) {
             EXPECT_EQ(contents_of(at), new_bytes);
             EXPECT_EQ(mode_of(at), 0600u);
         }},
        {"owner kept", false,
         [&](const fs::path&, const std::string& at) {
             write_file(at, old_bytes, 0640);
             ::chown(at.c_str(), other_user, other_user);
         },
         true,
         [&](const fs::path&, const std::string& at) {
             EXPECT_EQ(contents_of(at), new_bytes);
             // This replace runs as root, so a file newly made by it would belong to root unless
             // the owner were carried over.
             EXPECT_EQ(owner_of(at), other_user);
             EXPECT_EQ(mode_of(at), 0640u);
         }},
        {"read-only", true,
         [&](const fs::path& folder, const std::string& at) {
             // The user owns both the file and the folder, so the refusal has to come from the
             // file's own mode.
             write_file(at, old_bytes, 0444);
             ::chown(at.c_str(), other_user, other_user);
             ::chown(folder.c_str(), other_user, other_user);
         },
         false, holds(old_bytes)},
        {"another user's, not writable by this one", true, owned_by_other(0644, true), false,
         holds(old_bytes)},
        {"another user's, writable by all", true, owned_by_other(0666, true), true,
         [&](const fs::path&, const std::string& at) {
             EXPECT_EQ(contents_of(at), new_bytes);
             EXPECT_EQ(owner_of(at), other_user + 1) << "the file changed hands";
         }},
        {"writable file in a folder that is not", true, owned_by_other(0666, false), true,
         holds(new_bytes)},
        {"symbolic link", false,
         [&](const fs::path& folder, const std::string& at) {
             write_file(folder / "real.cfg", old_bytes, 0644);
             fs::create_symlink("real.cfg", at);
         },
         true,
         [&](const fs::path& folder, const std::string& at) {
             EXPECT_TRUE(fs::is_symlink(at));
             EXPECT_EQ(contents_of(folder / "real.cfg"), new_bytes);
         }},
        {"dangling symbolic link", false,
         [&](const fs::path& folder, const std::string& at) {
             // Only the folder exists. The replace must create made.cfg where the link points, not
             // put a file in the link's place.
             fs::create_directory(folder / "sub");
             fs::create_symlink("sub/made.cfg", at);
         },
         true,
         [&](const fs::path& folder, const std::string& at) {
             EXPECT_TRUE(fs::is_symlink(at));
             EXPECT_EQ(contents_of(folder / "sub" / "made.cfg"), new_bytes);
         }},
        {"hard link", false,
         [&](const fs::path& folder, const std::string& at) {
             write_file(at, old_bytes, 0644);
             fs::create_hard_link(at, folder / "other.cfg");
         },
         true,
         [&](const fs::path& folder, const std::string& at) {
             // This compares the underlying file, not its content. Renaming a new file over one
             // name would leave the other name on the old bytes.
             EXPECT_TRUE(fs::equivalent(at, folder / "other.cfg"));
             EXPECT_EQ(contents_of(folder / "other.cfg"), new_bytes);
         }},
        {"FIFO", false,
         [&](const fs::path&, const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         false, [&](const fs::path&, const std::string& at) { EXPECT_TRUE(fs::is_fifo(at)); }},
        {"folder", false, [&](const fs::path&, const std::string& at) { fs::create_directory(at); },
         false, [&](const fs::path&, const std::string& at) { EXPECT_TRUE(fs::is_directory(at)); }},
    };
    for (const RightsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // "owner kept" writes as the test user but needs root for its chown. It is picked out by
        // its label, so the text here and in the table must stay equal.
        if ((c.as_other_user || std::string(c.what) == "owner kept") && ::geteuid() != 0) {
            std::cout << "skipped \"" << c.what << "\": it needs root to set up\n";
            continue;
        }
        // Earlier rows leave links, folders or a FIFO under the same name, so each row starts from
        // an empty directory.
        fs::remove_all(directory);
        fs::create_directory(directory);
        c.set_up(directory, path);
        EXPECT_EQ(replace_in_child(path, new_bytes, c.as_other_user), c.written);
        c.check(directory, path);
        ::chmod(directory.c_str(), 0755);
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            EXPECT_EQ(entry.path().filename().string().find(".cfg."), std::string::npos)
                << "a temporary file was left behind";
            EXPECT_EQ(entry.path().filename().string().rfind("EUCHRE.CFG.", 0), std::string::npos)
                << "a temporary file was left behind";
        }
    }
}

// Opening a FIFO for reading would wait for a writer; nothing but an
// ordinary file is read.
TEST_F(FilesTest, ReadTreatsAnythingButAnOrdinaryFileAsMissing) {
    char buffer[16];
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(file_read(path.c_str(), buffer, sizeof buffer), file_missing);
    EXPECT_EQ(file_read(directory.c_str(), buffer, sizeof buffer), file_missing);
    // Reading this device would give 0 bytes, which would look like an empty file.
    EXPECT_EQ(file_read("/dev/null", buffer, sizeof buffer), file_missing);
}

TEST_F(FilesTest, AFileThisUserMayNotReadIsUnreadableNotMissing) {
    write_file(path, "secret", 0000);
    // Root may read a file whatever its mode, so the check moves to a child under another user.
    // The directory is opened to 0755 because mkdtemp makes it 0700, which that user could not
    // pass through.
    if (::geteuid() == 0) {
        ::chmod(directory.c_str(), 0755);
        const pid_t child = ::fork();
        if (child == 0) {
            char buffer[16];
            if (::setgid(other_user) != 0 || ::setuid(other_user) != 0) {
                std::_Exit(2);
            }
            std::_Exit(file_read(path.c_str(), buffer, sizeof buffer) == file_unreadable ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return;
    }
    char buffer[16];
    EXPECT_EQ(file_read(path.c_str(), buffer, sizeof buffer), file_unreadable);
}

} // namespace
