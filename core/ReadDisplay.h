#pragma once

// The read display: each value read, in lowercase hexadecimal with at least a given number of
// digits and a blank after it, exactly as "%x " (one digit) or "%04x " (four) would write it.
// Written directly, since a full read shows up to 2,000 values a click.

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
    constexpr int kItemCapacity = 2 * sizeof(unsigned) + 1;  // every hex digit, and the blank
    if (capacity == 0) return 0;
    std::size_t length = 0;
    for (int i = 0; i < count; ++i) {
        WCHAR item[kItemCapacity];
        int start = kItemCapacity - 1;
        item[start] = u' ';
        unsigned value = values[i];
        for (int digit = 0; digit < minDigits || value != 0; ++digit, value >>= 4) {
            item[--start] = static_cast<WCHAR>(kHexDigits[value & 0xF]);
        }
        for (int c = start; c < kItemCapacity; ++c) {
            if (length + 1 == capacity) {
                text[length] = 0;
                return length;
            }
            text[length++] = item[c];
        }
    }
    text[length] = 0;
    return length;
}
