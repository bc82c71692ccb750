// EUCHRE.CFG as the reader meets it: any bytes, any length. Whatever the
// file holds, the game must come out with a speed of 1 to 10 and a name of
// 0 to 10 capitals followed by a zero byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cards/euchre.h"
#include "devices/euscreen.h"

namespace {

void enter_scratch_directory() {
    static bool entered = false;
    if (entered) {
        return;
    }
    auto dir =
        std::filesystem::temp_directory_path() / ("euchre-fuzz-config-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    entered = true;
}

void write_config(const std::uint8_t* data, std::size_t size) {
    std::ofstream file("EUCHRE.CFG", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool name_is_sound(const signed char* name) {
    int length = 0;
    while (length < 11 && name[length] != 0) {
        if (name[length] < 'A' || name[length] > 'Z') {
            return false;
        }
        length++;
    }
    return length <= 10;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enter_scratch_directory();
    if (size == 0) {
        std::filesystem::remove("EUCHRE.CFG");
    } else {
        write_config(data, size);
    }
    config = CONFIGDATA{};
    readconfiguration();
    if (config.speed < 1 || config.speed > 10 || !name_is_sound(config.lastplayername)) {
        std::abort();
    }
    return 0;
}
