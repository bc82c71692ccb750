#include "rules/euoptions.h"

#include <getopt.h>

#include <cctype>
#include <cstring>

#include "rules/euswitch.h"

namespace {

// The letters are the short options; the rest only have long names.
enum OPTIONID {
    helpoption = 'h',
    versionoption = 'V',
    seedoption = 256,
    pointsoption,
    historyoption,
    nohistoryoption,
    statsoption,
    gamesoption,
    replayoption,
    reviewoption,
    resumeoption,
    optionsoption,
    nooptionsoption,
};

struct LINUXOPTION {
    const char* name;
    int value; // no_argument, required_argument or optional_argument
    int id;
    bool setting;      // may stand in the options file
    const char* needs; // what a missing or bad value is told
};

const LINUXOPTION linuxoptions[] = {
    {"help", no_argument, helpoption, false, nullptr},
    {"version", no_argument, versionoption, false, nullptr},
    {"seed", required_argument, seedoption, true,
     "--seed needs a whole number from 0 to 4294967295"},
    {"points", required_argument, pointsoption, true, "--points needs a whole number from 1 to 99"},
    {"history", required_argument, historyoption, true, "--history needs a file name"},
    {"no-history", no_argument, nohistoryoption, true, nullptr},
    {"stats", optional_argument, statsoption, false, nullptr},
    {"games", no_argument, gamesoption, false, nullptr},
    {"replay", required_argument, replayoption, false,
     "--replay needs the number of a game, as --games lists them"},
    {"review", required_argument, reviewoption, false,
     "--review needs the number of a game, as --games lists them"},
    {"resume", optional_argument, resumeoption, false,
     "--resume needs the number of a game, as --games lists them, or nothing"},
    {"options", required_argument, optionsoption, false, "--options needs a file name"},
    {"no-options", no_argument, nooptionsoption, false, nullptr},
};

// What getopt_long returns for a word that is no option: the slash switches
// stay in their places among the options.
constexpr int wordcode = 1;

// getopt_long's form of the table.
std::vector<option> getopttable() {
    std::vector<option> table;
    for (const LINUXOPTION& o : linuxoptions) {
        table.push_back({o.name, o.value, nullptr, o.id});
    }
    table.push_back({nullptr, 0, nullptr, 0});
    return table;
}

// '-': every word in its place; ':': a missing value is told apart.
std::string getoptletters() {
    std::string letters = "-:";
    for (const LINUXOPTION& o : linuxoptions) {
        if (o.id < seedoption) {
            letters += static_cast<char>(o.id);
        }
    }
    return letters;
}

// nullptr for a letter that is no option.
const LINUXOPTION* optionwithid(int id) {
    for (const LINUXOPTION& o : linuxoptions) {
        if (o.id == id) {
            return &o;
        }
    }
    return nullptr;
}

// Digits only, no sign, no blanks, nothing past 32 bits.
bool readseed(const char* digits, unsigned* seed) {
    unsigned long long value = 0;
    if (*digits == '\0') {
        return false;
    }
    for (; *digits != '\0'; ++digits) {
        if (!std::isdigit(static_cast<unsigned char>(*digits))) {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(*digits - '0');
        if (value > 0xFFFFFFFFull) {
            return false;
        }
    }
    *seed = static_cast<unsigned>(value);
    return true;
}

// 1 to 99 in digits only; a score of the target plus 3 still fits a byte.
bool readpoints(const char* digits, signed char* points) {
    unsigned value = 0;
    if (std::strlen(digits) > 2 || !readseed(digits, &value) || value < 1) {
        return false;
    }
    *points = static_cast<signed char>(value);
    return true;
}

// A game's id: a whole number from 1 that fits in 32 bits.
bool readgameid(const char* digits, long long* id) {
    unsigned value = 0;
    if (!readseed(digits, &value) || value == 0) {
        return false;
    }
    *id = value;
    return true;
}

// False when the value will not do. A later --history or --no-history
// undoes an earlier one, so that the command line wins over the file.
bool takevalue(int id, const char* value, LINUXOPTIONS* options) {
    switch (id) {
    case seedoption:
        options->seeded = true;
        return readseed(value, &options->seed);
    case pointsoption:
        return readpoints(value, &options->points);
    case historyoption:
        options->historyfile = value;
        options->nohistory = false;
        return *value != '\0';
    case nohistoryoption:
        options->historyfile = nullptr;
        options->nohistory = true;
        return true;
    case gamesoption:
        options->command = HISTORYCOMMAND::games;
        return true;
    case replayoption:
        options->command = HISTORYCOMMAND::replay;
        return readgameid(value, &options->replayid);
    case reviewoption:
        options->command = HISTORYCOMMAND::review;
        return readgameid(value, &options->reviewid);
    case optionsoption:
        options->optionsfile = value;
        options->nooptions = false;
        return *value != '\0';
    case nooptionsoption:
        options->optionsfile = nullptr;
        options->nooptions = true;
        return true;
    default:
        return true;
    }
}

// --stats NAME as well as --stats=NAME: the next word is the name unless it
// is an option or a switch.
void takestatsname(int count, char** words, LINUXOPTIONS* options) {
    options->command = HISTORYCOMMAND::stats;
    options->statsname = optarg != nullptr && *optarg != '\0' ? optarg : nullptr;
    const char* next = optind < count ? words[optind] : "";
    if (optarg == nullptr && *next != '\0' && *next != '-' && *next != '/') {
        options->statsname = words[optind++];
    }
}

// --hand N (or --hand=N) right after --review ID, a part of it rather than
// an option of its own, so that the options' short forms stay as they were.
bool takereviewhand(int count, char** words, LINUXOPTIONS* options, OPTIONFAULT* fault) {
    const char* next = optind < count ? words[optind] : "";
    const char* value = nullptr;
    if (std::strcmp(next, "--hand") == 0) {
        value = optind + 1 < count ? words[optind + 1] : "";
        optind += optind + 1 < count ? 2 : 1;
    } else if (std::strncmp(next, "--hand=", 7) == 0) {
        value = next + 7;
        optind += 1;
    }
    if (value != nullptr && !readgameid(value, &options->reviewhand)) {
        *fault = {"--hand needs the number of a hand of the game, from 1", false};
        return false;
    }
    return true;
}

// --resume ID as well as --resume=ID: the next word is the game's number
// when it is made of digits.
bool takeresumeid(int count, char** words, LINUXOPTIONS* options) {
    options->command = HISTORYCOMMAND::resume;
    options->resumeid = 0;
    if (optarg != nullptr) {
        return readgameid(optarg, &options->resumeid);
    }
    const char* next = optind < count ? words[optind] : "";
    if (std::isdigit(static_cast<unsigned char>(*next))) {
        optind++;
        return readgameid(next, &options->resumeid);
    }
    return true;
}

// GNU's words for a long option that is not in the table, or whose
// abbreviation fits more than one.
std::string unknownoption(const char* word) {
    std::size_t length = std::strcspn(word + 2, "=");
    std::string fits;
    int fitting = 0;
    for (const LINUXOPTION& o : linuxoptions) {
        if (std::strncmp(o.name, word + 2, length) == 0) {
            fits += std::string(" '--") + o.name + "'";
            fitting++;
        }
    }
    if (fitting > 1) {
        return std::string("option '") + word + "' is ambiguous; possibilities:" + fits;
    }
    return std::string("unrecognized option '") + word + "'";
}

// The fault getopt_long found, in GNU's words: optopt holds the option that
// was given a value it takes none, the letter that is no option, or 0 for
// the long option in the word before optind that is none.
OPTIONFAULT getoptfault(char** words) {
    if (optopt == 0) {
        return {unknownoption(words[optind - 1]), true};
    }
    const LINUXOPTION* o = optionwithid(optopt);
    if (o == nullptr) {
        return {std::string("invalid option -- '") + static_cast<char>(optopt) + "'", true};
    }
    return {std::string("option '--") + o->name + "' doesn't allow an argument", true};
}

// A word that is no option: a switch, taken later; on the command line
// anything else is ignored, as it always was, and in the file it is a fault.
bool readword(const char* word, WORDSOURCE source, LINUXOPTIONS* options, OPTIONFAULT* fault) {
    if (isswitch(word)) {
        return true;
    }
    if (source == WORDSOURCE::commandline) {
        if (word[0] == '/') {
            options->unknownswitches.push_back(word);
        }
        return true;
    }
    if (word[0] == '/') {
        *fault = {std::string("unknown switch ") + word + switchsuggestion(word), false};
    } else {
        *fault = {std::string("'") + word + "' is neither a switch nor an option", false};
    }
    return false;
}

WORDSREAD readoption(int code, int count, char** words, WORDSOURCE source, LINUXOPTIONS* options,
                     OPTIONFAULT* fault) {
    if (code == wordcode) {
        return readword(optarg, source, options, fault) ? WORDSREAD::ok : WORDSREAD::fault;
    }
    if (code == '?') {
        *fault = getoptfault(words);
        return WORDSREAD::fault;
    }
    const LINUXOPTION& o = *optionwithid(code == ':' ? optopt : code);
    if (code == ':') {
        *fault = {o.needs, false};
        return WORDSREAD::fault;
    }
    if (source == WORDSOURCE::optionsfile && !o.setting) {
        *fault = {std::string("--") + o.name + " belongs on the command line only", false};
        return WORDSREAD::fault;
    }
    if (o.id == helpoption || o.id == versionoption) {
        return o.id == helpoption ? WORDSREAD::help : WORDSREAD::version;
    }
    if (o.id == statsoption) {
        takestatsname(count, words, options);
        return WORDSREAD::ok;
    }
    if (o.id == resumeoption) {
        if (takeresumeid(count, words, options)) {
            return WORDSREAD::ok;
        }
        *fault = {o.needs, false};
        return WORDSREAD::fault;
    }
    if (!takevalue(o.id, optarg, options)) {
        *fault = {o.needs, false};
        return WORDSREAD::fault;
    }
    if (o.id == reviewoption && !takereviewhand(count, words, options, fault)) {
        return WORDSREAD::fault;
    }
    return WORDSREAD::ok;
}

} // namespace

WORDSREAD readoptionwords(int count, char** words, WORDSOURCE source, LINUXOPTIONS* options,
                          OPTIONFAULT* fault) {
    const std::vector<option> table = getopttable();
    const std::string letters = getoptletters();
    // 0 starts getopt_long afresh on these words; its own messages would
    // name the program by its path, so they are left to the reader.
    optind = 0;
    opterr = 0;
    int code = 0;
    while ((code = getopt_long(count, words, letters.c_str(), table.data(), nullptr)) != -1) {
        WORDSREAD read = readoption(code, count, words, source, options, fault);
        if (read != WORDSREAD::ok) {
            return read;
        }
    }
    // The words after "--".
    for (int n = optind; n < count; ++n) {
        if (!readword(words[n], source, options, fault)) {
            return WORDSREAD::fault;
        }
    }
    return WORDSREAD::ok;
}
