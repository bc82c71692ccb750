#include "rules/eucommandline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "rules/euswitch.h"
#include "rules/euusage.h"
#include "screen/eutitle.h"

namespace {

// 2 is the status of a usage error, as for every GNU program.
constexpr int usageerror = 2;

// Text nobody received is a failure: a full disk, a closed output.
int finishoutput() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "euchre: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

int reportcommandline(const OPTIONFAULT& fault) {
    std::fprintf(stderr, "euchre: %s\n", fault.message.c_str());
    if (fault.gnufault) {
        std::fputs("Try 'euchre --help' for more information.\n", stderr);
    }
    return usageerror;
}

// The words of one line of the file in argv form, behind the program's name.
std::vector<char*> lineargv(char* program, OPTIONSLINE& line) {
    std::vector<char*> argv = {program};
    for (std::string& word : line.words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// Each line of the file read onto options on its own, so that a fault is
// told with its line and a value never runs on into the next line.
int readfilelines(const std::string& path, char* program, STARTWORDS* words,
                  LINUXOPTIONS* options) {
    for (OPTIONSLINE& line : words->file) {
        std::vector<char*> argv = lineargv(program, line);
        OPTIONFAULT fault;
        if (readoptionwords(static_cast<int>(argv.size()) - 1, argv.data(), WORDSOURCE::optionsfile,
                            options, &fault) != WORDSREAD::ok) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line.number, fault.message.c_str());
            return usageerror;
        }
    }
    return runthegame;
}

// The file the command line names, or the usual one, which may be missing.
int readchosenfile(const LINUXOPTIONS& commandline, char* program, STARTWORDS* words,
                   LINUXOPTIONS* options) {
    if (commandline.nooptions) {
        return runthegame;
    }
    bool named = commandline.optionsfile != nullptr;
    std::string path = named ? commandline.optionsfile : optionsdefaultpath();
    if (path.empty()) {
        return runthegame;
    }
    std::string fault;
    switch (readoptionsfile(path, &words->file, &fault)) {
    case OPTIONSFILE::missing:
        if (named) {
            std::fprintf(stderr, "euchre: %s: no such options file (an ordinary file)\n",
                         path.c_str());
            return usageerror;
        }
        return runthegame;
    case OPTIONSFILE::fault:
        std::fprintf(stderr, "euchre: %s\n", fault.c_str());
        return usageerror;
    case OPTIONSFILE::read:
        break;
    }
    return readfilelines(path, program, words, options);
}

// The program's name, the file's words, the command line's words.
void gatherwords(int argc, char** argv, STARTWORDS* words) {
    words->argv = {argv[0]};
    for (OPTIONSLINE& line : words->file) {
        for (std::string& word : line.words) {
            words->argv.push_back(word.data());
        }
    }
    for (int n = 1; n < argc; ++n) {
        words->argv.push_back(argv[n]);
    }
    words->argv.push_back(nullptr);
}

} // namespace

int readlinuxoptions(int argc, char** argv, LINUXOPTIONS* options, STARTWORDS* words) {
    forgetunknownswitches();
    *options = LINUXOPTIONS{};
    *words = STARTWORDS{};
    // First on its own: the command line chooses the file, and --help works
    // whatever the file holds.
    LINUXOPTIONS commandline{};
    OPTIONFAULT fault;
    switch (readoptionwords(argc, argv, WORDSOURCE::commandline, &commandline, &fault)) {
    case WORDSREAD::help:
        std::fputs(usagetext, stdout);
        return finishoutput();
    case WORDSREAD::version:
        std::printf("euchre %s\n", programversion);
        return finishoutput();
    case WORDSREAD::fault:
        return reportcommandline(fault);
    case WORDSREAD::ok:
        break;
    }
    int status = readchosenfile(commandline, argv[0], words, options);
    if (status != runthegame) {
        return status;
    }
    // Then over the file's settings; it read cleanly above.
    readoptionwords(argc, argv, WORDSOURCE::commandline, options, &fault);
    for (const char* word : options->unknownswitches) {
        noteunknownswitch(word);
    }
    gatherwords(argc, argv, words);
    return runthegame;
}
