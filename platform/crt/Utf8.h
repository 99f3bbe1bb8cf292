#pragma once

// 16-bit text as UTF-8, for what leaves the program as bytes: a file's name and its text.

#include <string>
#include <string_view>

// Each surrogate pair as its one character, a lone surrogate as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);
