#pragma once

// The parts of a status line that every window composing one shares.

#include <cstddef>

#include "platform/crt/WideText.h"

inline constexpr int kStatusCapacity = 256;
inline constexpr int kErrTextCapacity = 256;

inline constexpr WCHAR kSuccessText[] = u"No error";

// The library's text for an error number, worded as on Linux, cut to capacity.
void FormatErrorText(WCHAR* text, int capacity, std::size_t* converted, int errorNumber);
// "ret = <ret> : <text>" and a line end, cut to capacity.
void FormatReturnValueLine(WCHAR* status, int capacity, int ret, const WCHAR* text);
