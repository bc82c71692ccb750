// Whole runs of the program on the headless machine, in a folder of their
// own so that EUCHRE.CFG is read and written there, with every game global
// back at its start value before each run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "rules/eumain.h"
#include "support/config_file.h"
#include "support/game_state.h"
#include "support/headless_fixture.h"

class ProgramTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        reset_game_state();
        previousfolder = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() /
                 ("euchre-rules-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        // The history and the options file of these runs stay in the folder too.
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }

    void TearDown() override {
        headless_on_wait(nullptr);
        std::filesystem::current_path(previousfolder);
        std::filesystem::remove_all(folder);
        HeadlessTest::TearDown();
        reset_game_state();
    }

    // A fresh machine and fresh globals, as for a new process.
    void restart() {
        headless_on_wait(nullptr);
        HeadlessTest::TearDown();
        HeadlessTest::SetUp();
        reset_game_state();
        std::filesystem::remove("EUCHRE.CFG");
    }

    static RUNRESULT run(std::vector<std::string> arguments) {
        return runeuchre(std::move(arguments));
    }

    static void writeconfig(signed char speed, const char* name) {
        writeconfigfile("EUCHRE.CFG", speed, name);
    }

    static std::vector<char> readconfig() {
        std::ifstream file("EUCHRE.CFG", std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(file), {});
    }

    std::filesystem::path previousfolder;
    std::filesystem::path folder;
};
