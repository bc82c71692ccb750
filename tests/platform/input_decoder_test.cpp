/*
 * Drives the terminal input decoder with raw bytes and a made-up clock, so timeouts are tested
 * without waiting. A test feeds bytes with a time, may call expire to settle what is unfinished,
 * and then drains the queued events into short words to compare with text. Table tests go through
 * expect_cases, which gives each case a new decoder, so no held button or pending byte carries
 * over. Tests about timing or split reads drive the decoder step by step, because its state
 * between calls is their subject.
 */
#include "platform/input_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

constexpr std::int64_t ms = 1'000'000;

// One event as a short word, so that expectations read like the input:
// "a", "13", "32+alt", "F1", "up", "press L 11,6", "release R 3,4".
std::string describe(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::character: {
        // Codes 33 to 126 show as the character and others as a number, so a space is "32" and
        // Enter is "13".
        std::string text = event.code > 32 && event.code < 127
                               ? std::string(1, static_cast<char>(event.code))
                               : std::to_string(event.code);
        if (event.shift & shift_alt) {
            text += "+alt";
        }
        if (event.shift & shift_ctrl) {
            text += "+ctrl";
        }
        return text;
    }
    case InputEvent::extended:
        switch (event.code) {
        case scan_up:
            return "up";
        case scan_down:
            return "down";
        case scan_left:
            return "left";
        case scan_right:
            return "right";
        case scan_home:
            return "home";
        case scan_end:
            return "end";
        case scan_pgup:
            return "pgup";
        case scan_pgdn:
            return "pgdn";
        case scan_ins:
            return "ins";
        case scan_del:
            return "del";
        }
        if (event.code >= scan_f1 && event.code <= scan_f10) {
            return "F" + std::to_string(event.code - scan_f1 + 1);
        }
        return "scan " + std::to_string(event.code);
    case InputEvent::mouse:
        break;
    }
    const std::string where = std::to_string(event.column) + "," + std::to_string(event.row);
    const char* name = event.button == mouse_left     ? "L"
                       : event.button == mouse_right  ? "R"
                       : event.button == mouse_middle ? "M"
                                                      : "?";
    return std::string(event.pressed ? "press " : "release ") + name + " " + where;
}

// Empties the queue, so a second call shows just the events decoded since the first.
std::string drain(InputDecoder& decoder) {
    std::string text;
    InputEvent event;
    while (decoder.next(event)) {
        text += (text.empty() ? "" : " ") + describe(event);
    }
    return text;
}

void feed(InputDecoder& decoder, const std::string& bytes, std::int64_t now) {
    decoder.feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), now);
}

// Everything in one read, then long enough for any unfinished sequence to end.
std::string decode(const std::string& bytes) {
    InputDecoder decoder;
    feed(decoder, bytes, 0);
    // The bytes arrived at time 0, so this is exactly the deadline of a pending escape, which is
    // enough for its wait to end.
    decoder.expire(InputDecoder::escape_timeout_ns);
    return drain(decoder);
}

struct Case {
    std::string bytes;
    std::string events;
};

std::string printable(const std::string& bytes) {
    std::string text;
    for (unsigned char byte : bytes) {
        if (byte >= 0x21 && byte < 0x7F) {
            text += static_cast<char>(byte);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", byte);
            text += hex;
        }
    }
    return text;
}

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.events) << "bytes " << printable(c.bytes);
    }
}

const std::string nul(1, '\0');

TEST(InputDecoder, PlainBytesAreCharactersWithDeleteAsBackspace) {
    expect_cases({
        {"aZ9+-", "a Z 9 + -"},
        {"\r\t\x03", "13 9 3"},
        {"\x7f\x08", "8 8"},
        {" ", "32"},
    });
}

// C2 A0 is the UTF-8 form of the no-break space, taken here as Alt+Space. The last case shows that
// the escape binds only to the space: x stays a plain key.
TEST(InputDecoder, AltAndCtrlSpaceInEveryForm) {
    expect_cases({
        {"\x1b ", "32+alt"},
        {"\xc2\xa0", "32+alt"},
        {nul, "32+ctrl"},
        {"\x1b" + nul, "32+alt+ctrl"},
        {"\x1b x", "32+alt x"},
    });
}

// A modifier number, as in 1;5A, must not stop the key from being recognised. describe shows shift
// state only for characters, so these cases check the key alone.
TEST(InputDecoder, CursorAndEditingKeysInXtermScreenTmuxAndLinuxForms) {
    expect_cases({
        {"\x1b[A\x1b[B\x1b[C\x1b[D", "up down right left"},
        {"\x1bOA\x1bOB\x1bOC\x1bOD", "up down right left"},
        {"\x1b[1;5A\x1b[1;2D", "up left"},
        {"\x1b[H\x1bOH\x1b[1~\x1b[7~", "home home home home"},
        {"\x1b[F\x1bOF\x1b[4~\x1b[8~", "end end end end"},
        {"\x1b[5~\x1b[6~\x1b[5;3~", "pgup pgdn pgup"},
        {"\x1b[2~\x1b[3~\x1b[3;5~", "ins del del"},
    });
}

// The numbers skip 16: 15 is F5 and 17 is F6, so 21 is F10 and no single subtraction covers the
// range.
TEST(InputDecoder, FunctionKeysInEveryForm) {
    expect_cases({
        {"\x1bOP\x1bOQ\x1bOR\x1bOS", "F1 F2 F3 F4"},
        {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", "F1 F2 F3 F4 F5"},
        {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "F1 F2 F3 F4 F5"},
        {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "F6 F7 F8 F9 F10"},
        {"\x1b[1;2P\x1bO5S\x1b[21;5~", "F1 F4 F10"},
    });
}

// The final letter is the character's code plus 0x40: k is 0x6B, giving 0x2B '+', and M is 0x4D,
// giving 13 for Enter.
TEST(InputDecoder, KeypadInApplicationModeTypesItsCharacters) {
    expect_cases({{"\x1bOk\x1bOm\x1bOM\x1bOq", "+ - 13 1"}});
}

// Dropping must stop at the right byte. The paste markers 200~ and 201~ vanish but the text
// between them stays; a carriage return inside a sequence ends it and still arrives as 13; a
// cut-off UTF-8 character goes without taking the k after it.
TEST(InputDecoder, UnknownSequencesAndForeignCharactersAreDroppedWhole) {
    expect_cases({
        {"\x1b[99~x", "x"},
        {"\x1b[?1;2cy", "y"},
        {"\x1b[200~hi\x1b[201~", "h i"},
        {"\x1b[I\x1b[Oz", "z"},
        {"\x1b]11;rgb:0000/0000/0000\x07q", "q"},
        {"\x1bP1$r0m\x1b\\q", "q"},
        {"\x1b[Zw", "w"},
        {"\x1bxy", "y"},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x82\xa1k", "k"},
        {"\x80\xbf\xff\xfek", "k"},
        {"\xe2\x82k", "k"},
        {"\x1b[1;5\rk", "13 k"},
        {"\x1b[" + std::string(60, '1') + "~k", "k"},
    });
}

// Unlike a lone escape, which becomes 27, these are thrown away when time runs out. The third is a
// mouse report with two of its three bytes.
TEST(InputDecoder, UnfinishedSequencesLeaveNothingOnceTheirTimeIsUp) {
    expect_cases(
        {{"\x1b[", ""}, {"\x1b[1;5", ""}, {"\x1b[M !", ""}, {"\xe2\x82", ""}, {"\x1bO", ""}});
}

TEST(InputDecoder, LoneEscapeWaitsItsTimeThenArrives) {
    InputDecoder decoder;
    feed(decoder, "\x1b", 100 * ms);
    // 100 ms plus the 25 ms wait. One nanosecond earlier gives nothing, and the -1 below means
    // that no wait is running.
    EXPECT_EQ(decoder.deadline_ns(), 125 * ms);
    decoder.expire(125 * ms - 1);
    EXPECT_EQ(drain(decoder), "");
    decoder.expire(125 * ms);
    EXPECT_EQ(drain(decoder), "27");
    EXPECT_EQ(decoder.deadline_ns(), -1);
}

TEST(InputDecoder, BytesWithinTheEscapeTimeCompleteTheSequence) {
    InputDecoder decoder;
    feed(decoder, "\x1b", 0);
    feed(decoder, "[", 10 * ms);
    feed(decoder, "A", 20 * ms);
    EXPECT_EQ(drain(decoder), "up");
    EXPECT_EQ(decoder.deadline_ns(), -1);
}

TEST(InputDecoder, BytesAfterTheEscapeTimeAreKeysOfTheirOwn) {
    InputDecoder decoder;
    feed(decoder, "\x1b", 0);
    // No expire call is needed: feeding at 30 ms first settles the escape whose time ended at 25
    // ms, then takes [ and A as keys.
    feed(decoder, "[A", 30 * ms);
    EXPECT_EQ(drain(decoder), "27 [ A");
}

TEST(InputDecoder, EscapeTwiceIsTwoEscapes) {
    InputDecoder decoder;
    // The second escape shows that the first was a key, so the first is delivered at once while
    // the second still waits its own time.
    feed(decoder, "\x1b\x1b", 0);
    EXPECT_EQ(drain(decoder), "27");
    decoder.expire(InputDecoder::escape_timeout_ns);
    EXPECT_EQ(drain(decoder), "27");
}

TEST(InputDecoder, TheWaitOfANewSequenceStartsWhenItArrives) {
    InputDecoder decoder;
    feed(decoder, "\x1b", 0);
    // The space completes the first sequence, so the wait counts from the new escape: 20 + 25 = 45
    // ms, not 25.
    feed(decoder, " \x1b", 20 * ms);
    EXPECT_EQ(drain(decoder), "32+alt");
    EXPECT_EQ(decoder.deadline_ns(), 45 * ms);
}

// Each byte is its value plus 32: 0x2B is 43, so column 11, and 0x26 is 38, so row 6. Button byte
// 0x23 is value 3, a release that names no button, so the L or R in the result comes from the
// button the decoder remembers as down.
TEST(InputDecoder, X10MouseReportsWithTheirOneBasedCells) {
    expect_cases({
        {"\x1b[M\x20\x2b\x26\x1b[M\x23\x2b\x26", "press L 11,6 release L 11,6"},
        {"\x1b[M\x22\x21\x21\x1b[M\x23\x22\x21", "press R 1,1 release R 2,1"},
        {"\x1b[M\x21\x70\x39", "press M 80,25"},
    });
}

TEST(InputDecoder, X10ReleaseEndsEveryButtonDownAndASecondOneNothing) {
    expect_cases({{"\x1b[M\x20\x25\x25\x1b[M\x22\x25\x25\x1b[M\x23\x25\x25\x1b[M\x23\x26\x25",
                   "press L 5,5 press R 5,5 release L 5,5 release R 5,5"}});
}

TEST(InputDecoder, SgrMouseReportsNameTheButtonInEachRelease) {
    expect_cases({
        {"\x1b[<0;11;6M\x1b[<0;11;6m", "press L 11,6 release L 11,6"},
        {"\x1b[<0;3;4M\x1b[<2;3;4M\x1b[<0;3;4m\x1b[<2;3;4m",
         "press L 3,4 press R 3,4 release L 3,4 release R 3,4"},
        {"\x1b[<1;200;100M", "press M 200,100"},
        {"\x1b[<16;2;2M", "press L 2,2"},
    });
}

// In the first case the second press, at 4,3, is dropped because L is already down, and the
// release carries its own cell, 5,3.
TEST(InputDecoder, APressOfAButtonAlreadyDownOrAReleaseOfNoneIsNoChange) {
    expect_cases({
        {"\x1b[<0;3;3M\x1b[<0;4;3M\x1b[<0;5;3m", "press L 3,3 release L 5,3"},
        {"\x1b[<0;3;3m\x1b[<2;3;3m", ""},
        {"\x1b[M\x20\x24\x24\x1b[M\x20\x25\x24", "press L 4,4"},
    });
}

// 64 and 65 are the wheel, and 32 marks motion. The X10 bytes carry the same codes plus 32, so
// 0x60 is 64. Column 0, which X10 writes as 0x20, or a missing third number makes a report
// invalid.
TEST(InputDecoder, WheelMotionAndBrokenMouseReportsAreIgnored) {
    expect_cases({
        {"\x1b[<64;3;3M\x1b[<65;3;3M\x1b[<32;3;3M\x1b[<35;3;3M", ""},
        {"\x1b[M\x60\x24\x24\x1b[M\x40\x24\x24\x1b[M\x43\x24\x24", ""},
        {"\x1b[<0;0;3M\x1b[<0;3M\x1b[M\x20\x20\x24", ""},
        {"\x1b[<3;3;3M", ""},
    });
}

TEST(InputDecoder, ASequenceSplitAnywhereDecodesAsInOneRead) {
    const std::vector<std::string> inputs = {
        "\x1b[1;5A",
        "\x1bOP",
        "\x1b[21~",
        "\x1b[[E",
        "\x1b ",
        "\xc2\xa0",
        "\xe2\x82\xacz",
        "\x1b[M\x20\x2b\x26",
        "\x1b[<0;11;6M\x1b[<0;11;6m",
        "\x1b]0;t\x1b\\q",
        "\x1b[99~x",
    };
    for (const std::string& input : inputs) {
        const std::string whole = decode(input);
        for (std::size_t cut = 1; cut < input.size(); ++cut) {
            InputDecoder decoder;
            feed(decoder, input.substr(0, cut), 0);
            feed(decoder, input.substr(cut), ms);
            // A sequence that begins in the second read starts its wait at 1 ms, so the expiry
            // must come a full timeout after that.
            decoder.expire(ms + InputDecoder::escape_timeout_ns);
            EXPECT_EQ(drain(decoder), whole) << printable(input) << " cut at " << cut;
        }
    }
}

// Random byte soup from the pieces sequences are made of: however it is cut
// into reads, it decodes the same, and a mouse cell is never below 1.
TEST(InputDecoder, RandomInputDecodesTheSameInAnyReadsAndKeepsCellsValid) {
    const std::string alphabet =
        std::string("\x1b[O<;0159MmA~ \x20\x21\x23\x7f\xc2\xa0\xe2\x82", 22) + nul;
    std::mt19937 random(1234);
    for (int trial = 0; trial < 2000; ++trial) {
        std::string input;
        const int length = 1 + static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            input += alphabet[random() % alphabet.size()];
        }
        InputDecoder whole;
        feed(whole, input, 0);
        whole.expire(InputDecoder::escape_timeout_ns);
        InputDecoder pieces;
        for (std::size_t at = 0; at < input.size();) {
            const std::size_t size = 1 + random() % 4;
            // The pieces carry time 0 throughout, so no wait can end between them and only the
            // cuts differ.
            feed(pieces, input.substr(at, size), 0);
            at += size;
        }
        pieces.expire(InputDecoder::escape_timeout_ns);
        InputEvent event;
        std::string expected;
        while (whole.next(event)) {
            if (event.kind == InputEvent::mouse) {
                ASSERT_GE(event.column, 1) << printable(input);
                ASSERT_GE(event.row, 1) << printable(input);
            }
            expected += describe(event) + " ";
        }
        std::string actual;
        while (pieces.next(event)) {
            actual += describe(event) + " ";
        }
        ASSERT_EQ(actual, expected) << printable(input);
        ASSERT_EQ(whole.deadline_ns(), -1);
    }
}

} // namespace
