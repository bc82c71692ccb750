/*
 * Prepares a recorded game to be taken up again, in two steps. loadforresume refuses a command
 * line that would alter the rules, loads the game and builds an argument list from its recorded
 * switches; takeresumedgame then puts these into the game's globals and hands the answers to the
 * history. The RESUMING object carries everything between the two, so the second step needs a
 * first that returned runthegame.
 */
#include "rules/euresume.h"

#include <cstdio>
#include <sstream>

#include "cards/euchre.h"
#include "history/history.h"
#include "history/historyreplay.h"
#include "rules/eucommandline.h"
#include "rules/euswitch.h"

namespace {

constexpr char keepssound[] = "/nosound";

// Folds case because isswitch does: /NoSound must count as /nosound here too, or ruleschange would
// refuse it.
bool isnosound(const char* word) {
    std::string lower = word;
    for (char& letter : lower) {
        letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    }
    return lower == keepssound;
}

// The first word of the command line that would change the game's rules:
// any switch but /nosound, --seed and --points. Empty when there is none.
std::string ruleschange(int argc, char** argv) {
    LINUXOPTIONS commandline{};
    OPTIONFAULT fault;
    readoptionwords(argc, argv, WORDSOURCE::commandline, &commandline, &fault);
    if (commandline.seeded) {
        return "--seed";
    }
    if (commandline.points != 0) {
        return "--points";
    }
    for (int n = 1; n < argc; ++n) {
        if (isswitch(argv[n]) && !isnosound(argv[n])) {
            return argv[n];
        }
    }
    return "";
}

// The game's own switches, and the command line's /nosound.
void gatherwords(int argc, char** argv, RESUMING* resuming) {
    // The first word fills the program name's place, since applyswitches starts at index 1.
    resuming->words = {"euchre"};
    std::istringstream recorded(resuming->game.switches);
    for (std::string word; recorded >> word;) {
        resuming->words.push_back(word);
    }
    for (int n = 1; n < argc; ++n) {
        if (isswitch(argv[n]) && isnosound(argv[n])) {
            resuming->words.emplace_back(argv[n]);
        }
    }
    // Pointers are taken only once words is complete, as growing it could move the strings. They
    // point into this object's own words, so words must not change afterwards. argv is only
    // appended to and must come in empty.
    for (std::string& word : resuming->words) {
        resuming->argv.push_back(word.data());
    }
    // argc() leaves this end mark out: "/stick" recorded and /nosound given make four entries and
    // an argc of 3.
    resuming->argv.push_back(nullptr);
}

} // namespace

int loadforresume(int argc, char** argv, const std::string& path, std::int64_t id,
                  RESUMING* resuming) {
    std::string refused = ruleschange(argc, argv);
    if (!refused.empty()) {
        std::fprintf(stderr,
                     "euchre: --resume plays the game by the rules it began with; %s cannot be"
                     " given with it (only /nosound and the speed may change)\n",
                     refused.c_str());
        return 2;
    }
    // Stands for an empty path, where the test below stops before loadresume could give a reason
    // of its own.
    std::string problem = "--resume needs the history, which --no-history turns off";
    if (path.empty() || !loadresume(path, id, &resuming->game, &resuming->answers, &problem)) {
        std::fprintf(stderr, "euchre: %s\n", problem.c_str());
        return 1;
    }
    gatherwords(argc, argv, resuming);
    return runthegame;
}

// applyswitches never sets a flag back, so a switch the game lacks leaves its flag as it stood
// before the call.
void takeresumedgame(RESUMING& resuming) {
    applyswitches(resuming.argc(), resuming.argv.data());
    maxpoints = static_cast<signed char>(resuming.game.maxpoints);
    takenames(resuming.game);
    historyresume(resuming.game, resuming.answers);
}
