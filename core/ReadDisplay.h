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
    const std::size_t last = capacity - 1;  // the terminator's place
    std::size_t length = 0;
    // Digit by digit into the text itself, so the last value may be cut anywhere.
    for (int i = 0; i < count && length < last; ++i) {
        const unsigned value = values[i];
        const int digits = std::max(minDigits, static_cast<int>(std::bit_width(value) + 3) / 4);
        for (int shift = 4 * (digits - 1); shift >= 0 && length < last; shift -= 4) {
            text[length++] = static_cast<WCHAR>(kHexDigits[(value >> shift) & 0xF]);
        }
        if (length < last) text[length++] = u' ';
    }
    text[length] = 0;
    return length;
}
