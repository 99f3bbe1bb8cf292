// 16-bit text as UTF-8: every kind of character, surrogate pairs whole, lone surrogates replaced.

#include <gtest/gtest.h>

#include "platform/crt/Utf8.h"

namespace {

// Runs one conversion check over a table whose rows pair a 16-bit text with the exact UTF-8 bytes
// expected of it.
struct Utf8Row {
    const char* name;
    std::u16string text;
    std::string bytes;
};

class Utf8Test : public testing::TestWithParam<Utf8Row> {};

TEST_P(Utf8Test, IsTheTextsUtf8) {
    EXPECT_EQ(Utf8FromUtf16(GetParam().text), GetParam().bytes);
}

// A surrogate without its partner becomes EF BF BD, the bytes of U+FFFD, and its neighbours stay.
// That row's literal is split before "b", which would otherwise be read as another hex digit of
// \xbd.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Test,
    testing::Values(Utf8Row{"Ascii", u"session.c\t1\n", "session.c\t1\n"},
                    Utf8Row{"Latin1", u"\u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
                    Utf8Row{"Japanese", u"\u8a2d\u5b9a", "\xe8\xa8\xad\xe5\xae\x9a"},
                    Utf8Row{"SurrogatePair", u"\U0001F600", "\xf0\x9f\x98\x80"},
                    Utf8Row{"LoneHighSurrogate", std::u16string{u'a', 0xD800, u'b'},
                            "a\xef\xbf\xbd"
                            "b"},
                    Utf8Row{"LoneLowSurrogate", std::u16string{0xDC00}, "\xef\xbf\xbd"},
                    Utf8Row{"Empty", u"", ""}),
    [](const testing::TestParamInfo<Utf8Row>& info) { return info.param.name; });

}  // namespace
