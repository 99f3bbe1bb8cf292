#include "WireTrace.h"

#include <utility>

#include "HexDigit.h"

namespace {

constexpr std::string_view kReplyAwaited = "Waiting for a confirmation...";
constexpr std::size_t kTokenLength = 4;  // "[XX]" or "<XX>"

// Reads the tokens "<open>XX<close>" from the start of line into bytes, up to the first text that
// is not one; returns the length of line they took.
std::size_t ReadTokens(std::string_view line, char open, char close,
                       std::vector<std::uint8_t>& bytes) {
    std::size_t at = 0;
    for (; at + kTokenLength <= line.size(); at += kTokenLength) {
        const int high = HexDigitValue(static_cast<unsigned char>(line[at + 1]));
        const int low = HexDigitValue(static_cast<unsigned char>(line[at + 2]));
        if (line[at] != open || line[at + 3] != close || high < 0 || low < 0) break;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return at;
}

// The first line of text, without its line end, taken from text.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace

WireFrames ParseWireTrace(std::string_view trace) {
    WireFrames frames;
    bool replyNext = false;  // the line after the request went out
    while (!trace.empty()) {
        const std::string_view line = TakeLine(trace);
        if (replyNext) {
            ReadTokens(line, '<', '>', frames.received);
            replyNext = false;
        } else if (line == kReplyAwaited && !frames.sent.empty()) {
            frames.requestSent = true;
            replyNext = true;
        } else {
            std::vector<std::uint8_t> request;
            // A request begins an exchange: a trace of more than one is read for its last.
            if (ReadTokens(line, '[', ']', request) == line.size() && !request.empty()) {
                frames = {std::move(request), {}, false};
            }
        }
    }
    return frames;
}
