/*
 * Creates a soak's temporary folder and deletes it with its contents, and moves a process into and
 * out of a working folder of its own.
 */
#include "soak/soak_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

SoakFolder::SoakFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "euchre-soak-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern must be a writable
    // buffer.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror(("soak: " + pattern).c_str());
        std::exit(2);
    }
    folder = pattern;
}

SoakFolder::~SoakFolder() {
    remove();
}

void SoakFolder::remove() {
    if (folder.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // An empty path marks the folder as gone, so the destructor's call after an explicit remove()
    // does nothing.
    folder.clear();
}

void enterfolder(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
}

void leavefolder(const std::filesystem::path& folder) {
    // Leave before deleting, so the process isn't left in a removed directory; folder must
    // therefore be an absolute path.
    std::filesystem::current_path("/");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
