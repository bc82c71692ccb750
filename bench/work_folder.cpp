#include "work_folder.h"

#include <cstring>
#include <fstream>
#include <random>
#include <string>

WorkFolder::WorkFolder(int gamespeed, const char* playername) : speed(gamespeed), name(playername) {
    folder = std::filesystem::temp_directory_path() /
             ("euchre-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    write_config();
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The speed byte, then the name and its zero, padded with zeros to 12 bytes.
void WorkFolder::write_config() const {
    char bytes[12] = {};
    bytes[0] = static_cast<char>(speed);
    std::strncpy(bytes + 1, name, 10);
    std::ofstream(folder / "EUCHRE.CFG", std::ios::binary).write(bytes, sizeof bytes);
}
