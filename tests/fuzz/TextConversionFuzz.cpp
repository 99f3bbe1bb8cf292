// wcstombs_s and mbstowcs_s at any capacity: always terminated within it, Latin-1 text comes back
// unchanged, and ASCII converts as glibc's wcstombs does.

#include <cstdlib>
#include <cstring>

#include "FuzzInput.h"
#include "platform/crt/Conversion.h"

namespace {

// Latin-1 is exactly the first 256 code points, so each such character fits one byte of the same
// value.
bool IsLatin1(const std::u16string& text) {
    for (char16_t c : text) {
        if (c > 0xFF) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::size_t capacity = 1 + input.Byte();
    const std::u16string text = input.Text();

    std::string bytes(capacity, '\xAA');
    std::size_t converted = 0;
    const errno_t result = wcstombs_s(&converted, bytes.data(), capacity, text.c_str(), _TRUNCATE);
    const std::size_t length = std::strlen(bytes.c_str());
    if (length >= capacity) std::abort();
    const std::size_t kept = std::min(text.size(), capacity - 1);
    // Only the part that fits is judged: a wider character beyond the cut must not make the
    // conversion fail.
    const bool latin1 = IsLatin1(text.substr(0, kept));
    if (!latin1) {
        // A failed conversion must leave an empty string and a zero count, not the characters
        // before the bad one.
        if (result != EILSEQ || length != 0 || converted != 0) std::abort();
        return 0;
    }
    // The count includes the terminator: five characters into a capacity of 4 keep 3, report 4 and
    // return STRUNCATE.
    if (result != (kept < text.size() ? STRUNCATE : 0) || length != kept || converted != kept + 1) {
        std::abort();
    }

    std::u16string back(capacity, u'\xAAAA');
    mbstowcs_s(&converted, back.data(), capacity, bytes.c_str(), _TRUNCATE);
    if (std::u16string(back.c_str()) != text.substr(0, kept)) std::abort();

    // The reference has room for the whole text, so it is cut to the kept length before comparing.
    if (IsAscii(text)) {
        std::string reference(text.size() + 1, '\0');
        std::wcstombs(reference.data(), Widened(text).c_str(), reference.size());
        if (reference.substr(0, kept) != std::string(bytes.c_str())) std::abort();
    }
    return 0;
}
