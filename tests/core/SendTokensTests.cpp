// The token walk reads short ASCII tokens itself and hands the rest to wcstol: both ways must
// store what wcstol makes of the token.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SendTokens.h"

namespace {

TEST(SendTokens, EveryTokenHoldsWcstolsValue) {
    const std::vector<std::u16string> tokens = {
        u"0",         u"1",  u"7fffffF", u"1234567", u"12345678", u"fffffffF", u"123456789abc",
        u"0x1f",      u"-1", u"+a",      u"5g",      u"g",        u"\t5",      u"\xff11\xff12",
        u"-80000000", u"x"};
    std::u16string text;
    for (const std::u16string& token : tokens) text += token + u"  ";
    std::vector<std::uint32_t> stored(tokens.size() + 1, 0xAAAAAAAA);
    ASSERT_EQ(StoreSendTokens(text.data(), stored.data(), stored.size()), tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i], static_cast<std::uint32_t>(wcstol(tokens[i].c_str(), nullptr, 16)));
    }
    EXPECT_EQ(stored.back(), 0xAAAAAAAAu);
}

}  // namespace
