/*
 * Replaces the file with one zero-filled record.
 */
#include "support/config_file.h"

#include <cstring>
#include <fstream>

void writeconfigfile(const std::filesystem::path& path, int speed, const char* name) {
    char bytes[12] = {};
    bytes[0] = static_cast<char>(speed);
    // Cuts longer names, so bytes[11] stays zero.
    std::strncpy(bytes + 1, name, 10);
    std::ofstream(path, std::ios::binary).write(bytes, sizeof bytes);
}
