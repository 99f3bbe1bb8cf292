/*
 * Turns arbitrary bytes into printable ASCII for generated C source, either as a quoted string
 * literal or as the inside of a block comment.
 */
#include "CSourceText.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsPrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

}  // namespace

std::string CStringLiteral(std::string_view bytes) {
    std::string literal = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            literal += '\\';
            literal += c;
        } else if (IsPrintableAscii(byte)) {
            literal += c;
        } else {
            // Always three digits, so that a digit after it cannot join the escape.
            literal += '\\';
            // The unsigned byte splits into 2, 3 and 3 bits: 0x0A gives \012 and 0xFF gives \377.
            literal += static_cast<char>('0' + (byte >> 6));
            literal += static_cast<char>('0' + ((byte >> 3) & 7));
            literal += static_cast<char>('0' + (byte & 7));
        }
    }
    literal += '"';
    return literal;
}

std::string CCommentText(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash too, as \x5c, keeps a literal \x41 in the input distinct from an
        // escaped byte.
        if (!IsPrintableAscii(byte) || c == '\\') {
            text += "\\x";
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xF];
        } else {
            // Neither "*/" nor "/*" (which compilers warn of) may form.
            const bool joins = (c == '/' && !text.empty() && text.back() == '*') ||
                               (c == '*' && !text.empty() && text.back() == '/');
            if (joins) text += ' ';
            text += c;
        }
    }
    return text;
}
