// The run-time functions on 16-bit text, each over a table of named cases.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/crt/Conversion.h"
#include "platform/crt/Format.h"

namespace {

// LONG has 32 bits here, as on Windows, while long has 64 on 64-bit Linux. The expected values
// therefore saturate at the 32-bit limits.
struct NumberCase {
    const char* name;
    std::u16string text;
    LONG value;
};

class DecimalValue : public testing::TestWithParam<NumberCase> {};

TEST_P(DecimalValue, ConvertsLikeTheRunTime) {
    EXPECT_EQ(wcstol(GetParam().text.c_str(), nullptr, 10), GetParam().value);
}

// Conversion skips leading white space, takes one sign and stops at the first character that is no
// digit, so "  +12abc" gives 12 and "1.5" gives 1. Digits of other scripts count by their value.
// The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalValue,
    testing::Values(NumberCase{"BlanksSignDigitsLetters", u"  +12abc", 12},
                    NumberCase{"Negative", u"-5", -5}, NumberCase{"LettersOnly", u"abc", 0},
                    NumberCase{"Empty", u"", 0},
                    NumberCase{"ElevenNinesSaturate", u"99999999999", 2147483647},
                    NumberCase{"NegativeElevenNinesSaturate", u"-99999999999", -2147483647 - 1},
                    NumberCase{"FullWidthDigits", u"\uFF11\uFF12", 12},
                    NumberCase{"ArabicIndicDigits", u"\u0664\u0662", 42},
                    NumberCase{"StopsAtFullStop", u"1.5", 1},
                    NumberCase{"IdeographicSpaceIsWhiteSpace", u"\u300012", 12},
                    NumberCase{"HundredFiftyDigits", std::u16string(150, u'9'), 2147483647},
                    NumberCase{"SignWithoutDigits", u"-", 0}),
    [](const auto& info) { return info.param.name; });

// A send-data token as stored in a coil byte and a register word.
struct TokenCase {
    const char* name;
    std::u16string token;
    std::uint8_t coil;
    std::uint16_t word;
};

class TokenValue : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenValue, KeepsTheLowBitsOfTheSaturated32BitValue) {
    // The text is read in base 16 and saturated to 32 bits before the casts cut it. "12345" is
    // 0x12345, so the coil keeps 0x45 and the word 0x2345.
    const LONG value = wcstol(GetParam().token.c_str(), nullptr, 16);
    EXPECT_EQ(static_cast<std::uint8_t>(value), GetParam().coil);
    EXPECT_EQ(static_cast<std::uint16_t>(value), GetParam().word);
}

// Saturation decides the large cases: "80000000" becomes 0x7FFFFFFF, whose low bits are all ones,
// while "-80000001" becomes the minimum 0x80000000, whose low bits are all zero. "7FFF0000" still
// fits and ends in zeros by itself.
INSTANTIATE_TEST_SUITE_P(
    Table, TokenValue,
    testing::Values(
        TokenCase{"One", u"1", 0x01, 0x0001}, TokenCase{"Plain1A", u"1A", 0x1A, 0x001A},
        TokenCase{"Prefixed0x1A", u"0x1A", 0x1A, 0x001A},
        TokenCase{"Prefixed0X1A", u"0X1A", 0x1A, 0x001A}, TokenCase{"Plus1A", u"+1A", 0x1A, 0x001A},
        TokenCase{"LowerFF", u"ff", 0xFF, 0x00FF}, TokenCase{"MinusOne", u"-1", 0xFF, 0xFFFF},
        TokenCase{"Hundred", u"100", 0x00, 0x0100}, TokenCase{"FiveDigits", u"12345", 0x45, 0x2345},
        TokenCase{"7FFF0000", u"7FFF0000", 0x00, 0x0000},
        TokenCase{"80000000Saturates", u"80000000", 0xFF, 0xFFFF},
        TokenCase{"FFFFFFFFSaturates", u"FFFFFFFF", 0xFF, 0xFFFF},
        TokenCase{"100000000Saturates", u"100000000", 0xFF, 0xFFFF},
        TokenCase{"BelowMinimumSaturates", u"-80000001", 0x00, 0x0000},
        TokenCase{"StopsAtG", u"5G", 0x05, 0x0005}, TokenCase{"StopsAtMinus", u"5-2", 0x05, 0x0005},
        TokenCase{"NoDigit", u"G", 0x00, 0x0000}, TokenCase{"PrefixAlone", u"0x", 0x00, 0x0000},
        TokenCase{"PrefixThenNoDigit", u"0xG", 0x00, 0x0000},
        TokenCase{"FullWidthDecimalDigits", u"\uFF11\uFF10", 0x10, 0x0010},
        TokenCase{"FullWidthLettersAreNoDigits", u"\uFF21", 0x00, 0x0000},
        TokenCase{"TabEndsTheValue", u"12\t34", 0x12, 0x0012}),
    [](const auto& info) { return info.param.name; });

TEST(WcstolEnd, PointsPastTheDigitsOrAtTheStart) {
    const std::u16string text = u" 0x1fz";
    WCHAR* end = nullptr;
    wcstol(text.c_str(), &end, 16);
    // The blank, the 0, the x, the 1 and the f are consumed; z stops the conversion at index 5.
    EXPECT_EQ(end - text.c_str(), 5);
    const std::u16string none = u"0xg";
    wcstol(none.c_str(), &end, 16);
    EXPECT_EQ(end - none.c_str(), 1);  // the zero before the x
    const std::u16string letters = u"  zz";
    wcstol(letters.c_str(), &end, 10);
    // Without a digit the end goes back to the very start, before the blanks that were skipped.
    EXPECT_EQ(end, letters.c_str());
}

// Takes its text by value because wcstok_s writes terminators into the buffer it splits; the
// caller's string stays whole.
std::vector<std::u16string> Tokens(std::u16string text) {
    std::vector<std::u16string> tokens;
    WCHAR* context = nullptr;
    // The first call passes the text and later ones pass null, going on from the position kept in
    // context.
    for (WCHAR* token = wcstok_s(text.data(), u" ", &context); token != nullptr;
         token = wcstok_s(nullptr, u" ", &context)) {
        tokens.emplace_back(token);
    }
    return tokens;
}

TEST(WcstokS, SplitsAtBlanksOnly) {
    using Tokens_ = std::vector<std::u16string>;
    EXPECT_EQ(Tokens(u"   1   2   3   "), (Tokens_{u"1", u"2", u"3"}));
    EXPECT_EQ(Tokens(u"1\t2 \u30003"), (Tokens_{u"1\t2", u"\u30003"}));
    // Empty or blank text gives no token at all, not one empty token.
    EXPECT_EQ(Tokens(u""), Tokens_{});
    EXPECT_EQ(Tokens(u"    "), Tokens_{});
}

TEST(WcstombsS, ConvertsLatin1ByteForByte) {
    char bytes[8];
    // Starts at a value the call cannot produce here, so the check below shows that the count was
    // written.
    std::size_t converted = 99;
    EXPECT_EQ(wcstombs_s(&converted, bytes, sizeof bytes, u"A\u00E9z", _TRUNCATE), 0);
    EXPECT_STREQ(bytes, "A\xE9z");
    // Three characters and the terminator.
    EXPECT_EQ(converted, 4u);
}

TEST(WcstombsS, FailsWholeOnACharacterAboveFF) {
    // The old content shows that a failure empties the buffer instead of leaving it as it was.
    char bytes[8] = "junk";
    std::size_t converted = 99;
    // The two letters before the bad character would convert, yet nothing of them is kept.
    EXPECT_EQ(wcstombs_s(&converted, bytes, sizeof bytes, u"CO\u0100M", _TRUNCATE), EILSEQ);
    EXPECT_STREQ(bytes, "");
    EXPECT_EQ(converted, 0u);
}

TEST(WcstombsS, TruncateCutsAndTerminates) {
    char bytes[4];
    std::size_t converted = 0;
    // Four bytes hold three characters and the terminator. The cut is reported by the return
    // value, while the count of 4 covers what was stored.
    EXPECT_EQ(wcstombs_s(&converted, bytes, sizeof bytes, u"COM100", _TRUNCATE), STRUNCATE);
    EXPECT_STREQ(bytes, "COM");
    EXPECT_EQ(converted, 4u);
}

TEST(MbstowcsS, ConvertsByteForByteAndCutsAtTheCapacity) {
    WCHAR wide[4];
    std::size_t converted = 0;
    // The literal is in two pieces because b and c are hexadecimal digits and would otherwise be
    // read as part of the \xFF escape.
    EXPECT_EQ(mbstowcs_s(&converted, wide, 4,
                         "\xFF"
                         "bc",
                         _TRUNCATE),
              0);
    EXPECT_EQ(std::u16string(wide),
              u"\u00FF"
              u"bc");
    EXPECT_EQ(mbstowcs_s(&converted, wide, 4, "abcdef", _TRUNCATE), STRUNCATE);
    EXPECT_EQ(std::u16string(wide), u"abc");
    EXPECT_EQ(converted, 4u);
}

TEST(Snwprintf, FormatsTheConversionsTheProgramsUse) {
    WCHAR text[64];
    // The result counts characters without the terminator: 6 for "ret = ", 11 for the number, 3
    // for " : ", 8 for the text and 1 for the line feed make 29.
    EXPECT_EQ(_snwprintf_s(text, 64, _TRUNCATE, u"ret = %d : %s\n", -2147483647 - 1, u"No error"),
              29);
    EXPECT_EQ(std::u16string(text), u"ret = -2147483648 : No error\n");
    _snwprintf_s(text, 64, _TRUNCATE, u"%04x %x %04x %%", 0xab, 0, 0xbeef);
    EXPECT_EQ(std::u16string(text), u"00ab 0 beef %");
    // The sign counts towards the width of 5: blanks go before it, but zeros go between it and the
    // digits.
    _snwprintf_s(text, 64, _TRUNCATE, u"[%5d|%05d|%3s]", -42, -42, u"a");
    EXPECT_EQ(std::u16string(text), u"[  -42|-0042|  a]");
}

TEST(Snwprintf, TruncateCutsTerminatesAndReportsMinusOne) {
    WCHAR text[8];
    // The full text "errno = 22" has 10 characters, and the buffer takes 7 and the terminator. A
    // cut gives -1, not a length.
    EXPECT_EQ(_snwprintf_s(text, 8, _TRUNCATE, u"errno = %d", 22), -1);
    EXPECT_EQ(std::u16string(text), u"errno =");
}

TEST(Snwprintf, AWidthBeyondAnIntIsCutLikeAnyWideField) {
    WCHAR text[8];
    // The width is too large for an int, so it must not wrap to a small or negative one. The
    // padding alone fills the 7 places and the digit 7 falls beyond the cut; the second call does
    // the same with blanks at the largest int.
    EXPECT_EQ(_snwprintf_s(text, 8, _TRUNCATE, u"%099999999999d", 7), -1);
    EXPECT_EQ(std::u16string(text), u"0000000");
    EXPECT_EQ(_snwprintf_s(text, 8, _TRUNCATE, u"%2147483647s", u""), -1);
    EXPECT_EQ(std::u16string(text), u"       ");
}

TEST(Snprintf, FormatsByteText) {
    char text[16];
    EXPECT_EQ(_snprintf_s(text, sizeof text, _TRUNCATE, "/dev/%s", "ttyS0"), 10);
    EXPECT_STREQ(text, "/dev/ttyS0");
    // The capacity passed is 6 although the array is larger, so 5 characters and the terminator
    // remain.
    EXPECT_EQ(_snprintf_s(text, 6, _TRUNCATE, "/dev/%s", "ttyS0"), -1);
    EXPECT_STREQ(text, "/dev/");
}

}  // namespace
