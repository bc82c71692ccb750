// The base of every test that runs program code: a machine at power-on with
// the virtual clock, no terminal and the recording speaker, whose exit throws
// MachineExit instead of ending the test process.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "support/program_run.h"

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A derived fixture may change these in its constructor.
    HeadlessOptions headless_options;
};

// The characters of length cells from (x, y) along the row, for comparing
// with text.
std::string console_text(int x, int y, int length);
