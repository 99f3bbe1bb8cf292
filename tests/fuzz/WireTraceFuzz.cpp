// The trace reader on any text, and on a trace made of the library's tokens among other lines: it
// reads nothing but the tokens' bytes, each exactly once, and tells a request that went out from
// one that did not.

#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "core/WireTrace.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes TakeBytes(FuzzInput& input) {
    Bytes bytes(input.Byte());
    for (std::uint8_t& byte : bytes) byte = input.Byte();
    return bytes;
}

// Tokens as the library prints them, uppercase, or in lowercase, which reads the same.
std::string Tokens(const Bytes& bytes, char open, char close, bool lowercase) {
    std::string text;
    for (std::uint8_t byte : bytes) {
        constexpr char kUpper[] = "0123456789ABCDEF";
        constexpr char kLower[] = "0123456789abcdef";
        const char* digits = lowercase ? kLower : kUpper;
        text += open;
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
        text += close;
    }
    return text;
}

// Another line the library prints: never only tokens, never its waiting line.
std::string OtherLine(FuzzInput& input) {
    std::string line = "x";
    for (std::uint8_t length = input.Byte(); length > 0; --length) {
        const char c = static_cast<char>(input.Byte());
        if (c != '\n') line += c;
    }
    return line + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string any(reinterpret_cast<const char*>(data), size);
    const WireFrames read = ParseWireTrace(any);
    constexpr std::size_t kTokenLength = 4;
    if ((read.sent.size() + read.received.size()) * kTokenLength > size) std::abort();
    if (!read.received.empty() && !read.requestSent) std::abort();

    FuzzInput input(data, size);
    const std::uint8_t shape = input.Byte();
    const bool sent = (shape & 1) != 0;
    const bool lowercase = (shape & 2) != 0;
    const char* lineEnd = (shape & 4) != 0 ? "\r\n" : "\n";
    Bytes request = TakeBytes(input);
    request.push_back(input.Byte());  // a request is never empty
    const Bytes reply = TakeBytes(input);
    std::string trace = OtherLine(input) + Tokens(request, '[', ']', lowercase) + lineEnd;
    if (sent) {
        trace += std::string("Waiting for a confirmation...") + lineEnd;
        // A time-out's error line follows the bytes read on their line.
        trace += Tokens(reply, '<', '>', lowercase) + OtherLine(input);
    }
    trace += OtherLine(input);
    const WireFrames frames = ParseWireTrace(trace);
    if (frames.sent != request || frames.requestSent != sent) std::abort();
    if (frames.received != (sent ? reply : Bytes{})) std::abort();
    return 0;
}
