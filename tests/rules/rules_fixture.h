// The screen machine with a table ready for the rules: four named seats in
// the game, hands given by card names, trump made as the bidding rounds
// make it, and the human's dialogs recorded as they open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "cards/deck_fixture.h"
#include "cards/eucard.h"
#include "cards/euchre.h"
#include "devices/eukeybd.h"
#include "devices/eumusic.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "screen/eudialog.h"
#include "screen/screen_fixture.h"
#include "support/question.h"

// A balloon as seen on the screen: the seat, and its lines without the
// blanks that centre them.
struct SEENBALLOON {
    int seat;
    std::string lineone;
    std::string linetwo;
    bool operator==(const SEENBALLOON&) const = default;
};

inline void PrintTo(const SEENBALLOON& b, std::ostream* out) {
    *out << "seat " << b.seat << " \"" << b.lineone << "\" \"" << b.linetwo << "\"";
}

class RulesTest : public ScreenTest {
  protected:
    // A step for an open dialog: records it, then types the keys.
    Step answer(std::vector<int> codes) {
        return atdialog([this, codes] {
            dialogs.push_back(seendialog());
            for (int code : codes) {
                presskey(code);
            }
        });
    }

    // The card in slot n of the human's hand, through the card dialog.
    Step choosecard(int n) {
        std::vector<int> codes(n, rightkey);
        codes.push_back(enterkey);
        return answer(codes);
    }

    // The frequencies a sound effect plays, to tell the effects apart.
    static std::vector<unsigned> tonesof(const std::vector<SpeakerStep>& steps) {
        std::vector<unsigned> tones;
        for (const SpeakerStep& step : steps) {
            if (step.frequency != 0) {
                tones.push_back(step.frequency);
            }
        }
        return tones;
    }

    static std::vector<unsigned> tonesofeffect(signed char type) {
        speaker_clear_recording();
        soundeffect(type);
        std::vector<unsigned> tones = tonesof(speaker_recording());
        speaker_clear_recording();
        return tones;
    }

    // Records every balloon once, and a question as seat 3's turn, in the
    // order they come.
    void watchballoons() {
        watch = [this] {
            SEENBALLOON seen{-1, "", ""};
            static constexpr int origins[3][2] = {{3, 17}, {29, 5}, {67, 17}};
            for (int seat = 0; seat < 3; ++seat) {
                int x = origins[seat][0];
                int y = origins[seat][1];
                if (console_cell(x, y).character == 0xC9) {
                    seen = {seat, trimmed(console_text(x + 1, y + 1, 11)),
                            console_cell(x, y + 2).character == 0xBA
                                ? trimmed(console_text(x + 1, y + 2, 11))
                                : ""};
                }
            }
            if (dialog.dialogactive == 1 && dialog.boxtype == 0) {
                seen = {3, dialog.text_line_one, ""};
            }
            if (seen.seat != -1 && (balloons.empty() || !(balloons.back() == seen))) {
                balloons.push_back(seen);
            }
        };
    }

    static std::string trimmed(const std::string& line) {
        size_t first = line.find_first_not_of(' ');
        size_t last = line.find_last_not_of(' ');
        return first == std::string::npos ? "" : line.substr(first, last - first + 1);
    }

    // The deck's stand-in in the centre, face down at (28, 10).
    static bool facedowncentre() {
        return console_text(29, 11, 10) == std::string(10, '\xB1') &&
               console_text(29, 16, 10) == std::string(10, '\xC4');
    }

    // Virtual milliseconds the call took, at speed 8: a wait(500) is one second.
    static std::int64_t pacedms(const std::function<void()>& call) {
        config.speed = 8;
        std::int64_t before = machine_clock_ns();
        call();
        return (machine_clock_ns() - before) / 1000000;
    }

    std::vector<SEENDIALOG> dialogs;
    std::vector<SEENBALLOON> balloons;
};
