#pragma once

// The traffic window's words, from the string table of the build's language.

#include "core/TrafficWords.h"

// Room for each word, terminator included; a longer word would be cut.
inline constexpr int kTrafficWordCapacity = 64;

TrafficWords LoadTrafficWords();
