// The program's own title and version lines, shown in the name box and on
// the about screen.
#pragma once

constexpr const char* programversion = "1.0";

// Six lines of at most 24 characters, for the title box above the name entry.
extern const char* const titleboxlines[6];
// The about screen's lines, printed from column 15, one a row from row 10.
constexpr int aboutlinecount = 12;
extern const char* const aboutlines[aboutlinecount];
