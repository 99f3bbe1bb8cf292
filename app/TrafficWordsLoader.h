#pragma once

// The traffic window's words, from the string table of the build's language.

#include "core/TrafficWords.h"
#include "core/ValuesWords.h"
#include "platform/ui/Win32Types.h"

// Room for each word, terminator included; a longer word would be cut.
inline constexpr int kTrafficWordCapacity = 64;

TrafficWords LoadTrafficWords();
ValuesWords LoadValuesWords();
// A word of the string table alone: a list's heading.
std::u16string LoadWord(UINT id);
