/*
 * Scans the trace once for four-character byte tokens and sorts them by bracket kind, keeping the
 * order within each direction.
 */
#include "WireTrace.h"

namespace {

int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

}  // namespace

WireFrames ParseWireTrace(std::string_view trace) {
    constexpr std::size_t kTokenLength = 4;  // "[XX]" or "<XX>"
    WireFrames frames;
    for (std::size_t i = 0; i + kTokenLength <= trace.size(); ++i) {
        const char open = trace[i];
        const char close = open == '[' ? ']' : open == '<' ? '>' : 0;
        // A mismatch moves on by one character only, so "[[0A]" still yields 0x0A from its second
        // bracket.
        if (close == 0 || trace[i + 3] != close) continue;
        const int high = HexDigitValue(trace[i + 1]);
        const int low = HexDigitValue(trace[i + 2]);
        if (high < 0 || low < 0) continue;
        (open == '[' ? frames.sent : frames.received)
            .push_back(static_cast<std::uint8_t>(high * 16 + low));
        // The loop's own increment adds the fourth step past the token.
        i += kTokenLength - 1;
    }
    return frames;
}
