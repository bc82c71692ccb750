// The switches only ever move a flag away from its default, so their order
// and repetition do not matter.
#include "rules/euswitch.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cards/euchre.h"
#include "explain/euexplain.h"
#include "platform/exit.h"
#include "review/reviewcoach.h"

namespace {

struct SWITCH {
    const char* name;
    signed char* flag;
    signed char value;
};

const SWITCH switches[] = {
    {"/nosound", &sound_ok, 0},    {"/nosort", &sortok, 0},
    {"/noskip", &skipok, 0},       {"/debug", &debug, 1},
    {"/nopass", &passbest, 0},     {"/stick", &stickdealer, 1},
    {"/explain", &explain, 1},     {"/expert", &expertplay, 1},
    {"/hidden", &hiddenreplay, 1}, {"/canadian", &canadianloner, 1},
    {"/defend", &lonedefence, 1},  {"/farmer", &farmershand, 1},
    {"/coach", &coach, 1},         {"/notrump", &notrumpbid, 1},
};

// A suggestion further than this from the word would be a guess.
constexpr std::size_t closeenough = 2;

std::vector<std::string> unknownswitches;

// ASCII letters only: the locale is set by then, and some locales fold
// letters otherwise (a Turkish capital I is not the small i).
char asciilower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameignoringcase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (asciilower(*a) != asciilower(*b)) {
            return false;
        }
    }
    return *a == *b;
}

// The letters to insert, delete, change or swap with the one beside it to
// turn a into b, in any letter case: a swap is the commonest slip in typing.
std::size_t typingdistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t change = asciilower(a[i - 1]) == asciilower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && asciilower(a[i - 1]) == asciilower(b[j - 2]) &&
                asciilower(a[i - 2]) == asciilower(b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

void reportunknownswitches() {
    for (const std::string& word : unknownswitches) {
        std::fprintf(stderr, "euchre: unknown switch %s was ignored%s\n", word.c_str(),
                     switchsuggestion(word.c_str()).c_str());
    }
}

} // namespace

bool isswitch(const char* argument) {
    for (const SWITCH& s : switches) {
        if (sameignoringcase(argument, s.name)) {
            return true;
        }
    }
    return false;
}

void applyswitches(int argc, char** argv) {
    for (int n = 1; n < argc; ++n) {
        for (const SWITCH& s : switches) {
            if (sameignoringcase(argv[n], s.name)) {
                *s.flag = s.value;
            }
        }
    }
}

std::string switchsuggestion(const char* word) {
    const SWITCH* nearest = nullptr;
    std::size_t nearestdistance = closeenough + 1;
    for (const SWITCH& s : switches) {
        std::size_t distance = typingdistance(word, s.name);
        if (distance < nearestdistance) {
            nearest = &s;
            nearestdistance = distance;
        }
    }
    return nearest != nullptr ? std::string("; did you mean ") + nearest->name + "?" : "";
}

void noteunknownswitch(const char* word) {
    unknownswitches.emplace_back(word);
    machine_after_restore(reportunknownswitches);
}

void forgetunknownswitches() {
    unknownswitches.clear();
}
