/*
 * Parses text digit by digit, leaving *value untouched when it refuses.
 */
#include "WholeNumber.h"

bool ReadWholeNumber(const WCHAR* text, std::uint32_t highest, std::uint32_t* value) {
    if (*text == 0) return false;
    std::uint64_t number = 0;
    for (; *text != 0; ++text) {
        if (*text < u'0' || *text > u'9') return false;
        number = number * 10 + static_cast<std::uint64_t>(*text - u'0');
        // Checked at each digit, so the 64-bit number cannot overflow on long text.
        if (number > highest) return false;
    }
    *value = static_cast<std::uint32_t>(number);
    return true;
}
