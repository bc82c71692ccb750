// bytes_per_game: everything written to a pseudo-terminal during one whole
// scripted game at speed 10 (seed 7, the monkey player on keys only), from
// the terminal's start to its restoration. The program runs in a child with
// the real terminal output but the virtual clock, so the game is played out
// at once and every run presents the same frames.
// full_redraw_bytes_per_game: the same game again, with the whole screen
// redrawn (as after a resize) at every frame that changed something.
// changed_cells_per_game: the cells that differ from one frame to the next,
// summed over the game, and changed_cell_share, that sum over all the cells
// of all the frames: what any output that sends only changes must still
// send, whatever its encoding. bytes_per_changed_cell: bytes_per_game over
// changed_cells_per_game, what the output spends on each changed cell.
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
    unsigned long changed_cells = 0;
    ConsoleCell shown[screen_rows][screen_columns]{};
};

ScriptedTerminal scripted;

std::int64_t virtual_now() {
    return scripted.clock_ns;
}

// The player's keys are waiting when the wait begins, so they enter on
// ticks, and every run presents the same frames.
bool virtual_wait_until(std::int64_t deadline_ns) {
    scripted.player->onwait();
    if (deadline_ns > scripted.clock_ns) {
        scripted.clock_ns = deadline_ns;
    }
    return false;
}

void no_input() {}

// The first frame counts every cell, as the terminal showed nothing before.
void count_changed_cells() {
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const ConsoleCell cell = console_cell(column, row);
            ConsoleCell& shown = scripted.shown[row - 1][column - 1];
            if (scripted.frames == 0 || cell.character != shown.character ||
                cell.attribute != shown.attribute) {
                ++scripted.changed_cells;
            }
            shown = cell;
        }
    }
}

void present_frame() {
    if (console_generation() != scripted.generation) {
        scripted.generation = console_generation();
        count_changed_cells();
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
    dprintf(results_fd, "%d %lu %lu\n", finished ? 1 : 0, scripted.frames, scripted.changed_cells);
    return 0;
}

struct GameOutput {
    std::size_t bytes;
    unsigned long frames;
    unsigned long changed_cells;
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
    unsigned long changed_cells = 0;
    if (std::sscanf(child.results().c_str(), "%d %lu %lu", &finished, &frames, &changed_cells) !=
            3 ||
        finished != 1) {
        throw std::runtime_error("the scripted game did not finish");
    }
    return {child.bytes_received(), frames, changed_cells};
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
    print_figure("changed_cells_per_game", static_cast<double>(drawn.changed_cells), "cells", 0);
    const double all_cells = static_cast<double>(drawn.frames) * screen_columns * screen_rows;
    print_figure("bytes_per_changed_cell",
                 static_cast<double>(drawn.bytes) / static_cast<double>(drawn.changed_cells),
                 "bytes", 2);
    print_figure("changed_cell_share", static_cast<double>(drawn.changed_cells) / all_cells,
                 "fraction", 3);
}
