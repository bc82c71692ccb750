// startup_ms: from starting the process to the last byte of the first frame
// of the about screen. The frame is complete when the about screen's text
// has arrived and the output then stays quiet, the program waiting for a key.
#include <chrono>
#include <vector>

#include "figure.h"
#include "figures.h"
#include "game_session.h"
#include "stats.h"

namespace {

constexpr int runs = 20;
constexpr milliseconds settled(200);

double one_startup_ms(const std::string& binary) {
    GameSession session(binary, 7);
    session.expect(about_text);
    PtyChild& terminal = session.terminal();
    terminal.read_until_quiet(settled, milliseconds(5000));
    const std::chrono::duration<double, std::milli> elapsed =
        terminal.last_arrival() - terminal.started();
    session.quit();
    return elapsed.count();
}

} // namespace

void measure_startup(const std::string& binary) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        samples.push_back(one_startup_ms(binary));
    }
    print_figure("startup_ms", percentile(samples, 0.5), "ms", 2);
}
