// EUCHRE.CFG as the tests, the soak and the benchmarks write it.
#pragma once

#include <filesystem>

// The speed byte, then the name (at most 10 letters) and its zero, padded
// with zeros to the file's 12 bytes.
void writeconfigfile(const std::filesystem::path& path, int speed, const char* name);
