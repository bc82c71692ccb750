// The ticks as the clock shows them. The PC timer ticks every 65536 periods
// of 1,193,182 Hz, 54.9254012 ms: 18 ticks in a second, 182 in ten, 382 in
// twenty-one; on a clock of whole nanoseconds the ticks lie 54,925,401 or
// 54,925,402 ns apart.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/machine.h"

constexpr std::int64_t shortest_tick_ns = 54'925'401;
constexpr std::int64_t longest_tick_ns = 54'925'402;

// Whether the ticks are level with the clock, none owed and none run ahead:
// the next wait sleeps to the next tick, more than nothing and at most one
// tick away, and runs that tick alone.
inline ::testing::AssertionResult ticks_level_with_the_clock() {
    const unsigned long ticks = bios_tick_count();
    const std::int64_t before = machine_clock_ns();
    machine_idle();
    const std::int64_t slept = machine_clock_ns() - before;
    const unsigned long ran = bios_tick_count() - ticks;
    if (ran == 1 && slept > 0 && slept <= longest_tick_ns) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the next wait slept " << slept << " ns and ran " << ran << " ticks";
}
