/*
 * Finds the options file and turns its text into numbered lists of words. readoptionsfile takes in
 * the whole file at once, cuts it at newlines and has wordsof split each piece. The words are not
 * checked against the known options here, and nothing is kept between calls.
 */
#include "rules/euoptionsfile.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/home.h"

namespace {

// Far more than a file of settings needs; a larger one is not one of ours.
constexpr int largestfile = 64 * 1024;

// NUL separates too, so no word holds one and each stays whole as a C string. Taking \r as a
// separator drops the one left by CRLF line ends.
bool separateswords(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\0';
}

// The words of one line, up to a word that begins with #.
std::vector<std::string> wordsof(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && separateswords(line[at])) {
            at++;
        }
        std::size_t end = at;
        while (end < line.size() && !separateswords(line[end])) {
            end++;
        }
        // A # counts only where a word begins: "/stick#x" is one word, while "/stick #x" gives
        // /stick alone.
        if (end == at || line[at] == '#') {
            break;
        }
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

} // namespace

std::string optionsdefaultpath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // An empty variable fails this test as well and falls back to the home folder.
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else {
        std::string home = home_folder();
        if (home.empty()) {
            return "";
        }
        folder = home + "/.config";
    }
    return folder + "/euchre/options";
}

OPTIONSFILE readoptionsfile(const std::string& path, std::vector<OPTIONSLINE>* lines,
                            std::string* fault) {
    // The one byte over the limit tells a file of exactly 65536 bytes, which passes, from a longer
    // one, which fills all 65537.
    std::string text(largestfile + 1, '\0');
    int size = file_read(path.c_str(), text.data(), largestfile + 1);
    if (size == file_missing) {
        return OPTIONSFILE::missing;
    }
    if (size == file_unreadable) {
        *fault = path + ": cannot be read";
        return OPTIONSFILE::fault;
    }
    if (size > largestfile) {
        *fault = path + ": longer than " + std::to_string(largestfile) +
                 " bytes, too long for an options file";
        return OPTIONSFILE::fault;
    }
    text.resize(static_cast<std::size_t>(size));
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        number++;
        std::vector<std::string> words = wordsof(text.substr(start, end - start));
        if (!words.empty()) {
            lines->push_back({number, std::move(words)});
        }
        start = end + 1;
    }
    return OPTIONSFILE::read;
}
