#pragma once

// The 16-bit text types and constants of the run-time layer. Window texts are UTF-16 code units,
// as on the platform these programs come from; nothing here depends on a locale.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using WCHAR = char16_t;
using LONG = std::int32_t;  // the platform's long is 32 bits wide, whatever ours is
using errno_t = int;

// Windows' own C library defines the next two as macros of the same values.

// Count argument of the bounded conversions: write as much as fits, then terminate.
#ifndef _TRUNCATE
inline constexpr std::size_t _TRUNCATE = static_cast<std::size_t>(-1);
#endif

// Result of a bounded conversion that had to cut its output.
#ifndef STRUNCATE
inline constexpr errno_t STRUNCATE = 80;
#endif
