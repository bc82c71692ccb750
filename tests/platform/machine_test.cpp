/*
 * Time, timer ticks, interrupt vectors, exit and termination are exercised here against clocks the
 * tests control, so seconds of machine time pass without waiting. A wait moves the clock towards a
 * deadline, due ticks call the handler on the timer vector, and the tests compare the tick count
 * with the clock. The hooks and clock sources are plain functions that keep their state in
 * globals, which the fixtures set back before a test. Later cases make the clock late, stall it,
 * or hide the screen, which holds the game while the underlying clock runs on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/exit.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/signals.h"
#include "platform/speaker.h"
#include "platform/tick_pace.h"
#include "support/headless_fixture.h"

namespace {

constexpr std::int64_t ms = 1'000'000;

class MachineTest : public HeadlessTest {};

// A PC timer tick lasts about 54.925 ms, so 10,000 ms hold 182.07 of them and the unfinished one
// is not counted.
TEST_F(MachineTest, TenSecondsOfDelayRunExactly182Ticks) {
    delay(10'000);
    EXPECT_EQ(machine_clock_ns(), 10'000 * ms);
    EXPECT_EQ(bios_tick_count(), 182u);
}

TEST_F(MachineTest, ManyShortDelaysRunTheSameTicksAsOneLongOne) {
    // A delay of 7 ms is far shorter than a tick, so most calls run none. The remainder has to
    // carry over between calls: 21,000 ms / 54.925 ms gives 382 whole ticks.
    for (int i = 0; i < 3'000; ++i) {
        delay(7);
    }
    EXPECT_EQ(machine_clock_ns(), 21'000 * ms);
    EXPECT_EQ(bios_tick_count(), 382u);
    EXPECT_TRUE(ticks_level_with_the_clock());
}

TEST_F(MachineTest, AnIdleWaitRunsTheNextTickAfterTheHookHadItsTurn) {
    std::vector<std::int64_t> hook_times;
    headless_on_wait([&] { hook_times.push_back(machine_clock_ns()); });
    machine_idle();
    machine_idle();
    ASSERT_EQ(hook_times.size(), 2u);
    // The hook still sees time 0, so it ran before the wait moved the clock to the first tick.
    EXPECT_EQ(hook_times[0], 0);
    EXPECT_EQ(bios_tick_count(), 2u);
    // Multiplying before dividing keeps the fraction of a nanosecond; doubling an already rounded
    // tick could come out one short.
    EXPECT_EQ(machine_clock_ns(), 2 * tick_numerator_ns / tick_denominator);
}

TEST_F(MachineTest, PowerOnVectorsAreTheClockOnTheTimerAndNothingElsewhere) {
    interrupt_handler clock = getvect(timer_vector);
    ASSERT_NE(clock, nullptr);
    // Calling the handler directly counts a tick although no time has passed. The other three
    // handlers are then called and must leave that count at 1.
    clock();
    EXPECT_EQ(bios_tick_count(), 1u);
    for (int vector : {printscreen_vector, ctrlc_vector, ctrlbreak_vector}) {
        ASSERT_NE(getvect(vector), nullptr);
        getvect(vector)();
    }
    EXPECT_EQ(bios_tick_count(), 1u);
    // Vectors run from 0 to 255, so both neighbours of the range give null.
    EXPECT_EQ(getvect(-1), nullptr);
    EXPECT_EQ(getvect(256), nullptr);
    EXPECT_EQ(*dos_busy_flag(), 0);
}

// A timer hook in the shape of the game's: it chains to the handler it
// found, and on its first tick waits inside the tick.
interrupt_handler chained_clock = nullptr;
// One entry for each call of waiting_hook, in the order the calls began; the two lists run in
// parallel.
std::vector<unsigned long> seen_ticks;
std::vector<std::int64_t> tick_times;
int depth = 0;
int max_depth = 0;
// Tick number at which waiting_hook throws; -1 matches no count, so nothing is thrown.
int throw_at_tick = -1;

struct NestedFailure {};

// Chains first, so the count it records already includes the current tick, and records before
// waiting, so nested calls append after their outer one. The call that finds itself first in the
// list is the one that waits, which keeps the nesting at two levels.
void waiting_hook() {
    chained_clock();
    seen_ticks.push_back(bios_tick_count());
    tick_times.push_back(machine_clock_ns());
    if (static_cast<int>(bios_tick_count()) == throw_at_tick) {
        throw NestedFailure{};
    }
    ++depth;
    max_depth = std::max(max_depth, depth);
    if (seen_ticks.size() == 1) {
        delay(300);
    }
    --depth;
}

class NestedTickTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        seen_ticks.clear();
        tick_times.clear();
        depth = max_depth = 0;
        throw_at_tick = -1;
        // The old handler has to be fetched before the hook is installed, or the hook would chain
        // to itself and recurse without end.
        chained_clock = getvect(timer_vector);
        setvect(timer_vector, waiting_hook);
    }
};

TEST_F(NestedTickTest, TicksInsideAWaitingHandlerRunNestedAndAreNotRepeated) {
    delay(1'000);
    // Tick 1 comes at about 55 ms and waits until about 355 ms, so ticks 2 to 6 run inside it at
    // depth 2. The rest run at depth 1 until 1,000 ms, which hold 18 whole ticks.
    EXPECT_EQ(max_depth, 2);
    EXPECT_EQ(bios_tick_count(), 18u);
    ASSERT_EQ(seen_ticks.size(), bios_tick_count());
    EXPECT_EQ(tick_times[0], shortest_tick_ns);
    for (std::size_t i = 0; i < seen_ticks.size(); ++i) {
        // Consecutive numbers show that a tick run inside the waiting handler is not run again
        // once that handler returns.
        EXPECT_EQ(seen_ticks[i], i + 1);
        if (i > 0) {
            // A tick is not a whole number of nanoseconds, so the gaps between rounded deadlines
            // vary between the shortest and the longest length.
            EXPECT_GE(tick_times[i] - tick_times[i - 1], shortest_tick_ns)
                << "tick " << i + 1 << " ran off its deadline";
            EXPECT_LE(tick_times[i] - tick_times[i - 1], longest_tick_ns)
                << "tick " << i + 1 << " ran off its deadline";
        }
    }
}

TEST_F(NestedTickTest, AnExceptionFromANestedTickLeavesTheMachineUsable) {
    // Tick 3 falls inside the wait of tick 1, so the exception leaves through the nested call, the
    // waiting handler and the outer delay.
    throw_at_tick = 3;
    EXPECT_THROW(delay(1'000), NestedFailure);
    const std::int64_t thrown_at = machine_clock_ns();
    EXPECT_EQ(bios_tick_count(), 3u);
    EXPECT_GE(thrown_at, 3 * shortest_tick_ns);
    EXPECT_LT(thrown_at, 4 * shortest_tick_ns);

    delay(1'000);
    // The new delay is measured from the moment of the throw, with nothing left over from the
    // interrupted one, and the ticks go on from 3 without a gap.
    EXPECT_EQ(machine_clock_ns(), thrown_at + 1'000 * ms);
    EXPECT_TRUE(ticks_level_with_the_clock());
    ASSERT_EQ(seen_ticks.size(), bios_tick_count());
    EXPECT_EQ(seen_ticks.back(), bios_tick_count());
}

// Input before the first tick calls the handler at once, outside the tick
// count; the handler waits in that call, and the ticks inside it count.
TEST_F(NestedTickTest, InputBetweenTicksCallsTheHandlerOnceUncounted) {
    const std::int64_t arrival = 10 * ms;
    // The key arrives at 10 ms, well before the first tick at about 55 ms, so it cuts the idle
    // wait short.
    headless_input_at(arrival, [] { keyboard_type('k'); });
    machine_idle();
    ASSERT_FALSE(seen_ticks.empty());
    // The hook chains to the clock handler in this call too, yet reads 0: the machine keeps an
    // out-of-turn call from adding to the count.
    EXPECT_EQ(seen_ticks[0], 0u) << "the call for the key is not a tick";
    EXPECT_EQ(tick_times[0], arrival);
    EXPECT_EQ(machine_clock_ns(), arrival + 300 * ms);
    // The wait runs from 10 to 310 ms, and 310 / 54.925 gives 5 whole ticks. With the call for the
    // key, the hook has run six times.
    EXPECT_EQ(bios_tick_count(), 5u) << "the ticks of the first 310 ms";
    EXPECT_EQ(seen_ticks.size(), 1 + bios_tick_count());
    EXPECT_EQ(max_depth, 2);
}

TEST_F(MachineTest, ExitGoesThroughTheHandler) {
    try {
        // The exit arrives here as a MachineExit exception carrying the status, so the test
        // process lives on and can look at it.
        machine_exit(3);
        FAIL() << "machine_exit returned";
    } catch (const MachineExit& exit) {
        EXPECT_EQ(exit.status, 3);
    }
}

// Stay registered for the rest of the process, so they only keep a trail.
std::string reportstrail;
void firstreport() {
    reportstrail += "first ";
}
void secondreport() {
    reportstrail += "second ";
}

TEST_F(MachineTest, EveryReportRunsOnceAfterTheRestoreInTheOrderRegistered) {
    machine_after_restore(firstreport);
    machine_after_restore(secondreport);
    // Registering the same function again neither adds a second run nor moves its place, so the
    // trail shows "first" once and in front.
    machine_after_restore(firstreport);
    reportstrail.clear();
    EXPECT_THROW(machine_exit(0), MachineExit);
    EXPECT_EQ(reportstrail, "first second ");
}

TEST_F(MachineTest, ATerminationRequestQuitsAsEscOnce) {
    keyboard_type('a');
    signals_request_termination();
    // The request turns into a key when the machine next waits. It comes out as Esc ahead of the
    // 'a', and the later waits must not produce another.
    machine_idle();
    EXPECT_EQ(dos_read_key(), 27);
    EXPECT_EQ(dos_read_key(), 'a');
    machine_idle();
    delay(100);
    EXPECT_EQ(keyboard_pending(), 0);
}

// A real clock is late: every wait returns some time after the deadline it
// was given, and now and then the whole machine stops for seconds.
std::int64_t late_clock_ns = 0;
std::int64_t lateness_ns = 0;
std::int64_t next_stall_ns = 0;

class LateClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine_reset();
        // The source begins at one second, so its readings differ from the time since the machine
        // was started.
        late_clock_ns = 1'000 * ms;
        lateness_ns = 0;
        next_stall_ns = 0;
        machine_start({[] { return late_clock_ns; },
                       [](std::int64_t deadline) {
                           // The maximum keeps the clock from running backwards when the deadline
                           // has already passed. A stall is added to one wait and then cleared,
                           // whereas the lateness applies to each.
                           late_clock_ns =
                               std::max(late_clock_ns, deadline) + lateness_ns + next_stall_ns;
                           next_stall_ns = 0;
                           return false;
                       },
                       nullptr, nullptr});
    }
    void TearDown() override { machine_reset(); }
};

TEST_F(LateClockTest, DeadlinesComeFromTheStartNotFromALateWakeUp) {
    // Were the next deadline counted from the late wake-up, a tick would take about 65 ms and ten
    // seconds would hold about 154. Counted from the start, tick 182 is due at about 9,996 ms and
    // wakes at about 10,006 ms, which ends the loop.
    lateness_ns = 10 * ms;
    while (machine_clock_ns() < 10'000 * ms) {
        machine_idle();
    }
    EXPECT_EQ(bios_tick_count(), 182u);
}

TEST_F(LateClockTest, AStalledMachineResynchronisesInsteadOfBursting) {
    delay(1'000);
    const unsigned long before = bios_tick_count();
    // Thirty seconds are worth about 546 ticks. The first idle wait after the stall runs one, and
    // so does the next, so the missed ones are not made up.
    next_stall_ns = 30'000 * ms;
    machine_idle();
    EXPECT_EQ(bios_tick_count(), before + 1);
    machine_idle();
    EXPECT_EQ(bios_tick_count(), before + 2);
    delay(1'000);
    // A second holds 18.2 ticks, so it contains 18 or 19 depending on where in a tick it begins.
    EXPECT_GE(bios_tick_count() - before, 2u + 18u) << "a second of ticks after the stall";
    EXPECT_LE(bios_tick_count() - before, 2u + 19u) << "a second of ticks after the stall";
    EXPECT_TRUE(ticks_level_with_the_clock());
}

// A virtual clock whose screen is hidden for the waits a test chooses, with a
// timer hook that reads every key it is handed and notes whether the screen
// was hidden when it read it.
std::int64_t hiding_clock_ns = 0;
// Number of the wait in progress, counted from 0, and after it the number of waits finished. The
// hidden range and at_wait both use this numbering.
int waits_seen = 0;
int hidden_from = -1;
int hidden_until = -1;
std::function<void(int)> at_wait;
struct HOOKREAD {
    int byte;
    int shift;
    bool hidden;
};
std::vector<HOOKREAD> hook_reads;

bool hiding_screen() {
    // The range includes hidden_from and leaves out hidden_until; with both at -1 no wait is
    // hidden.
    return waits_seen >= hidden_from && waits_seen < hidden_until;
}

class HiddenScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine_reset();
        keyboard_reset();
        hiding_clock_ns = 0;
        waits_seen = 0;
        hidden_from = hidden_until = -1;
        at_wait = nullptr;
        hook_reads.clear();
        machine_start({[] { return hiding_clock_ns; },
                       [](std::int64_t deadline) {
                           hiding_clock_ns = std::max(hiding_clock_ns, deadline);
                           // Runs after the clock has moved but before the counter does, so
                           // whatever it types during wait n arrives while hiding_screen still
                           // answers for n.
                           if (at_wait) {
                               at_wait(waits_seen);
                           }
                           ++waits_seen;
                           return false;
                       },
                       nullptr, nullptr, hiding_screen});
        clock = getvect(timer_vector);
        setvect(timer_vector, [] {
            clock();
            // The loop ends at the first 0, which means an empty queue or the opening byte of an
            // extended key. The shift state is asked after the read because it follows the key
            // just read.
            while (int byte = dos_read_key()) {
                hook_reads.push_back({byte, bios_shift_state(), hiding_screen()});
            }
        });
    }
    void TearDown() override {
        machine_reset();
        keyboard_reset();
        at_wait = nullptr;
    }
    // Static because the timer hook is a plain function pointer, and a lambda converted to one
    // cannot capture the fixture.
    static inline interrupt_handler clock = nullptr;
};

TEST_F(HiddenScreenTest, AHiddenScreenStopsTheClockAndLetsOnlyQuitAndBossKeysThrough) {
    hidden_from = 3;
    // Waits 3 to 102 are hidden, a hundred in all.
    hidden_until = 103;
    at_wait = [](int wait) {
        // Of these four keys the hook gets only the space with Ctrl; the 'y', the F1 and the bare
        // space are dropped. From the next group the 'n' is dropped as well.
        if (wait == 10) {
            keyboard_type('y');
            keyboard_type_extended(scan_f1);
            keyboard_type(' ', shift_ctrl);
            keyboard_type(' ');
        }
        if (wait == 20) {
            keyboard_type(' ', shift_alt);
            keyboard_type('n');
            keyboard_type(27);
        }
    };
    delay(1'000);
    EXPECT_EQ(machine_clock_ns(), 1'000 * ms);
    // A held wait lasts one rounded tick of the underlying clock, so the hundred add 100 ticks
    // there while the machine's own clock shows just the 1,000 ms asked for.
    EXPECT_EQ(hiding_clock_ns, 1'000 * ms + 100 * (tick_numerator_ns / tick_denominator));
    EXPECT_EQ(bios_tick_count(), 18u)
        << "the out-of-turn calls of the hook leave the tick count alone";
    // Esc goes ahead of the Alt+Space typed before it.
    ASSERT_EQ(hook_reads.size(), 3u);
    EXPECT_EQ(hook_reads[0].byte, ' ');
    EXPECT_EQ(hook_reads[0].shift, shift_ctrl);
    EXPECT_EQ(hook_reads[1].byte, 27);
    EXPECT_EQ(hook_reads[2].byte, ' ');
    EXPECT_EQ(hook_reads[2].shift, shift_alt);
    for (const HOOKREAD& read : hook_reads) {
        EXPECT_TRUE(read.hidden);
    }
}

// One moment for the signal to arrive; read_in_the_hold says whether the hook must have read the
// Esc while the screen was still hidden.
struct HOLDCASE {
    const char* when;
    int signalled_at_wait;
    bool keys_first;
    bool read_in_the_hold;
};

// SIGTERM while the game is held ends the run as Esc does: the Esc goes to
// the hook at once, in the hold, or (from the hold's last wait) as it ends;
// once, and ahead of the keys typed before it.
TEST_F(HiddenScreenTest, ATerminationInTheHoldQuitsOnceWhetherTheHoldGoesOnOrEnds) {
    const HOLDCASE cases[] = {
        {"at the hold's first wait", 3, false, true},
        {"in the middle of the hold", 50, false, true},
        {"with keys typed before it", 60, true, true},
        {"at the hold's last wait", 102, false, false},
    };
    for (const HOLDCASE& c : cases) {
        // The fixture is set up and torn down by hand around each case, so a case starts with a
        // fresh clock, queue and list of reads. The framework's own calls come on top, so both
        // methods must bear being repeated.
        SetUp();
        hidden_from = 3;
        hidden_until = 103;
        // Holds a reference to the loop's case, and TearDown drops the function before the next
        // case begins.
        at_wait = [&c](int wait) {
            if (wait != c.signalled_at_wait) {
                return;
            }
            if (c.keys_first) {
                keyboard_type(' ', shift_alt);
                keyboard_type('n');
            }
            signals_request_termination();
        };
        delay(1'000);
        std::vector<HOOKREAD> escapes;
        for (const HOOKREAD& read : hook_reads) {
            if (read.byte == 27) {
                escapes.push_back(read);
            }
        }
        ASSERT_EQ(escapes.size(), 1u) << c.when;
        EXPECT_EQ(hook_reads.front().byte, 27) << c.when;
        // A signal in wait 102 can be read after the counter has reached 103, when the screen is
        // visible again, so the last case does not ask for a hidden read.
        if (c.read_in_the_hold) {
            EXPECT_TRUE(escapes[0].hidden) << c.when;
        }
        EXPECT_EQ(machine_clock_ns(), 1'000 * ms) << c.when;
        // Cleared by hand so that the next case does not start with a request already made.
        termination_signalled = 0;
        TearDown();
    }
}

TEST_F(HiddenScreenTest, ATonePausesWithTheGame) {
    speaker_start_recorder();
    // Waits 2 to 39 are hidden, so the hold begins in the middle of the 200 ms tone. The recorder
    // sees the tone start, fall silent for the hold, resume and end.
    hidden_from = 2;
    hidden_until = 40;
    sound(440);
    delay(200);
    nosound();
    const std::vector<SpeakerStep> steps = speaker_recording();
    speaker_stop();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].frequency, 440u);
    EXPECT_EQ(steps[1].frequency, 0u);
    EXPECT_EQ(steps[2].frequency, 440u);
    EXPECT_EQ(steps[2].at_ns, steps[1].at_ns) << "the held time is left out of the clock";
    EXPECT_EQ(steps[3].frequency, 0u);
    // The tone still gets its full 200 ms of machine time, however long it was held.
    EXPECT_EQ(steps[3].at_ns - steps[0].at_ns, 200 * ms);
}

} // namespace
