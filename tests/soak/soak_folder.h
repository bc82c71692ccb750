// The folder a soak plays in: made fresh under TMPDIR for this run alone, so
// that a folder a killed run left behind never meets it, and removed when
// the run ends.
#pragma once

#include <filesystem>

class SoakFolder {
  public:
    SoakFolder();
    ~SoakFolder();
    SoakFolder(const SoakFolder&) = delete;
    SoakFolder& operator=(const SoakFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    void remove();

  private:
    std::filesystem::path folder;
};

// The calling process's working folder, made inside the run's folder; the
// soak's children each play in one of their own.
void enterfolder(const std::filesystem::path& folder);
// Back out of the working folder, which is then removed with all it holds.
void leavefolder(const std::filesystem::path& folder);
