// wcstol on any text and base; on ASCII text it must agree with glibc's strtol clamped to 32
// bits, value and end alike.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "FuzzInput.h"
#include "platform/crt/Conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int base = 2 + input.Byte() % 35;
    const std::u16string text = input.Text();
    WCHAR* end = nullptr;
    const LONG value = wcstol(text.c_str(), &end, base);
    if (end < text.c_str() || end > text.c_str() + text.size()) std::abort();
    if (!IsAscii(text)) return 0;

    const std::string ascii(text.begin(), text.end());
    char* referenceEnd = nullptr;
    const long reference =
        std::clamp<long>(std::strtol(ascii.c_str(), &referenceEnd, base),
                         std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
    if (value != reference) std::abort();
    if (end - text.c_str() != referenceEnd - ascii.c_str()) std::abort();
    return 0;
}
