#pragma once

// Bounded printf-style formatting into byte and 16-bit text. The conversions are the ones the
// programs use: %d (signed 32-bit), %x (unsigned 32-bit, lowercase), %s (a string of the
// format's own character type), %%, each with an optional 0 flag and field width.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>

#include "WideText.h"

using FormatArg = std::variant<std::int32_t, const char*, const WCHAR*>;

// Formats into buffer, writing at most min(count, capacity - 1) characters and always the
// terminator (count is _TRUNCATE in every caller). Returns the characters written, or -1 when the
// output was cut.
int FormatBounded(char* buffer, std::size_t capacity, std::size_t count, const char* format,
                  std::initializer_list<FormatArg> args);
int FormatBounded(WCHAR* buffer, std::size_t capacity, std::size_t count, const WCHAR* format,
                  std::initializer_list<FormatArg> args);

namespace format_detail {
template <typename T>
FormatArg ToFormatArg(T value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int32_t>(value);
    } else {
        return value;
    }
}
}  // namespace format_detail

template <typename... Args>
int _snprintf_s(char* buffer, std::size_t capacity, std::size_t count, const char* format,
                Args... args) {
    return FormatBounded(buffer, capacity, count, format, {format_detail::ToFormatArg(args)...});
}

template <typename... Args>
int _snwprintf_s(WCHAR* buffer, std::size_t capacity, std::size_t count, const WCHAR* format,
                 Args... args) {
    return FormatBounded(buffer, capacity, count, format, {format_detail::ToFormatArg(args)...});
}
