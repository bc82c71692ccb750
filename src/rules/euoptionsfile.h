// The options file: switches and options kept for every start, in the words
// of the command line, one or more a line; a word that begins with # starts
// a comment to the end of its line.
#pragma once

#include <string>
#include <vector>

struct OPTIONSLINE {
    int number; // from 1, as an editor counts lines
    std::vector<std::string> words;
};

// $XDG_CONFIG_HOME/euchre/options, or ~/.config/euchre/options when the
// variable is unset or not an absolute path. Empty when no home is known.
std::string optionsdefaultpath();

enum class OPTIONSFILE { read, missing, fault };

// The lines of the file that hold words. Only an ordinary file of a bounded
// size is read, so a FIFO or a device never holds up the start: it counts
// as missing. fault: the file is there but cannot be read, with the reason.
OPTIONSFILE readoptionsfile(const std::string& path, std::vector<OPTIONSLINE>* lines,
                            std::string* fault);
