#pragma once

// The read display: each value read, in lowercase hexadecimal with at least a given number of
// digits and a blank after it, exactly as "%x " (one digit) or "%04x " (four) would write it.
// Written directly, since a full read shows up to 2,000 values a click.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <string>

#include "platform/crt/WideText.h"

inline constexpr int kBitDigits = 1;       // "%x "
inline constexpr int kRegisterDigits = 4;  // "%04x "
inline constexpr int kByteDigits = 2;      // "%02x "

// Writes the values into text one after another as far as capacity allows: a value that does
// not fit whole is cut, and the text always ends in a terminator. Returns the length written.
template <typename Element>
std::size_t FormatReadValues(WCHAR* text, std::size_t capacity, const Element* values, int count,
                             int minDigits) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    if (capacity == 0) return 0;
    const std::size_t last = capacity - 1;  // the terminator's place
    std::size_t length = 0;
    for (int i = 0; i < count; ++i) {
        unsigned value = values[i];
        const std::size_t digits =
            std::max(minDigits, static_cast<int>(std::bit_width(value) + 3) / 4);
        if (last - length <= digits) {  // the value and its blank do not fit whole: cut it there
            for (std::size_t place = digits; place-- > 0 && length < last;) {
                text[length++] = static_cast<WCHAR>(kHexDigits[(value >> 4 * place) & 0xF]);
            }
            break;
        }
        // Lowest digit first, backwards from the blank.
        WCHAR* digit = text + length + digits;
        *digit = u' ';
        do {
            *--digit = static_cast<WCHAR>(kHexDigits[value & 0xF]);
            value >>= 4;
        } while (digit != text + length);
        length += digits + 1;
    }
    text[length] = 0;
    return length;
}

// The values as one text, every one whole: room for the most digits of each and its blank.
template <typename Element>
std::u16string ReadDisplayText(std::span<const Element> values, int minDigits) {
    std::u16string text(values.size() * (2 * sizeof(Element) + 1) + 1, u'\0');
    text.resize(FormatReadValues(text.data(), text.size(), values.data(),
                                 static_cast<int>(values.size()), minDigits));
    return text;
}
