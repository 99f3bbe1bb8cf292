// The send-data field's token walk on any text the field can hold: it stays within the send
// buffers, stores each token in turn, and each ASCII token's value is glibc's wcstol, clamped to
// 32 bits and cut to the element.

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <vector>

#include "FuzzInput.h"
#include "core/SendTokens.h"

namespace {

constexpr std::size_t kFieldCapacity = 5000;  // the longest text the window reads from the field
constexpr std::size_t kCoils = 1968;
constexpr std::size_t kRegisters = 123;

template <typename Element>
void Check(const std::u16string& text, std::size_t capacity) {
    std::u16string split = text;
    std::vector<Element> buffer(capacity);
    const std::size_t stored = StoreSendTokens(split.data(), buffer.data(), capacity);

    std::wstring wide = Widened(text);
    std::vector<std::wstring> tokens;
    wchar_t* state = nullptr;
    for (wchar_t* t = std::wcstok(wide.data(), L" ", &state); t != nullptr;
         t = std::wcstok(nullptr, L" ", &state)) {
        tokens.emplace_back(t);
    }
    if (stored != std::min(tokens.size(), capacity)) std::abort();
    for (std::size_t i = 0; i < stored; ++i) {
        const std::u16string token(tokens[i].begin(), tokens[i].end());
        if (!IsAscii(token)) continue;
        const long value =
            std::clamp<long>(std::wcstol(tokens[i].c_str(), nullptr, 16),
                             std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
        if (buffer[i] != static_cast<Element>(value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    std::u16string text = input.Text();
    if (text.size() >= kFieldCapacity) text.resize(kFieldCapacity - 1);
    Check<std::uint8_t>(text, kCoils);
    Check<std::uint16_t>(text, kRegisters);
    Check<std::uint16_t>(text, 1);
    return 0;
}
