#include "HexFields.h"

#include <limits>
#include <string>

#include "SendTokens.h"

namespace {

template <typename Element>
std::optional<std::vector<Element>> HexTokens(std::u16string_view text) {
    std::u16string split(text);
    std::vector<Element> values;
    WCHAR* context = nullptr;
    for (WCHAR* token = wcstok_s(split.data(), kTokenDelimiters, &context); token != nullptr;
         token = wcstok_s(nullptr, kTokenDelimiters, &context)) {
        WCHAR* end = nullptr;
        const LONG value = wcstol(token, &end, kTokenBase);
        if (end == token || *end != 0 || value < 0 || value > std::numeric_limits<Element>::max()) {
            return std::nullopt;
        }
        values.push_back(static_cast<Element>(value));
    }
    return values;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> HexBytes(std::u16string_view text) {
    return HexTokens<std::uint8_t>(text);
}

std::optional<std::vector<std::uint16_t>> HexWords(std::u16string_view text) {
    return HexTokens<std::uint16_t>(text);
}

std::optional<std::uint16_t> HexWord(std::u16string_view text) {
    const std::optional<std::vector<std::uint16_t>> words = HexWords(text);
    if (!words || words->size() != 1) return std::nullopt;
    return words->front();
}
