// The terminal input decoder fed arbitrary bytes in arbitrary chunks with
// arbitrary pauses between them. Every event it makes must be one the
// keyboard and the mouse driver can take.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/input_decoder.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

void check(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::character:
        if ((event.shift & ~(shift_ctrl | shift_alt)) != 0) {
            std::abort();
        }
        return;
    case InputEvent::extended:
        if (event.code == 0) {
            std::abort();
        }
        return;
    case InputEvent::mouse:
        if (event.column < 1 || event.row < 1 ||
            (event.button != mouse_left && event.button != mouse_right &&
             event.button != mouse_middle)) {
            std::abort();
        }
        return;
    }
    std::abort();
}

void drain(InputDecoder& decoder) {
    InputEvent event;
    while (decoder.next(event)) {
        check(event);
    }
}

} // namespace

// Each chunk starts with a control byte: its low five bits are the chunk's
// length, its top three bits the pause before it in steps of 10 ms.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputDecoder decoder;
    std::int64_t now_ns = 0;
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t control = data[at++];
        now_ns += static_cast<std::int64_t>(control >> 5) * 10'000'000;
        decoder.expire(now_ns);
        drain(decoder);
        std::size_t length = control & 0x1F;
        if (length > size - at) {
            length = size - at;
        }
        decoder.feed(data + at, length, now_ns);
        at += length;
        drain(decoder);
    }
    now_ns += InputDecoder::escape_timeout_ns * 40;
    decoder.expire(now_ns);
    drain(decoder);
    if (decoder.deadline_ns() != -1) {
        std::abort();
    }
    return 0;
}
