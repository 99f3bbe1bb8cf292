// The reading of any exchange, over TCP's header, RTU's, and any other length: it stays within
// the frames, is one line, and is empty exactly when no request was traced.

#include <cstdlib>
#include <vector>

#include "FuzzInput.h"
#include "core/FrameDecode.h"
#include "core/TrafficRow.h"
#include "tests/core/TestTrafficWords.h"

namespace {

bool IsOneLine(const std::u16string& text) {
    return text.find_first_of(u"\r\n") == std::u16string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t shape = input.Byte();
    const int headerLength = (shape & 3) == 0 ? 7 : (shape & 3) == 1 ? 1 : input.Byte() % 12;
    WireFrames frames;
    frames.requestSent = (shape & 4) != 0;
    // Each frame as its own allocation, so that a read past its end shows.
    frames.sent.resize(input.Byte());
    for (std::uint8_t& byte : frames.sent) byte = input.Byte();
    frames.received.resize(input.Byte());
    for (std::uint8_t& byte : frames.received) byte = input.Byte();

    const std::u16string decoded = DecodeExchange(frames, headerLength, kEnglish);
    if (!IsOneLine(decoded)) std::abort();
    const bool traced = headerLength >= 1 && frames.sent.size() > std::size_t(headerLength);
    if (decoded.empty() == traced) std::abort();

    CallRecord record;
    record.function = LibraryFunction::ReadRegisters;
    record.status = u"ret = -1 : Invalid data\n";
    for (const std::u16string& cell : TrafficCells(record, frames, headerLength, kEnglish)) {
        if (!IsOneLine(cell)) std::abort();
    }
    return 0;
}
