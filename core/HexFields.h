#pragma once

// The hexadecimal fields of the window of further calls: blank-separated tokens, split as the
// send-data field splits them and each read by wcstol in base 16, with "0x" and a sign allowed.
// Unlike the send-data field, which keeps the low bits of any number, a field here is refused
// whole when one of its tokens is not one whole number that fits its element: nothing is cut.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Every token a byte, 00 to ff; no token at all is an empty request.
std::optional<std::vector<std::uint8_t>> HexBytes(std::u16string_view text);
// Every token a register, 0000 to ffff.
std::optional<std::vector<std::uint16_t>> HexWords(std::u16string_view text);
// Exactly one token, a register.
std::optional<std::uint16_t> HexWord(std::u16string_view text);
