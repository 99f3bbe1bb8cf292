#pragma once

// Number parsing, tokenizing and byte/wide conversion on 16-bit text, with the semantics of the
// platform's run-time library in its default ("C") locale.

#include "WideText.h"

// Parses a signed integer in the given base (2 to 36): leading white space, one optional sign, for
// base 16 an optional "0x" or "0X", then digits up to the first character that is none. Unicode
// decimal digits count as 0 to 9. Saturates to the 32-bit range. *end, if given, points past the
// last digit, or at text when there was none.
LONG wcstol(const WCHAR* text, WCHAR** end, int base);

// Splits text in place at any of the delimiters; pass text first, then nullptr with the same
// context.
WCHAR* wcstok_s(WCHAR* text, const WCHAR* delimiters, WCHAR** context);

// Wide to byte text, each character U+0000 to U+00FF becoming the byte of the same value. A
// character above U+00FF fails the whole conversion: empty output, *converted 0, EILSEQ. count
// bounds the characters taken (_TRUNCATE: as many as fit, then STRUNCATE). *converted receives
// the characters written, terminator included.
errno_t wcstombs_s(std::size_t* converted, char* destination, std::size_t capacity,
                   const WCHAR* source, std::size_t count);

// Byte to wide text, byte for byte; bounds and results as wcstombs_s.
errno_t mbstowcs_s(std::size_t* converted, WCHAR* destination, std::size_t capacity,
                   const char* source, std::size_t count);
