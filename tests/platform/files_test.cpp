#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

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
    write_directly(std::string("\x07name\0xy", 8));
    EXPECT_EQ(file_read(path.c_str(), buffer, sizeof buffer), 8);
    EXPECT_EQ(std::string(buffer, 8), std::string("\x07name\0xy", 8));
    EXPECT_EQ(file_read(path.c_str(), buffer, 3), 3);
}

TEST_F(FilesTest, ReplaceCreatesOrOverwritesWithExactlyTheNewBytes) {
    const std::string first("\x05"
                            "ALICE\0\0\0\0\0\0",
                            12);
    ASSERT_TRUE(replace_with(first));
    EXPECT_EQ(contents(), first);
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
    write_directly(config + "tail");
    ASSERT_TRUE(replace_with(config));
    EXPECT_EQ(contents(), config);
    const ino_t longer_replaced = inode();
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
    for (const Case& c : {Case{022, 0644}, Case{0, 0666}, Case{077, 0600}}) {
        ::umask(c.umask);
        fs::remove(path);
        ASSERT_TRUE(replace_with("cfg"));
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, c.mode);
    }
    ::umask(saved);
}

} // namespace
