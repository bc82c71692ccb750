#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileFault pending_fault = FileFault::none;

FileFault take_fault() {
    const FileFault fault = pending_fault;
    pending_fault = FileFault::none;
    return fault;
}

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

// mkstemp creates the file for its owner only; the result should be an
// ordinary file, as a plain create under the user's umask would give.
mode_t ordinary_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool fill_temporary(int descriptor, const void* data, int size, FileFault fault) {
    return fault != FileFault::write &&
           write_all(descriptor, static_cast<const unsigned char*>(data), size) &&
           ::fsync(descriptor) == 0 && ::fchmod(descriptor, ordinary_file_mode()) == 0;
}

void sync_directory_of(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool holds_exactly(const char* path, const void* data, int size) {
    std::string held(static_cast<std::size_t>(size) + 1, '\0');
    return file_read(path, held.data(), size + 1) == size &&
           std::memcmp(held.data(), data, static_cast<std::size_t>(size)) == 0;
}

} // namespace

int file_read(const char* path, void* buffer, int capacity) {
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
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
    std::string temporary = std::string(path) + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool filled = fill_temporary(descriptor, data, size, fault);
    const bool closed = ::close(descriptor) == 0;
    const bool renamed =
        filled && closed && fault != FileFault::rename && std::rename(temporary.c_str(), path) == 0;
    if (!renamed) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_directory_of(path);
    return true;
}

void file_inject_fault(FileFault fault) {
    pending_fault = fault;
}
