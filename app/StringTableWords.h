#pragma once

// A set of words filled from the string table of the build's language, one string a word.

#include <string>

#include "platform/ui/Resources.h"

template <typename Words>
struct StringTableWord {
    UINT id;
    std::u16string Words::*word;
};

// kCapacity: room for each word, terminator included; a longer word would be cut.
template <typename Words, std::size_t N, int kCapacity>
Words LoadStringTableWords(const StringTableWord<Words> (&rows)[N]) {
    Words words;
    WCHAR text[kCapacity];
    for (const StringTableWord<Words>& row : rows) {
        LoadStringW(row.id, text, kCapacity);
        words.*row.word = text;
    }
    return words;
}
