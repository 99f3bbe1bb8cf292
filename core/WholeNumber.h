#pragma once

// A field's text as a whole decimal number: ASCII digits alone, nothing before, between or after
// them, at most `highest`. Anything else, the empty text included, is no such number.

#include <cstdint>

#include "platform/crt/WideText.h"

bool ReadWholeNumber(const WCHAR* text, std::uint32_t highest, std::uint32_t* value);
