#pragma once

// The send-data field's tokens: blank-separated hexadecimal numbers, each stored in a send buffer
// element as the low bits of its 32-bit value.

#include <cstddef>

#include "HexDigit.h"
#include "platform/crt/Conversion.h"

inline constexpr WCHAR kTokenDelimiters[] = u" ";
inline constexpr int kTokenBase = 16;

// wcstol's value of a token. A full write holds nearly 2,000 tokens of one or a few ASCII
// digits, so those are read here directly; seven digits cannot reach wcstol's saturation. Signs,
// prefixes, white space and other digits take wcstol's own path.
inline LONG SendTokenValue(const WCHAR* token) {
    constexpr int kDirectDigits = 7;
    LONG value = 0;
    const WCHAR* p = token;
    for (; p != token + kDirectDigits; ++p) {
        const int digit = HexDigitValue(*p);
        if (digit < 0) break;
        value = value * kTokenBase + digit;
    }
    if (p != token && *p == 0) return value;
    return wcstol(token, nullptr, kTokenBase);
}

// Stores the tokens of text, split in place, from destination[0] on while there is room; the
// ones beyond are dropped. Returns how many were stored.
template <typename Element>
std::size_t StoreSendTokens(WCHAR* text, Element* destination, std::size_t capacity) {
    WCHAR* context = nullptr;
    std::size_t stored = 0;
    for (const WCHAR* token = wcstok_s(text, kTokenDelimiters, &context);
         token != nullptr && stored < capacity;
         token = wcstok_s(nullptr, kTokenDelimiters, &context)) {
        destination[stored++] = static_cast<Element>(SendTokenValue(token));
    }
    return stored;
}
