/*
 * Collects a hint's entries in their fixed array and joins them into one line of text. Entries are
 * added in order, with numworths counting those in use, and the line takes them in that order
 * until one no longer fits.
 */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "screen/eudialog.h"

namespace {

// A worth to the tenth; a worth that rounds to nothing shows as +0.0, never -0.0.
double shownworth(double points) {
    double tenths = std::round(points * 10.0) / 10.0;
    // A worth of -0.04 rounds to -0.0, which compares equal to 0.0, so plain 0.0 is returned and
    // formatworth's "%+.1f" gives +0.0.
    return tenths == 0.0 ? 0.0 : tenths;
}

} // namespace

void addhintworth(DIALOGHINT* hint, const char* label, double points) {
    constexpr int room = static_cast<int>(sizeof hint->worths / sizeof hint->worths[0]);
    if (hint->numworths >= room) {
        return;
    }
    HINTWORTH& worth = hint->worths[hint->numworths++];
    std::snprintf(worth.label, sizeof worth.label, "%s", label);
    worth.points = points;
    worth.only = false;
}

void addhintonly(DIALOGHINT* hint, const char* label) {
    // On a full hint addhintworth leaves the count unchanged, and then no entry is marked.
    const int before = hint->numworths;
    addhintworth(hint, label, 0.0);
    if (hint->numworths > before) {
        hint->worths[before].only = true;
    }
}

void formatworth(double points, char* text, int size) {
    std::snprintf(text, static_cast<std::size_t>(size), "%+.1f", shownworth(points));
}

void hintline(const DIALOGHINT& hint, int room, char* line, int size) {
    int length = 0;
    line[0] = '\0';
    for (int n = 0; n < hint.numworths; ++n) {
        char entry[48];
        const HINTWORTH& worth = hint.worths[n];
        const char* gap = n == 0 ? "" : "  ";
        if (worth.only) {
            std::snprintf(entry, sizeof entry, "%s%s only card", gap, worth.label);
        } else {
            char shown[16];
            formatworth(worth.points, shown, sizeof shown);
            std::snprintf(entry, sizeof entry, "%s%s %s", gap, worth.label, shown);
        }
        int entrylength = static_cast<int>(std::strlen(entry));
        // With room 20, "Pass +0.2" takes 9, and "  9H only card" would make 23, so the line ends
        // after the first.
        if (length + entrylength > room || length + entrylength >= size) {
            return;
        }
        std::memcpy(line + length, entry, static_cast<std::size_t>(entrylength) + 1);
        length += entrylength;
    }
}
