#pragma once

// The read display: each value read, in lowercase hexadecimal with at least a given number of
// digits and a blank after it, exactly as "%x " (one digit) or "%04x " (four) would write it.
// Written directly, since a full read shows up to 2,000 values a click.

#include <algorithm>
#include <bit>
#include <cstddef>

#include "platform/crt/WideText.h"

inline constexpr int kBitDigits = 1;       // "%x "
inline constexpr int kRegisterDigits = 4;  // "%04x "

// Writes the values into text one after another as far as capacity allows: a value that does
// not fit whole is cut, and the text always ends in a terminator. Returns the length written.
template <typename Element>
std::size_t FormatReadValues(WCHAR* text, std::size_t capacity, const Element* values, int count,
                             int minDigits) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    if (capacity == 0) return 0;
    std::size_t length = 0;
    for (int i = 0; i < count && length + 1 < capacity; ++i) {
        unsigned value = values[i];
        const int digits = std::max(minDigits, static_cast<int>(std::bit_width(value) + 3) / 4);
        WCHAR item[2 * sizeof(unsigned) + 1];
        for (int d = digits - 1; d >= 0; --d, value >>= 4) {
            item[d] = static_cast<WCHAR>(kHexDigits[value & 0xF]);
        }
        item[digits] = u' ';
        // The last item may fit only in part: as much of it as there is room for.
        const std::size_t itemLength = std::min<std::size_t>(digits + 1, capacity - 1 - length);
        std::copy_n(item, itemLength, text + length);
        length += itemLength;
    }
    text[length] = 0;
    return length;
}
