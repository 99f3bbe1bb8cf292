#pragma once

// Text of the plain logic, all ASCII, as the window layer's 16-bit text, and joined with the
// words of the build's language, which are 16-bit text already.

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

inline void AppendPart(std::u16string& text, std::string_view ascii) {
    AppendAscii(text, ascii);
}

inline void AppendPart(std::u16string& text, std::u16string_view words) {
    text += words;
}

// Appends each part in turn, ASCII and 16-bit text alike.
template <typename... Parts>
void AppendParts(std::u16string& text, const Parts&... parts) {
    (AppendPart(text, parts), ...);
}
