// The base of every test that runs program code: a machine at power-on with
// the virtual clock, no terminal and the recording speaker, whose exit throws
// MachineExit instead of ending the test process.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "support/program_run.h"
#include "support/screen_text.h"

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A derived fixture may change these in its constructor.
    HeadlessOptions headless_options;
};
