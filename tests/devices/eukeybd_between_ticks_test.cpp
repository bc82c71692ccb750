// Input that arrives while the program waits between two ticks: the hook
// takes it at once, and the ticks, the clock and the pauses keep their pace.
#include <cstdint>
#include <string>
#include <vector>

#include "devices/devices_fixture.h"
#include "devices/euspeed.h"
#include "platform/tick_pace.h"

namespace {

constexpr std::int64_t ms = 1'000'000;

// Tick k falls due at floor(k * numerator / denominator) ns from the start.
std::int64_t tick_time(int tick) {
    return tick * tick_numerator_ns / tick_denominator;
}

void type(const std::string& keys) {
    for (char key : keys) {
        keyboard_type(static_cast<unsigned char>(key));
    }
}

class BetweenTicksTest : public DevicesTest {};

TEST_F(BetweenTicksTest, AKeyIsQueuedWhenItArrivesAndTheTickCountStays) {
    const std::int64_t arrival = tick_time(3) + 20 * ms;
    headless_input_at(arrival, [] { keyboard_type('k'); });
    while (keybufferindex == 0) {
        machine_idle();
    }
    EXPECT_EQ(machine_clock_ns(), arrival);
    EXPECT_EQ(bios_tick_count(), 3u);
    EXPECT_EQ(getkey(0), 'k');

    machine_idle();
    EXPECT_EQ(machine_clock_ns(), tick_time(4)) << "the next tick keeps its deadline";
    EXPECT_EQ(bios_tick_count(), 4u);
}

// When a key entered the queue.
struct Entry {
    std::int64_t clock;
    unsigned long tick;
};

// A burst that arrives exactly on a tick is taken by that tick alone.
TEST_F(BetweenTicksTest, ABurstEntersOneKeyAtOnceAndTheRestOnePerTick) {
    for (const std::int64_t offset : {20 * ms, std::int64_t{0}}) {
        clear_keyboard();
        const int tick = static_cast<int>(bios_tick_count()) + 3;
        const std::int64_t arrival = tick_time(tick) + offset;
        headless_input_at(arrival, [] { type("abcdefghij"); });
        std::vector<Entry> entries;
        while (keybufferindex < 10) {
            const int before = keybufferindex;
            machine_idle();
            if (keybufferindex == before + 1) {
                entries.push_back({machine_clock_ns(), bios_tick_count()});
            }
        }
        ASSERT_EQ(entries.size(), 10u) << "one key per call of the hook, offset " << offset;
        EXPECT_EQ(entries[0].clock, arrival);
        for (std::size_t n = 0; n < entries.size(); ++n) {
            EXPECT_EQ(entries[n].tick, static_cast<unsigned long>(tick) + n)
                << "key " << n << ", offset " << offset;
        }
        std::string received;
        while (keybufferindex > 0) {
            received += static_cast<char>(getkey(0));
        }
        EXPECT_EQ(received, "abcdefghij");
    }
}

TEST_F(BetweenTicksTest, AHotKeyActsWhenItArrivesAndEmptiesTheQueue) {
    keybuffer[1] = 'x';
    keybufferindex = 1;
    const std::int64_t arrival = tick_time(2) + 30 * ms;
    headless_input_at(arrival, [] { keyboard_type('+'); });
    while (config.speed == 7) {
        machine_idle();
    }
    EXPECT_EQ(machine_clock_ns(), arrival);
    EXPECT_EQ(config.speed, 8);
    EXPECT_EQ(keybufferindex, 0);
    EXPECT_EQ(bios_tick_count(), 2u);
}

// The click is read again after the driver's 100 ms window, ticks running
// inside it as always; the window starts at the press, not at a tick.
TEST_F(BetweenTicksTest, AClickIsTakenWhenItArrivesAndItsWindowKeepsItsLength) {
    const std::int64_t arrival = tick_time(2) + 30 * ms;
    headless_input_at(arrival, [] { click(25, 1, mouse_left); });
    while (config.speed == 7) {
        machine_idle();
    }
    EXPECT_EQ(config.speed, 8);
    EXPECT_EQ(machine_clock_ns(), arrival + 100 * ms);
    EXPECT_TRUE(ticks_level_with_the_clock());
}

TEST_F(BetweenTicksTest, PausesKeepTheirLengthsWhileKeysArrive) {
    for (signed char speed = 1; speed <= 10; ++speed) {
        config.speed = speed;
        clear_keyboard();
        const std::int64_t start = machine_clock_ns();
        const std::int64_t length = (10 - speed) * 500 * ms;
        for (std::int64_t at = start + 7 * ms; at < start + length; at += 97 * ms) {
            headless_input_at(at, [] { keyboard_type('q'); });
        }
        wait(500);
        EXPECT_EQ(machine_clock_ns() - start, length) << "speed " << int(speed);
        EXPECT_TRUE(ticks_level_with_the_clock()) << "speed " << int(speed);
        if (length > 0) {
            EXPECT_GT(keybufferindex + keyboard_pending(), 0) << "the keys wait for the reader";
        }
        EXPECT_EQ(config.speed, speed);
    }
}

} // namespace
