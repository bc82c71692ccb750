// The program's own title and version lines, shown in the name box and on
// the about screen.
#pragma once

// A macro, so that the title lines are joined to it as they are compiled.
#define PROGRAMVERSION "1.0"
constexpr const char* programversion = PROGRAMVERSION;

// Six lines of at most 24 characters, for the title box above the name entry.
extern const char* const titleboxlines[6];
// The about screen's lines, printed from column 15, one a row from row 10.
constexpr int aboutlinecount = 12;
extern const char* const aboutlines[aboutlinecount];
