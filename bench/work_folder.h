// A temporary folder for one run of the game, holding the EUCHRE.CFG that
// fixes its speed and the name it offers; removed again when done.
#pragma once

#include <filesystem>

class WorkFolder {
  public:
    WorkFolder(int speed, const char* name);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    // Writes the configuration again (a run rewrites it on its way out).
    void write_config() const;

  private:
    std::filesystem::path folder;
    int speed;
    const char* name;
};
