/*
 * Turns one recorded call and its wire frames into the texts of a traffic list row. TrafficCells
 * gathers the cells, taking the time, request and response from the helpers here and the arguments
 * and decoded exchange from other units. Numbers are formatted as ASCII in fixed buffers and
 * widened afterwards.
 */
#include "TrafficRow.h"

#include <cstdio>

#include "AsciiText.h"
#include "CallArgumentsText.h"
#include "FrameDecode.h"

namespace {

// "23:59:59.999" and "2147483647.999 ms", with their terminators.
constexpr std::size_t kTimeCapacity = 16;
constexpr std::size_t kDurationCapacity = 32;

}  // namespace

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Two digits and a blank for each byte, one more than needed since no blank follows the last.
    text.reserve(bytes.size() * 3);
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

namespace {

// The request in hexadecimal; one the library printed but did not send says so first.
std::u16string RequestText(const WireFrames& frames, const TrafficWords& words) {
    std::u16string text;
    // Without a printed request the cell stays empty, with no words about sending.
    if (!frames.sent.empty() && !frames.requestSent) AppendParts(text, words.notSent, " ");
    AppendAscii(text, HexBytes(frames.sent));
    return text;
}

}  // namespace

std::u16string TimeText(const LocalTime& time) {
    char text[kTimeCapacity];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second,
                  time.millisecond);
    return WidenAscii(text);
}

std::vector<std::u16string> TrafficCells(const CallRecord& record, const WireFrames& frames,
                                         int headerLength, const TrafficWords& words) {
    char duration[kDurationCapacity];
    const long long micros = record.duration.count();
    // The remainder is padded to three digits: 12050 microseconds read "12.050 ms", where an
    // unpadded 50 would read as "12.50".
    std::snprintf(duration, sizeof duration, "%lld.%03lld ms", micros / 1000, micros % 1000);
    // The order of these cells is the column order, and their number must stay equal to
    // kTrafficColumns.
    return {TimeText(record.started),
            WidenAscii(FunctionName(record.function)),
            CallArgumentsText(record, words),
            WidenAscii(duration),
            record.status.substr(0, record.status.find(u'\n')),
            DecodeExchange(frames, headerLength, words),
            RequestText(frames, words),
            WidenAscii(HexBytes(frames.received))};
}
