/*
 * Takes HOME only when it is an absolute path, else the user's password entry, else an empty
 * string.
 */
#include "platform/home.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

std::string home_folder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}
