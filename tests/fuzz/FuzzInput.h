#pragma once

// Turns a fuzzer's bytes into the inputs of the run-time functions: small numbers taken from the
// front, then 16-bit text from the rest.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/crt/WideText.h"

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        return static_cast<std::int32_t>(value);
    }

    // The rest, two bytes a character, up to the first zero character.
    std::u16string Text() {
        std::u16string text;
        while (position_ + 1 < size_) {
            const auto c = static_cast<char16_t>(data_[position_] | data_[position_ + 1] << 8);
            position_ += 2;
            if (c == 0) break;
            text.push_back(c);
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

inline bool IsAscii(const std::u16string& text) {
    for (char16_t c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

inline std::wstring Widened(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}
