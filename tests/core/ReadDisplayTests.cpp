// The read display's direct formatting writes what the formats "%x " and "%04x " write, value by
// value and when the text runs out of room.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ReadDisplay.h"
#include "platform/crt/Format.h"

namespace {

// Builds the expected text with one formatted print per value, each starting on the terminator of
// the one before.
template <typename Element>
std::u16string ByFormat(const std::vector<Element>& values, std::size_t capacity,
                        const WCHAR* format) {
    std::u16string text(capacity, u'\0');
    std::size_t length = 0;
    for (Element value : values) {
        const int written =
            _snwprintf_s(text.data() + length, capacity - length, _TRUNCATE, format, value);
        // With _TRUNCATE a negative result means the value was cut to fit and terminated, so the
        // text so far is already the full expectation.
        if (written < 0) return text.c_str();
        length += static_cast<std::size_t>(written);
    }
    return text.c_str();
}

template <typename Element>
std::u16string Direct(const std::vector<Element>& values, std::size_t capacity, int digits) {
    // The filler is nonzero, so a terminator found later must have been written by the function
    // under test.
    std::u16string text(capacity, u'\xAAAA');
    const std::size_t length = FormatReadValues(text.data(), capacity, values.data(),
                                                static_cast<int>(values.size()), digits);
    // The returned length excludes the terminator and must point exactly at it.
    EXPECT_EQ(text[length], u'\0');
    return text.c_str();
}

TEST(ReadDisplay, WritesWhatTheFormatsWriteAtEveryCapacity) {
    const std::vector<std::uint8_t> bits = {0, 1, 1, 0, 0xab, 0xff};
    const std::vector<std::uint16_t> registers = {0, 1, 0xf, 0xab, 0x1ab, 0xbeef, 0xffff};
    // The bits need 14 characters and the registers 35, plus a terminator, so the capacities run
    // from room for the terminator alone, through cuts at each position inside a value, to room to
    // spare.
    for (std::size_t capacity = 1; capacity < 40; ++capacity) {
        EXPECT_EQ(Direct(bits, capacity, kBitDigits), ByFormat(bits, capacity, u"%x ")) << capacity;
        EXPECT_EQ(Direct(registers, capacity, kRegisterDigits),
                  ByFormat(registers, capacity, u"%04x "))
            << capacity;
    }
}

}  // namespace
