#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More links than this in a row is a loop, as the kernel counts them.
constexpr int most_links_followed = 40;

FileFault pending_fault = FileFault::none;

// The fault asked for, used up by this call.
FileFault take_fault() {
    const FileFault fault = pending_fault;
    pending_fault = FileFault::none;
    return fault;
}

// Writes every byte, going on when a signal interrupts; false on any failure.
bool write_all(int descriptor, const unsigned char* data, int size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<int>(written);
    }
    return true;
}

// Non-blocking, so that opening a FIFO or a device never waits; then only an
// ordinary file is used at all.
int open_regular(const char* path, int flags) {
    const int descriptor = ::open(path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        errno = ENOENT;
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

// The folder part of a path with its slash, or "./" for a bare name.
std::string directory_of(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at, whether or not it exists, so
// that the link stays a link and its target is what gets written.
bool link_target(const std::string& path, std::string& target) {
    target = path;
    for (int followed = 0; followed < most_links_followed; ++followed) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true;
        }
        char text[4096];
        const ssize_t length = ::readlink(target.c_str(), text, sizeof text - 1);
        if (length <= 0) {
            return false;
        }
        const std::string next(text, static_cast<std::size_t>(length));
        target = next.front() == '/' ? next : directory_of(target) + next;
    }
    return false;
}

// mkstemp creates the file for its owner only; a new file should be an
// ordinary one, as a plain create under the user's umask would give.
mode_t ordinary_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes the folder that holds path, so that a rename in it outlives a crash.
void sync_directory_of(const std::string& path) {
    const int descriptor = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Whether the file holds these bytes and no more.
bool holds_exactly(const char* path, const void* data, int size) {
    std::string held(static_cast<std::size_t>(size) + 1, '\0');
    return file_read(path, held.data(), size + 1) == size &&
           std::memcmp(held.data(), data, static_cast<std::size_t>(size)) == 0;
}

// What the new file must be given to stand in for the old one; a new file
// keeps the owner it was created with.
struct Rights {
    mode_t mode;
    bool keep_owner;
    uid_t owner;
    gid_t group;
};

// The temporary file is given the old file's mode and owner; where the
// owner cannot be given, replacing would take the file over, and the
// caller writes in place instead.
bool give_rights(int descriptor, const Rights& rights) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return false;
    }
    if (rights.keep_owner && (status.st_uid != rights.owner || status.st_gid != rights.group) &&
        ::fchown(descriptor, rights.owner, rights.group) != 0) {
        return false;
    }
    return ::fchmod(descriptor, rights.mode) == 0;
}

enum class Outcome { written, failed, not_possible };

// The crash-safe way: a temporary file beside the target, renamed over it.
// not_possible when the temporary file cannot be made there, or cannot be
// given the old file's rights.
Outcome replace_by_rename(const std::string& target, const void* data, int size,
                          const Rights& rights, FileFault fault) {
    std::string temporary = target + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return Outcome::not_possible;
    }
    if (!give_rights(descriptor, rights)) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Outcome::not_possible;
    }
    const bool filled = fault != FileFault::write &&
                        write_all(descriptor, static_cast<const unsigned char*>(data), size) &&
                        ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    const bool renamed = filled && closed && fault != FileFault::rename &&
                         std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!renamed) {
        ::unlink(temporary.c_str());
        return Outcome::failed;
    }
    sync_directory_of(target);
    return Outcome::written;
}

// Where no temporary file will do, the old file itself is rewritten, as an
// editor does when it cannot replace one.
bool rewrite_in_place(const std::string& target, const void* data, int size, FileFault fault) {
    const int descriptor = open_regular(target.c_str(), O_WRONLY);
    if (descriptor < 0) {
        return false;
    }
    const bool written = fault != FileFault::write &&
                         write_all(descriptor, static_cast<const unsigned char*>(data), size) &&
                         ::ftruncate(descriptor, size) == 0 && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

// Replaces a file that exists; false when it is no ordinary file or may not be written.
bool replace_existing(const std::string& target, const struct stat& status, const void* data,
                      int size, FileFault fault) {
    if (!S_ISREG(status.st_mode) || ::access(target.c_str(), W_OK) != 0) {
        return false;
    }
    // Another name for the same file would keep the old bytes after a rename.
    if (status.st_nlink > 1) {
        return rewrite_in_place(target, data, size, fault);
    }
    const Rights rights{static_cast<mode_t>(status.st_mode & 07777), true, status.st_uid,
                        status.st_gid};
    const Outcome outcome = replace_by_rename(target, data, size, rights, fault);
    if (outcome == Outcome::not_possible) {
        return rewrite_in_place(target, data, size, fault);
    }
    return outcome == Outcome::written;
}

} // namespace

int file_read(const char* path, void* buffer, int capacity) {
    const int descriptor = open_regular(path, O_RDONLY);
    if (descriptor < 0) {
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? file_missing
                                                                     : file_unreadable;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    int total = 0;
    while (total < capacity) {
        const ssize_t got = ::read(descriptor, out + total, static_cast<size_t>(capacity - total));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        total += static_cast<int>(got);
    }
    ::close(descriptor);
    return total;
}

bool file_replace(const char* path, const void* data, int size) {
    const FileFault fault = take_fault();
    if (size < 0) {
        return false;
    }
    // Quitting with the same speed and name needs no write, nor its syncs.
    if (holds_exactly(path, data, size)) {
        return true;
    }
    std::string target;
    if (!link_target(path, target)) {
        return false;
    }
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) {
        return replace_existing(target, status, data, size, fault);
    }
    if (errno != ENOENT) {
        return false;
    }
    const Rights fresh{ordinary_file_mode(), false, 0, 0};
    return replace_by_rename(target, data, size, fresh, fault) == Outcome::written;
}

void file_inject_fault(FileFault fault) {
    pending_fault = fault;
}
