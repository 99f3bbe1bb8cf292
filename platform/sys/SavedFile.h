#pragma once

// A file the user named, written whole: what it held before is replaced.

#include <string_view>

// False when the file cannot be written in full.
bool SaveWholeFile(std::u16string_view path, std::string_view bytes);
