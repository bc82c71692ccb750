#include "history/historyfiles.h"

#include "history/historyfilekind.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int recentgamecount = 20;

// $HOME when it is absolute, else the user's home in the password file, else empty.
std::string homefolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// " (n%)", the share rounded, or empty when whole is 0.
std::string percent(int part, int whole) {
    if (whole == 0) {
        return "";
    }
    return " (" + std::to_string((part * 100 + whole / 2) / whole) + "%)";
}

// The text with spaces after it up to width, and never without the space
// that ends the field.
std::string padded(std::string text, std::size_t width) {
    text.append(text.size() < width ? width - text.size() : 1, ' ');
    return text;
}

// Whether a history has been kept at path: a missing or empty file holds
// no games, anything else is for the store to open or refuse.
bool historyheld(const std::string& path) {
    FILEKIND kind = inspecthistoryfile(path).kind;
    return !historypathproblem(path).empty() ||
           (kind != FILEKIND::missing && kind != FILEKIND::empty);
}

} // namespace

std::string historydefaultpath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (data != nullptr && data[0] == '/') {
        folder = data;
    } else {
        std::string home = homefolder();
        if (home.empty()) {
            return "";
        }
        folder = home + "/.local/share";
    }
    return folder + "/euchre/history.sqlite3";
}

bool historymakefolders(const std::string& path, std::string* problem) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            *problem = folder + ": cannot make the folder: " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

namespace {

// Points per hand to two decimals, 0.00 with no hands.
std::string perhand(int points, int hands) {
    char average[16];
    std::snprintf(average, sizeof average, "%.2f",
                  hands == 0 ? 0.0 : static_cast<double>(points) / hands);
    return average;
}

// The line of figures for the classic or the expert players.
std::string levelline(const char* title, const HISTORYSTATS::LEVEL& level) {
    return std::string(title) + " " + std::to_string(level.games) + " games, won " +
           std::to_string(level.won) + percent(level.won, level.games) + ", points per hand " +
           perhand(level.points, level.hands);
}

// The average cost of a decision, to two decimals.
std::string costper(const ACCURACY& accuracy) {
    char average[16];
    std::snprintf(average, sizeof average, "%.2f",
                  accuracy.decisions == 0 ? 0.0 : accuracy.cost / accuracy.decisions);
    return average;
}

// "N weighed, M near the best (P%), cost C a decision".
std::string accuracytext(const ACCURACY& accuracy) {
    return std::to_string(accuracy.decisions) + " weighed, " + std::to_string(accuracy.accurate) +
           " near the best" + percent(accuracy.accurate, accuracy.decisions) + ", cost " +
           costper(accuracy) + " a decision";
}

// The share near the best and the cost a decision, as --games lists them;
// for a game with decisions weighed.
std::string accuracycolumn(const ACCURACY& accuracy) {
    int share = (accuracy.accurate * 100 + accuracy.decisions / 2) / accuracy.decisions;
    return "accuracy " + std::to_string(share) + "% " + costper(accuracy);
}

} // namespace

// The games in which an answer was taken back are counted among the rest
// and, when there are any, once more on a line of their own; so are the
// hands played with no trump, after the lone hands.
std::vector<std::string> statisticslines(const std::string& name, const HISTORYSTATS& stats) {
    std::vector<std::string> lines = {
        "Statistics for " + name,
        "Games played:   " + std::to_string(stats.games) + ", won " + std::to_string(stats.won) +
            percent(stats.won, stats.games),
        "Hands played:   " + std::to_string(stats.hands) + ", points per hand " +
            perhand(stats.points, stats.hands),
        "Your team made trump in " + std::to_string(stats.teammade) + " of " +
            std::to_string(stats.hands) + " hands" + percent(stats.teammade, stats.hands) +
            ", euchred " + std::to_string(stats.teameuchred) +
            percent(stats.teameuchred, stats.teammade),
        "The others made trump in " + std::to_string(stats.othersmade) + " of " +
            std::to_string(stats.hands) + " hands" + percent(stats.othersmade, stats.hands) +
            ", euchred " + std::to_string(stats.otherseuchred) +
            percent(stats.otherseuchred, stats.othersmade),
        "Your lone hands: " + std::to_string(stats.lonetried) + " tried, " +
            std::to_string(stats.lonemarched) + " marched",
        levelline("Classic players:", stats.levels[0]),
        levelline("Expert players: ", stats.levels[1]),
    };
    if (stats.notrumphands > 0) {
        lines.insert(lines.begin() + 6, "No trump named in " + std::to_string(stats.notrumphands) +
                                            " of " + std::to_string(stats.hands) + " hands" +
                                            percent(stats.notrumphands, stats.hands) +
                                            ", by your team " + std::to_string(stats.teamnotrump));
    }
    if (stats.accuracy.decisions > 0) {
        lines.push_back("Your decisions: " + accuracytext(stats.accuracy));
        lines.push_back("In the last game: " + accuracytext(stats.lastgame));
    }
    if (stats.undogames > 0) {
        lines.push_back("Of these, with undo: " + std::to_string(stats.undogames) + " games, won " +
                        std::to_string(stats.undowon) + percent(stats.undowon, stats.undogames));
    }
    return lines;
}

// The player's team first, then the points the game was played to; the
// switches give its house rules.
std::string gameline(const HISTORYGAME& game) {
    std::string score = std::to_string(game.score[1]) + "-" + std::to_string(game.score[0]);
    if (game.ended.empty()) {
        score += " unfinished";
    } else {
        score += game.winner == 1 ? " won" : " lost";
    }
    if (game.undos > 0) {
        score += " undo";
    }
    std::string line = padded(std::to_string(game.id), 6) + padded(game.started.substr(0, 16), 18) +
                       padded(game.names[3], 12) + padded(score, 16) +
                       padded("to " + std::to_string(game.maxpoints), 7) +
                       padded("seed " + std::to_string(game.seed), 17);
    if (game.accuracy.decisions > 0) {
        line += padded(accuracycolumn(game.accuracy), 20);
    }
    line += game.switches;
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

int printstatistics(const std::string& path, const std::string& name) {
    HISTORYSTATS stats;
    std::string player = name;
    if (historyheld(path)) {
        HistoryStore store;
        if (!store.open(path, HistoryStore::ACCESS::read) ||
            (player.empty() && !store.lastplayer(&player)) || !store.statistics(player, &stats)) {
            std::fprintf(stderr, "euchre: %s\n", store.error().c_str());
            return 1;
        }
    }
    if (player.empty()) {
        std::puts("No games recorded yet.");
        return 0;
    }
    if (stats.games == 0 && stats.hands == 0) {
        std::printf("No games recorded for %s.\n", player.c_str());
        return 0;
    }
    for (const std::string& line : statisticslines(player, stats)) {
        std::puts(line.c_str());
    }
    return 0;
}

int printgames(const std::string& path) {
    std::vector<HISTORYGAME> games;
    if (historyheld(path)) {
        HistoryStore store;
        if (!store.open(path, HistoryStore::ACCESS::read) ||
            !store.recentgames(recentgamecount, &games)) {
            std::fprintf(stderr, "euchre: %s\n", store.error().c_str());
            return 1;
        }
    }
    if (games.empty()) {
        std::puts("No games recorded yet.");
        return 0;
    }
    for (const HISTORYGAME& game : games) {
        std::puts(gameline(game).c_str());
    }
    return 0;
}
