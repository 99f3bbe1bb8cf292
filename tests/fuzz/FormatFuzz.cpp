// The bounded formatter on formats made of literal text and %d, %x and %% with any flags and
// widths: at any capacity it must write what glibc's snprintf writes, cut to the capacity, and
// say whether it cut. Widths too large for glibc still must not overflow.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "platform/crt/Format.h"

namespace {

constexpr int kArgs = 4;
constexpr int kReferenceWidthLimit = 100;  // glibc formats these quickly; larger only here

struct Case {
    std::string format;
    bool hugeWidth = false;
};

Case MakeFormat(FuzzInput& input) {
    Case result;
    int conversions = 0;
    for (int i = 0, n = input.Byte() % 24; i < n; ++i) {
        const std::uint8_t kind = input.Byte();
        if (kind < 0xB0 || conversions == kArgs) {
            const char literal = static_cast<char>(' ' + kind % 95);
            result.format += literal == '%' ? std::string("%%") : std::string(1, literal);
            continue;
        }
        result.format += '%';
        if ((kind & 1) != 0) result.format += '0';
        if ((kind & 2) != 0) {
            const unsigned width = input.Byte() % kReferenceWidthLimit;
            result.format += std::to_string(width == 0 ? 1 : width);
        } else if ((kind & 4) != 0) {
            result.format += "99999999999";
            result.hugeWidth = true;
        }
        result.format += (kind & 8) != 0 ? 'x' : 'd';
        ++conversions;
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::size_t capacity = 1 + input.Byte();
    const std::int32_t args[kArgs] = {input.Int32(), input.Int32(), input.Int32(), input.Int32()};
    const Case c = MakeFormat(input);

    std::string text(capacity, '\xAA');
    const int result = FormatBounded(text.data(), capacity, _TRUNCATE, c.format.c_str(),
                                     {args[0], args[1], args[2], args[3]});
    const std::u16string wideFormat(c.format.begin(), c.format.end());
    std::u16string wide(capacity, u'\xAAAA');
    const int wideResult = FormatBounded(wide.data(), capacity, _TRUNCATE, wideFormat.c_str(),
                                         {args[0], args[1], args[2], args[3]});
    const std::string written = text.c_str();
    if (written.size() >= capacity || result != wideResult ||
        std::u16string(written.begin(), written.end()) != wide.c_str()) {
        std::abort();
    }
    if (c.hugeWidth) {
        if (result != -1 || written.size() != capacity - 1) std::abort();
        return 0;
    }

    char reference[1024];
    const int full = std::snprintf(reference, sizeof reference, c.format.c_str(), args[0], args[1],
                                   args[2], args[3]);
    const std::size_t kept = std::min<std::size_t>(full, capacity - 1);
    if (written != std::string(reference, kept)) std::abort();
    if (result != (static_cast<std::size_t>(full) > kept ? -1 : full)) std::abort();
    return 0;
}
