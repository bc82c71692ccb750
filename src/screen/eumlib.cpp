// Every wrapper raises inbios for the time of its console work so that the
// timer hook's own drawing never lands in the middle of it; the ones that
// write cells hide the mouse pointer meanwhile so it is not painted over.
#include "screen/eumlib.h"

#include "cards/euchre.h"
#include "devices/eumouse.h"
#include "platform/console.h"

signed char f_color = 0;
signed char b_color = 0;
signed char bd_color = 0;

namespace {

// One cell-writing call: the hook kept off the console and the pointer
// hidden from the first cell written to the last.
class SCREENWRITE {
  public:
    SCREENWRITE() {
        ++inbios;
        mouseoff();
    }
    ~SCREENWRITE() {
        mouseon();
        --inbios;
    }
    SCREENWRITE(const SCREENWRITE&) = delete;
    SCREENWRITE& operator=(const SCREENWRITE&) = delete;
};

} // namespace

void gotoxy_(int x, int y) {
    ++inbios;
    gotoxy(x, y);
    --inbios;
}

void clrscr_() {
    SCREENWRITE hidden;
    clrscr();
}

void cputs_(const char* text) {
    SCREENWRITE hidden;
    cputs(text);
}

void cputs_(const char* text, std::size_t length) {
    SCREENWRITE hidden;
    cputs_counted(text, length);
}

void color_(int fcolor, int bcolor, int borcolor) {
    ++inbios;
    if (bcolor != -1) {
        b_color = static_cast<signed char>(bcolor);
        textbackground(bcolor);
    }
    if (fcolor != -1) {
        f_color = static_cast<signed char>(fcolor);
        textcolor(fcolor);
    }
    if (borcolor != -1) {
        bd_color = static_cast<signed char>(borcolor);
        setbordercolor(borcolor);
    }
    --inbios;
}

signed char getforecolor() {
    return f_color;
}
signed char getbackcolor() {
    return b_color;
}
signed char getborcolor() {
    return bd_color;
}

signed char wherex_() {
    ++inbios;
    int x = wherex();
    --inbios;
    return static_cast<signed char>(x);
}

signed char wherey_() {
    ++inbios;
    int y = wherey();
    --inbios;
    return static_cast<signed char>(y);
}

int gettext_(int l, int t, int r, int b, void* dest) {
    SCREENWRITE hidden;
    return gettext(l, t, r, b, dest);
}

int puttext_(int l, int t, int r, int b, const void* src) {
    SCREENWRITE hidden;
    return puttext(l, t, r, b, src);
}
