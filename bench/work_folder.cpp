/*
 * Ties a randomly named folder and its configuration to one object's lifetime.
 */
#include "work_folder.h"

#include <random>
#include <string>

#include "support/config_file.h"

// Only the name's pointer is kept, so its text must outlive this object.
WorkFolder::WorkFolder(int gamespeed, const char* playername) : speed(gamespeed), name(playername) {
    folder = std::filesystem::temp_directory_path() /
             ("euchre-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    write_config();
}

WorkFolder::~WorkFolder() {
    // A failed removal is ignored, because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void WorkFolder::write_config() const {
    writeconfigfile(folder / "EUCHRE.CFG", speed, name);
}
