#pragma once

// The send-data field's tokens: blank-separated hexadecimal numbers, each stored in a send buffer
// element as the low bits of its 32-bit value.

#include <cstddef>

#include "platform/crt/Conversion.h"

inline constexpr WCHAR kTokenDelimiters[] = u" ";
inline constexpr int kTokenBase = 16;

// Stores the tokens of text, split in place, from destination[0] on while there is room; the
// ones beyond are dropped. Returns how many were stored.
template <typename Element>
std::size_t StoreSendTokens(WCHAR* text, Element* destination, std::size_t capacity) {
    WCHAR* context = nullptr;
    std::size_t stored = 0;
    for (const WCHAR* token = wcstok_s(text, kTokenDelimiters, &context);
         token != nullptr && stored < capacity;
         token = wcstok_s(nullptr, kTokenDelimiters, &context)) {
        destination[stored++] = static_cast<Element>(wcstol(token, nullptr, kTokenBase));
    }
    return stored;
}
