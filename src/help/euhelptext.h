// The help's text: the rules, the table and every key, in pages that fit the
// help box. The one place where the keys are described on screen.
#pragma once

#include <string>
#include <vector>

constexpr int helppagecount = 7;
// Lines of one page fit inside the box from column 4 to column 77.
constexpr int helplinewidth = 74;
constexpr int helppagelines = 18;

// The lines of a page (0 to helppagecount - 1), with the game's own target
// of points filled in.
std::vector<std::string> helppage(int page);
