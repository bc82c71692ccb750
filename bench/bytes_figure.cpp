// bytes_per_game: everything written to a pseudo-terminal during one whole
// scripted game at speed 10 (seed 7, the monkey player on keys only), from
// the terminal's start to its restoration. The program runs in a child with
// the real terminal output but the virtual clock, so the game is played out
// at once and every run presents the same frames.
// full_redraw_bytes_per_game: the same game again, with the whole screen
// redrawn (as after a resize) at every frame that changed something.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "figure.h"
#include "figures.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/signals.h"
#include "platform/speaker.h"
#include "platform/terminal.h"
#include "platform/terminal_backend.h"
#include "program_run.h"
#include "pty_child.h"
#include "support/game_player.h"
#include "work_folder.h"

namespace {

constexpr unsigned game_seed = 7;

struct ScriptedTerminal {
    GamePlayer* player = nullptr;
    bool full_redraw = false;
    std::int64_t clock_ns = 0;
    unsigned long generation = 0;
    unsigned long frames = 0;
};

ScriptedTerminal scripted;

std::int64_t virtual_now() {
    return scripted.clock_ns;
}

void virtual_wait_until(std::int64_t deadline_ns) {
    scripted.player->onwait();
    if (deadline_ns > scripted.clock_ns) {
        scripted.clock_ns = deadline_ns;
    }
}

void no_input() {}

void present_frame() {
    if (console_generation() != scripted.generation) {
        scripted.generation = console_generation();
        ++scripted.frames;
        if (scripted.full_redraw) {
            resize_signalled = 1;
        }
    }
    terminal_present();
}

int play_in_terminal(bool full_redraw, int results_fd) {
    power_on();
    if (!terminal_start()) {
        return 1;
    }
    speaker_start_recorder();
    GamePlayer player(game_seed, 1, false);
    scripted = ScriptedTerminal{&player, full_redraw};
    machine_start({virtual_now, virtual_wait_until, no_input, present_frame});
    const bool finished = run_program({"euchre", "--seed", std::to_string(game_seed)});
    dprintf(results_fd, "%d %lu\n", finished ? 1 : 0, scripted.frames);
    return 0;
}

struct GameOutput {
    std::size_t bytes;
    unsigned long frames;
};

GameOutput one_scripted_game(bool full_redraw) {
    WorkFolder folder(10, "TESTER");
    PtyChild child(folder.path(), [full_redraw](int results_fd) {
        return play_in_terminal(full_redraw, results_fd);
    });
    if (!child.wait_exit(std::chrono::minutes(1))) {
        throw std::runtime_error("the scripted game did not end");
    }
    int finished = 0;
    unsigned long frames = 0;
    if (std::sscanf(child.results().c_str(), "%d %lu", &finished, &frames) != 2 || finished != 1) {
        throw std::runtime_error("the scripted game did not finish");
    }
    return {child.bytes_received(), frames};
}

} // namespace

void measure_bytes_per_game() {
    const GameOutput drawn = one_scripted_game(false);
    const GameOutput redrawn = one_scripted_game(true);
    if (drawn.frames != redrawn.frames) {
        throw std::runtime_error("the two scripted games showed different frames");
    }
    print_figure("bytes_per_game", static_cast<double>(drawn.bytes), "bytes", 0);
    print_figure("full_redraw_bytes_per_game", static_cast<double>(redrawn.bytes), "bytes", 0);
    print_figure("frames_per_game", static_cast<double>(drawn.frames), "frames", 0);
}
