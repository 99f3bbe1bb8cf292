#include "TrafficRow.h"

#include <cstdio>

#include "AsciiText.h"
#include "FrameDecode.h"

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

namespace {

// The time, function and duration: under 40 characters but for the function's name.
constexpr std::size_t kHeadCapacity = 96;

}  // namespace

std::u16string TrafficRow(const TrafficRecord& record, const TrafficWords& words) {
    char head[kHeadCapacity];
    const long long micros = record.duration.count();
    std::snprintf(head, sizeof head, "%02d:%02d:%02d.%03d  %s  %lld.%03lld ms  ",
                  record.started.hour, record.started.minute, record.started.second,
                  record.started.millisecond, record.function, micros / 1000, micros % 1000);
    std::u16string row;
    AppendAscii(row, head);
    // The status line without its line end.
    for (const WCHAR* c = record.status; *c != 0 && *c != u'\n'; ++c) row += *c;
    const std::u16string decoded = DecodeExchange(record.frames, record.headerLength, words);
    if (!decoded.empty()) AppendParts(row, "  ", decoded);
    if (!record.frames.sent.empty()) {
        const std::u16string& sent = record.frames.requestSent ? words.sent : words.notSent;
        AppendParts(row, "  ", sent, " ", HexBytes(record.frames.sent));
    }
    if (!record.frames.received.empty()) {
        AppendParts(row, "  ", words.received, " ", HexBytes(record.frames.received));
    }
    return row;
}
