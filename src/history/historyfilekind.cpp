/*
 * Tells what a history path names without going through SQLite. One check measures the path and
 * each name in it against the system's limits; the other asks the file system for the type, the
 * files beside it and the size, and returns at the first answer that settles the kind. Header
 * bytes are read only for a regular file, and nothing is written or kept between calls.
 */
#include "history/historyfilekind.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The fixed layout of the first bytes of every SQLite database.
constexpr char sqlitemagic[] = "SQLite format 3";
constexpr std::size_t headersize = 100;
constexpr std::size_t userversionat = 60;
constexpr std::size_t applicationidat = 68;

// The first byte weighs most: 0, 0, 1, 2 gives 258. Each byte is widened before its shift, so a
// high first byte cannot run into an int's sign bit.
std::uint32_t bigendian(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

const char* kindname(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::directory:
        return "a folder";
    case std::filesystem::file_type::fifo:
        return "a FIFO";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        return "a device";
    case std::filesystem::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// Reads the header of a regular file into info.
void readheader(const std::string& path, HISTORYFILEINFO* info) {
    unsigned char header[headersize] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), headersize);
    // A file shorter than the 100 bytes fails the read and counts as no database. The comparison
    // covers 16 bytes, as sizeof takes in the text's closing zero.
    if (!in || std::memcmp(header, sqlitemagic, sizeof sqlitemagic) != 0) {
        info->kind = FILEKIND::notdatabase;
        return;
    }
    info->kind = FILEKIND::database;
    info->schemaversion = static_cast<int>(bigendian(header + userversionat));
    info->applicationid = bigendian(header + applicationidat);
}

} // namespace

std::string historypathproblem(const std::string& path) {
    // PATH_MAX counts the closing zero, so a path of exactly that length is already too long.
    if (path.size() >= PATH_MAX) {
        return "the history's path is " + std::to_string(path.size()) +
               " characters long; this system allows at most " + std::to_string(PATH_MAX - 1);
    }
    for (std::size_t start = 0; start < path.size();) {
        std::size_t end = path.find('/', start);
        // The last name has no slash after it and ends with the path.
        end = end == std::string::npos ? path.size() : end;
        if (end - start > NAME_MAX) {
            return "a name in the history's path is " + std::to_string(end - start) +
                   " characters long; this system allows at most " + std::to_string(NAME_MAX);
        }
        start = end + 1;
    }
    return "";
}

HISTORYFILEINFO inspecthistoryfile(const std::string& path) {
    HISTORYFILEINFO info;
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    // Must come before the test of error, which may be set for a missing file too; otherwise
    // missing would turn into unreachable.
    if (status.type() == std::filesystem::file_type::not_found) {
        return info;
    }
    if (error) {
        info.kind = FILEKIND::unreachable;
        info.what = error.message();
        return info;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        info.kind = FILEKIND::notregular;
        info.what = kindname(status.type());
        return info;
    }
    // SQLite reads through a -wal only with its -shm, and makes the one
    // that is missing: a lone -wal is not looked through.
    info.walbeside = std::filesystem::exists(path + "-wal", error) &&
                     std::filesystem::exists(path + "-shm", error);
    // file_size sets error anew, so a failed look for the files beside it does not count here.
    if (std::filesystem::file_size(path, error) != 0 || error) {
        readheader(path, &info);
    } else {
        // With a -wal beside it, an empty file may still hold a database.
        info.kind = info.walbeside ? FILEKIND::database : FILEKIND::empty;
    }
    return info;
}
