// The hexadecimal fields of the window of further calls on any text a field can hold: a field is
// taken only when every blank-separated ASCII token is one whole base-16 number that glibc's
// wcstol reads to the same value within the element's range, and then each token is taken.

#include <cstdlib>
#include <cwchar>
#include <limits>
#include <vector>

#include "FuzzInput.h"
#include "core/HexFields.h"

namespace {

constexpr std::size_t kFieldCapacity = 5000;  // the longest text the window reads from a field

template <typename Element>
void Check(const std::u16string& text, const std::optional<std::vector<Element>>& values) {
    if (!values || !IsAscii(text)) return;
    std::wstring wide = Widened(text);
    std::size_t count = 0;
    wchar_t* state = nullptr;
    for (wchar_t* token = std::wcstok(wide.data(), L" ", &state); token != nullptr;
         token = std::wcstok(nullptr, L" ", &state), ++count) {
        wchar_t* end = nullptr;
        const long value = std::wcstol(token, &end, 16);
        if (count >= values->size() || *end != 0 || value < 0 ||
            value > std::numeric_limits<Element>::max() || (*values)[count] != value) {
            std::abort();
        }
    }
    if (count != values->size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    std::u16string text = input.Text();
    if (text.size() >= kFieldCapacity) text.resize(kFieldCapacity - 1);
    Check(text, HexBytes(text));
    Check(text, HexWords(text));
    const std::optional<std::uint16_t> word = HexWord(text);
    if (word && HexWords(text) != std::vector<std::uint16_t>{*word}) std::abort();
    return 0;
}
