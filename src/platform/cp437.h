// Code page 437, the character set of the PC text screen, as a terminal can
// show it: every byte is a glyph, the control bytes included.
#pragma once

// The Unicode character of the byte's glyph (0x01-0x1F and 0x7F are the PC's
// pictures: faces, suits, arrows). Never a control character.
char32_t cp437_to_unicode(unsigned char byte);

// For terminals without UTF-8: a printable ASCII character, or a line-drawing
// piece named by its VT100 alternate character set letter ('l' upper left
// corner, 'q' horizontal line, 'a' checker board, '.' down arrow, ...), which
// is the index curses uses for its ACS_ table.
struct Cp437Fallback {
    char character;
    bool line_drawing;
};
Cp437Fallback cp437_fallback(unsigned char byte);
