// The life of the program: start-up in its fixed order, one game after
// another, and the single way out.
#include "rules/eumain.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>

#include "cards/euchre.h"
#include "cards/eutable.h"
#include "devices/euabout.h"
#include "devices/eukeybd.h"
#include "devices/eumouse.h"
#include "devices/eumouse_hot.h"
#include "devices/euscreen.h"
#include "devices/euspeed.h"
#include "events/listeners.h"
#include "explain/euexplain.h"
#include "help/euhelp.h"
#include "history/history.h"
#include "history/historyfiles.h"
#include "history/historyreplay.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/machine.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/speaker.h"
#include "review/reviewprint.h"
#include "review/reviewscreen.h"
#include "rules/eucommandline.h"
#include "rules/eugame.h"
#include "rules/euresume.h"
#include "rules/euswitch.h"
#include "screen/eudialog.h"
#include "screen/eumlib.h"
#include "screen/euplayer.h"
#include "table/asking.h"

signed char maxpoints = 10;
signed char sound_ok = 1;
signed char sortok = 1;
signed char skipok = 1;
signed char debug = 0;
signed char passbest = 1;
signed char stickdealer = 0;
signed char canadianloner = 0;
signed char lonedefence = 0;
signed char notrumpbid = 0;
signed char farmershand = 0;
signed char expertplay = 0;
signed char mouseok = 1;
signed char inbios = 0;

const signed char* indos = nullptr;
signed char jumper = 0;

namespace {

// The seed of an unseeded run: the low 16 bits of the calendar time.
unsigned calendarseed() {
    return static_cast<unsigned>(std::time(nullptr)) & 0xFFFFu;
}

// Without a terminal nothing may be drawn and no file written, so this is
// settled before the machine exists.
bool startplatform() {
    std::string reason;
    if (!platform_start(reason)) {
        std::fprintf(stderr, "euchre: %s\n", reason.c_str());
        return false;
    }
    return true;
}

void playgames() {
    do {
        playgame();
    } while (playagain() == 1);
}

// Settings read, keyboard hooked, table and top line drawn, pointer shown.
void startdevices() {
    readconfiguration();
    enablekeybuffering();
    initializescreen();
    displayhotkeys();
    displayspeedbar();
    ismouseinstalled();
    positionmouse(70, 15);
    mouseon();
}

// The classic run: about screen, switches, names, then games until the last.
void runprogram(int argc, char** argv, unsigned seed) {
    random_seed(seed);
    startdevices();
    displayaboutscreen();
    applyswitches(argc, argv);
    getplayernames();
    playgames();
}

// A game cut off, on from its question, and then games as ever.
void runresumed(RESUMING& resuming) {
    startdevices();
    takeresumedgame(resuming);
    playgames();
}

// Switches given with --replay (say /nosound) apply as well as the recorded
// ones; one that changes the play shows as a divergence. The options file's
// switches are the player's rules for new games, so they stay out of it, or
// a /stick kept there would make every other game's replay diverge.
void runreplay(int argc, char** argv, const HISTORYGAME& game) {
    startdevices();
    applyswitches(argc, argv);
    showreplayend(replaygame(game));
}

// The history's path, or empty with --no-history.
std::string historyfile(const LINUXOPTIONS& options) {
    if (options.nohistory) {
        return "";
    }
    return options.historyfile != nullptr ? options.historyfile : historydefaultpath();
}

// Names are kept in capitals, as the name entry takes them.
std::string statsname(const LINUXOPTIONS& options) {
    std::string name;
    if (options.statsname != nullptr) {
        name = options.statsname;
    } else {
        readconfiguration();
        name = text(config.lastplayername);
    }
    for (char& letter : name) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return name;
}

// Loads the game to replay; 1 with a message when it cannot be had.
int loadforreplay(const std::string& path, long long id, HISTORYGAME* game) {
    std::string problem = "--replay needs the history, which --no-history turns off";
    if (!path.empty() && loadreplay(path, id, game, &problem)) {
        return runthegame;
    }
    std::fprintf(stderr, "euchre: %s\n", problem.c_str());
    return 1;
}

} // namespace

int euchremain(int argc, char** argv) {
    registerhotkeys();
    listentogame();
    LINUXOPTIONS options{};
    STARTWORDS words;
    int status = readlinuxoptions(argc, argv, &options, &words);
    if (status != runthegame) {
        return status;
    }
    std::string history = historyfile(options);
    HISTORYGAME replay;
    RESUMING resuming;
    switch (options.command) {
    case HISTORYCOMMAND::stats:
        return printstatistics(history, statsname(options));
    case HISTORYCOMMAND::games:
        return printgames(history);
    case HISTORYCOMMAND::review:
        return printreview(history, options.reviewid, static_cast<int>(options.reviewhand));
    case HISTORYCOMMAND::replay:
        status = loadforreplay(history, options.replayid, &replay);
        if (status != runthegame) {
            return status;
        }
        break;
    case HISTORYCOMMAND::resume:
        status = loadforresume(argc, argv, history, options.resumeid, &resuming);
        if (status != runthegame) {
            return status;
        }
        break;
    case HISTORYCOMMAND::none:
        break;
    }
    if (!startplatform()) {
        return 1;
    }
    unsigned seed = options.seeded ? options.seed : calendarseed();
    if (options.points != 0) {
        maxpoints = options.points;
    }
    if (options.command == HISTORYCOMMAND::resume) {
        historystart(history, seed, resuming.argc(), resuming.argv.data());
    }
    if (options.command == HISTORYCOMMAND::none) {
        historystart(history, seed, words.argc(), words.argv.data());
        if (history.empty() && !options.nohistory) {
            historyhasnoplace();
        }
    }
    getindosflag();
    // The quit key unwinds to here from any depth, nested ticks included.
    jumper = 1;
    try {
        if (options.command == HISTORYCOMMAND::replay) {
            runreplay(argc, argv, replay);
        } else if (options.command == HISTORYCOMMAND::resume) {
            runresumed(resuming);
        } else {
            runprogram(words.argc(), words.argv.data(), seed);
        }
    } catch (const JUMPVALUE&) {
    } catch (const RESUMEFAILED& failed) {
        historysetproblem(failed.message);
    }
    abortprogram("");
}

void registerhotkeys() {
    sethotkey(f10key, displayaboutscreen);
    sethotkey(f1key, displayhelpscreen);
    sethotkey(f2key, displaylasttrick);
    sethotkey(f3key, displaystatistics);
    sethotkey(f4key, displayreview);
    sethotkey(altspacekey, boss);
    sethotkey(ctrlspacekey, boss);
    sethotkey(pluskey, increasespeed);
    sethotkey(minuskey, decreasespeed);
    setmousehotfunction(mousehotfunction);
}

// Keeps the machine's DOS busy flag, which the key hook reads.
void getindosflag() {
    indos = dos_busy_flag();
}

// Puts the terminal back, prints the message, saves the settings and exits.
void abortprogram(const char* message) {
    mouseoff();
    disablekeybuffering();
    nosound();
    color_(lightgray, black, black);
    _setcursortype(_NORMALCURSOR);
    clrscr_();
    cputs_(message);
    platform_leave_terminal();
    writeconfiguration();
    historystop();
    machine_exit(0);
}

// Asks at the end of a game whether to play another; 1 for yes.
signed char playagain() {
    static char textbuffer[34];
    delay(500);
    std::snprintf(textbuffer, sizeof textbuffer, "%s, Your Game Is Over ",
                  text(player[human].name));
    const char* explained = gameoverexplained();
    setdialog(explained != nullptr ? explained : textbuffer, " Would You Like To Play Again? ");
    setbutton(" <Y>ES ", 'Y');
    setbutton(" <N>O ", 'N');
    ASKINGSCOPE asking(ASKING::playagain, human);
    opendialogbox(questiondialog);
    return dialog.currentbutton == 0 ? 1 : 0;
}
