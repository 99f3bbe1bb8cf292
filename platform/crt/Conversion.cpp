/*
 * Parses numbers and splits tokens in 16-bit text, and converts between that text and bytes.
 * wcstol classifies characters through IsWhiteSpace and DigitValue, while wcstok_s keeps its place
 * in the caller's context, so nothing is remembered here between calls. Both string conversions
 * run through BoundedConvert, which owns the bounds, the terminator and the error results; they
 * supply only the mapping of one character.
 */
#include "Conversion.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>

namespace {

// The zero of every script whose ten decimal digits the run-time library accepts.
constexpr std::array<char16_t, 18> kDecimalZeros = {
    u'0',      u'\u0660', u'\u06F0', u'\u0966', u'\u09E6', u'\u0A66',
    u'\u0AE6', u'\u0B66', u'\u0C66', u'\u0CE6', u'\u0D66', u'\u0E50',
    u'\u0ED0', u'\u0F20', u'\u1040', u'\u17E0', u'\u1810', u'\uFF10'};

constexpr int kNoDigit = -1;

// Digit values of the ASCII characters, looked up first since nearly all text is ASCII.
constexpr std::array<signed char, 128> kAsciiDigitValues = [] {
    std::array<signed char, 128> values{};
    for (int c = 0; c < 128; ++c) {
        values[c] = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'z' ? c - 'a' + 10
                    : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                           : kNoDigit;
    }
    return values;
}();

// Letters give 10 to 35 whatever the base, so the caller must compare the result with its base.
// U+0663 gives 3, as its script's zero is U+0660.
int DigitValue(WCHAR c) {
    if (c < kAsciiDigitValues.size()) return kAsciiDigitValues[c];
    for (char16_t zero : kDecimalZeros) {
        if (c >= zero && c <= zero + 9) return c - zero;
    }
    return kNoDigit;
}

bool IsWhiteSpace(WCHAR c) {
    if (c > 0x20 && c < 0x85) return false;  // the common case, first
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsDelimiter(WCHAR c, const WCHAR* delimiters) {
    for (const WCHAR* d = delimiters; *d != 0; ++d) {
        if (*d == c) return true;
    }
    return false;
}

}  // namespace

LONG wcstol(const WCHAR* text, WCHAR** end, int base) {
    const WCHAR* p = text;
    while (IsWhiteSpace(*p)) ++p;
    const bool negative = *p == u'-';
    if (*p == u'+' || *p == u'-') ++p;
    // The prefix counts only when a hex digit follows: "0x1F" gives 31, but "0xg" gives 0 with the
    // end at the x.
    if (base == 16 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2]) >= 0 &&
        DigitValue(p[2]) < 16) {
        p += 2;
    }

    // Magnitudes beyond 2^31 all saturate alike, so the accumulator stops growing there.
    constexpr std::uint64_t kSaturated = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    const WCHAR* firstDigit = p;
    // The kNoDigit test is needed because -1 would pass as below the base. Digits past saturation
    // are still consumed, so the end lies behind the whole number; even 2^32 * 36 + 35 fits in 64
    // bits.
    for (int digit = DigitValue(*p); digit != kNoDigit && digit < base; digit = DigitValue(*++p)) {
        magnitude = std::min(magnitude * static_cast<std::uint64_t>(base) + digit, kSaturated);
    }
    // Without digits, skipped blanks and sign are given back too: for "  -" the end is text
    // itself.
    if (end != nullptr) *end = const_cast<WCHAR*>(p == firstDigit ? text : p);

    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<LONG>::max());
    if (negative) {
        // The negative side reaches one further: 2147483648 passes this test and is negated in 64
        // bits, where it cannot overflow.
        if (magnitude > kMax + 1) return std::numeric_limits<LONG>::min();
        return static_cast<LONG>(-static_cast<std::int64_t>(magnitude));
    }
    return static_cast<LONG>(std::min(magnitude, kMax));
}

WCHAR* wcstok_s(WCHAR* text, const WCHAR* delimiters, WCHAR** context) {
    WCHAR* p = text != nullptr ? text : *context;
    while (*p != 0 && IsDelimiter(*p, delimiters)) ++p;
    // The context stays on the terminator, so further calls with it return nullptr as well.
    if (*p == 0) {
        *context = p;
        return nullptr;
    }
    WCHAR* token = p;
    while (*p != 0 && !IsDelimiter(*p, delimiters)) ++p;
    // Steps past the delimiter only if there was one; otherwise the next call would start beyond
    // the terminator. Runs of delimiters yield no empty tokens: "a,,b" gives "a", then "b".
    if (*p != 0) *p++ = 0;
    *context = p;
    return token;
}

namespace {

// The shared walk of both conversions: copies at most count characters, as many as fit.
template <typename To, typename From, typename Convert>
errno_t BoundedConvert(std::size_t* converted, To* destination, std::size_t capacity,
                       const From* source, std::size_t count, Convert convert) {
    *converted = 0;
    if (destination == nullptr || capacity == 0) return EINVAL;
    std::size_t written = 0;
    // The count is tested before the source is read, so a source of count characters needs no
    // terminator. The last slot is kept for the terminator.
    while (written < count && source[written] != 0 && written + 1 < capacity) {
        if (!convert(source[written], destination[written])) {
            destination[0] = 0;
            return EILSEQ;
        }
        ++written;
    }
    destination[written] = 0;
    *converted = written + 1;
    // For "abcd" and capacity 4 the loop stops after "abc": _TRUNCATE keeps that and reports 4
    // written, while a count of 4 empties the output and returns ERANGE. A count of 3 is no cut.
    const bool cut = written < count && source[written] != 0;
    if (!cut) return 0;
    if (count == _TRUNCATE) return STRUNCATE;
    destination[0] = 0;
    *converted = 0;
    return ERANGE;
}

}  // namespace

errno_t wcstombs_s(std::size_t* converted, char* destination, std::size_t capacity,
                   const WCHAR* source, std::size_t count) {
    return BoundedConvert(converted, destination, capacity, source, count,
                          [](WCHAR from, char& to) {
                              if (from > 0xFF) return false;
                              to = static_cast<char>(from);
                              return true;
                          });
}

errno_t mbstowcs_s(std::size_t* converted, WCHAR* destination, std::size_t capacity,
                   const char* source, std::size_t count) {
    return BoundedConvert(converted, destination, capacity, source, count,
                          [](char from, WCHAR& to) {
                              // Where char is signed, a direct assignment would turn byte 0xE9
                              // into U+FFE9 instead of U+00E9.
                              to = static_cast<unsigned char>(from);
                              return true;
                          });
}
