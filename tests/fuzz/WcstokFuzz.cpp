// wcstok_s on any text and delimiters must split as glibc's wcstok does.

#include <cstdlib>
#include <cwchar>
#include <vector>

#include "FuzzInput.h"
#include "platform/crt/Conversion.h"

// Splits the same text with both functions and aborts on the first difference in token count or
// content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    std::u16string delimiters(1 + input.Byte() % 3, u' ');
    // Setting bit 5 keeps a delimiter from being null, which would end the set early: byte 0x00
    // gives a space, 0x41 gives 'a'.
    for (char16_t& d : delimiters) d = static_cast<char16_t>(input.Byte() | 0x20);
    const std::u16string original = input.Text();
    std::u16string text = original;  // split in place

    std::vector<std::u16string> tokens;
    WCHAR* context = nullptr;
    // Only the first call passes the text; the later ones pass null and go on from context.
    for (WCHAR* token = wcstok_s(text.data(), delimiters.c_str(), &context); token != nullptr;
         token = wcstok_s(nullptr, delimiters.c_str(), &context)) {
        tokens.emplace_back(token);
    }

    // Taken from original, because the loop above has written terminators into text.
    std::wstring wide = Widened(original);
    const std::wstring wideDelimiters = Widened(delimiters);
    std::vector<std::wstring> reference;
    wchar_t* state = nullptr;
    for (wchar_t* token = std::wcstok(wide.data(), wideDelimiters.c_str(), &state);
         token != nullptr; token = std::wcstok(nullptr, wideDelimiters.c_str(), &state)) {
        reference.emplace_back(token);
    }
    // Equal counts also keep the index below valid in both lists.
    if (tokens.size() != reference.size()) std::abort();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (Widened(tokens[i]) != reference[i]) std::abort();
    }
    return 0;
}
