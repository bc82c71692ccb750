// A machine as at power-on, for running program code in a test process: the
// platform back at its start state, every game global at its start value, and
// the headless machine (virtual clock, recording speaker) started.
#pragma once

#include "platform/headless.h"

// The platform devices and every game global back at their start values,
// with no back end started.
void power_on_machine();
void power_on_headless(const HeadlessOptions& options = {});
