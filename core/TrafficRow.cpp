#include "TrafficRow.h"

#include <cstdio>

#include "AsciiText.h"
#include "CallArgumentsText.h"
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

std::u16string TrafficRow(const CallRecord& record, const WireFrames& frames, int headerLength,
                          const TrafficWords& words) {
    char head[kHeadCapacity];
    const long long micros = record.duration.count();
    std::snprintf(head, sizeof head, "%02d:%02d:%02d.%03d  %s  %lld.%03lld ms  ",
                  record.started.hour, record.started.minute, record.started.second,
                  record.started.millisecond, FunctionName(record.function), micros / 1000,
                  micros % 1000);
    std::u16string row;
    AppendAscii(row, head);
    // The status line without its line end.
    row += std::u16string_view(record.status).substr(0, record.status.find(u'\n'));
    const std::u16string arguments = CallArgumentsText(record, words);
    if (!arguments.empty()) AppendParts(row, "  ", arguments);
    const std::u16string decoded = DecodeExchange(frames, headerLength, words);
    if (!decoded.empty()) AppendParts(row, "  ", decoded);
    if (!frames.sent.empty()) {
        const std::u16string& sent = frames.requestSent ? words.sent : words.notSent;
        AppendParts(row, "  ", sent, " ", HexBytes(frames.sent));
    }
    if (!frames.received.empty()) {
        AppendParts(row, "  ", words.received, " ", HexBytes(frames.received));
    }
    return row;
}
