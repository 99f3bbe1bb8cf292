#include "ReadValues.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "AsciiText.h"

namespace {

constexpr int kLastAddress = 65535;
// The longest texts snprintf writes here, with room to spare: a reference, a float, a register's
// line or a pair's part of it, a bit's line.
constexpr std::size_t kReferenceCapacity = 16;
constexpr std::size_t kFloatTextCapacity = 48;
constexpr std::size_t kRegisterLineCapacity = 160;
constexpr std::size_t kBitLineCapacity = 64;

constexpr WordOrder kOrders[] = {WordOrder::ABCD, WordOrder::CDAB, WordOrder::BADC,
                                 WordOrder::DCBA};
constexpr const char* kOrderNames[] = {"ABCD", "CDAB", "BADC", "DCBA"};

// Each table's digit of its references and its name, in ReadTable's order.
struct TableRow {
    char digit;
    std::u16string TrafficWords::*name;
};

constexpr TableRow kTables[] = {{'0', &TrafficWords::coils},
                                {'1', &TrafficWords::discreteInputs},
                                {'3', &TrafficWords::inputRegisters},
                                {'4', &TrafficWords::holdingRegisters}};

const TableRow& RowOf(ReadTable table) {
    return kTables[static_cast<std::size_t>(table)];
}

std::uint16_t Swapped(std::uint16_t value) {
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

std::string Binary(std::uint16_t value) {
    std::string text(16, '0');
    for (int bit = 0; bit < 16; ++bit) {
        if ((value >> bit & 1) != 0) text[15 - bit] = '1';
    }
    return text;
}

std::u16string Heading(ReadTable table, int address, std::size_t count, const std::u16string& unit,
                       const TrafficWords& words) {
    std::u16string text;
    AppendParts(text, words.*RowOf(table).name, ": ", words.pduAddress, " ",
                std::to_string(address), ", ", words.reference, " ", ReferenceOf(table, address),
                ", ", std::to_string(count), " ", unit, "\r\n");
    return text;
}

// "40001 (0)": a value's reference, then its PDU address. A read near the end can ask for values
// past the last address, which has none after it: those count on from it, "465536 (65535) + 1".
std::string Label(ReadTable table, int address) {
    const int beyond = address - kLastAddress;
    const int at = beyond > 0 ? kLastAddress : address;
    std::string label = ReferenceOf(table, at) + " (" + std::to_string(at) + ")";
    if (beyond > 0) label += " + " + std::to_string(beyond);
    return label;
}

}  // namespace

std::string ReferenceOf(ReadTable table, int address) {
    char text[kReferenceCapacity];
    std::snprintf(text, sizeof text, "%c%04d", RowOf(table).digit, address + 1);
    return text;
}

std::uint64_t Combined(std::span<const std::uint16_t> registers, WordOrder order) {
    const bool reversed = order == WordOrder::CDAB || order == WordOrder::DCBA;
    const bool swapped = order == WordOrder::BADC || order == WordOrder::DCBA;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < registers.size(); ++i) {
        const std::uint16_t word = registers[reversed ? registers.size() - 1 - i : i];
        value = value << 16 | (swapped ? Swapped(word) : word);
    }
    return value;
}

std::string FloatText(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    char text[kFloatTextCapacity];
    const auto result = single ? std::to_chars(text, text + sizeof text, static_cast<float>(value))
                               : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::u16string FormatRegisterValues(ReadTable table, int address,
                                    std::span<const std::uint16_t> registers,
                                    const TrafficWords& words) {
    std::u16string text = Heading(table, address, registers.size(), words.registers, words);
    char line[kRegisterLineCapacity];
    for (std::size_t i = 0; i < registers.size(); ++i) {
        const std::uint16_t value = registers[i];
        const int at = address + static_cast<int>(i);
        std::snprintf(line, sizeof line, "%s: %u  %d  0x%04X  %s\r\n", Label(table, at).c_str(),
                      value, static_cast<std::int16_t>(value), value, Binary(value).c_str());
        AppendAscii(text, line);
    }
    for (std::size_t i = 0; i + 2 <= registers.size(); i += 2) {
        AppendParts(text, Label(table, address + static_cast<int>(i)), words.thirtyTwoBits);
        for (std::size_t order = 0; order < std::size(kOrders); ++order) {
            const auto bits =
                static_cast<std::uint32_t>(Combined(registers.subspan(i, 2), kOrders[order]));
            std::snprintf(line, sizeof line, "  %s %d %u %s", kOrderNames[order],
                          static_cast<std::int32_t>(bits), bits,
                          FloatText(std::bit_cast<float>(bits), true).c_str());
            AppendAscii(text, line);
        }
        text += u"\r\n";
    }
    for (std::size_t i = 0; i + 4 <= registers.size(); i += 4) {
        AppendParts(text, Label(table, address + static_cast<int>(i)), words.sixtyFourBitFloat);
        for (std::size_t order = 0; order < std::size(kOrders); ++order) {
            const double value =
                std::bit_cast<double>(Combined(registers.subspan(i, 4), kOrders[order]));
            AppendParts(text, "  ", kOrderNames[order], " ", FloatText(value, false));
        }
        text += u"\r\n";
    }
    AppendParts(text, words.asciiLead, " ");
    for (std::uint16_t value : registers) {
        for (const int byte : {value >> 8, value & 0xFF}) {
            text += byte >= 0x20 && byte < 0x7F ? static_cast<char16_t>(byte) : u'.';
        }
    }
    text += u"\r\n";
    return text;
}

std::u16string FormatBitValues(ReadTable table, int address, std::span<const std::uint8_t> bits,
                               const TrafficWords& words) {
    std::u16string text = Heading(table, address, bits.size(), words.bits, words);
    char line[kBitLineCapacity];
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const int at = address + static_cast<int>(i);
        std::snprintf(line, sizeof line, "%s: %d\r\n", Label(table, at).c_str(),
                      bits[i] != 0 ? 1 : 0);
        AppendAscii(text, line);
    }
    return text;
}
