#pragma once

// Text of the plain logic, all ASCII, as the window layer's 16-bit text.

#include <string>
#include <string_view>

inline void AppendAscii(std::u16string& text, std::string_view ascii) {
    for (char c : ascii) text += static_cast<char16_t>(static_cast<unsigned char>(c));
}

inline std::u16string WidenAscii(std::string_view ascii) {
    std::u16string text;
    AppendAscii(text, ascii);
    return text;
}
