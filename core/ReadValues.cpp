/*
 * Turns a read's address into a table reference, joins registers into one wider number, and writes
 * floating-point values as text. The functions share no state; each result depends on the
 * arguments alone.
 */
#include "ReadValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// "465536" and its terminator, with room to spare; a float's shortest text, likewise.
constexpr std::size_t kReferenceCapacity = 16;
constexpr std::size_t kFloatTextCapacity = 48;

// Each table's digit of its references, in ReadTable's order.
constexpr char kTableDigits[] = {'0', '1', '3', '4'};

std::uint16_t Swapped(std::uint16_t value) {
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

}  // namespace

std::string ReferenceOf(ReadTable table, int address) {
    char text[kReferenceCapacity];
    // Registers count from 0 on the wire and references from 1, so address 99 in HoldingRegisters
    // gives "40100". The ReadTable value indexes kTableDigits, so the two must keep the same
    // order.
    std::snprintf(text, sizeof text, "%c%04d", kTableDigits[static_cast<std::size_t>(table)],
                  address + 1);
    return text;
}

std::uint64_t Combined(std::span<const std::uint16_t> registers, WordOrder order) {
    const bool reversed = order == WordOrder::CDAB || order == WordOrder::DCBA;
    const bool swapped = order == WordOrder::BADC || order == WordOrder::DCBA;
    std::uint64_t value = 0;
    // Each pass moves the earlier words up 16 bits, so the word taken first ends highest: 0x1122,
    // 0x3344 in CDAB give 0x33441122, in BADC 0x22114433.
    for (std::size_t i = 0; i < registers.size(); ++i) {
        const std::uint16_t word = registers[reversed ? registers.size() - 1 - i : i];
        value = value << 16 | (swapped ? Swapped(word) : word);
    }
    return value;
}

std::string FloatText(double value, bool single) {
    // A NaN's sign and payload could otherwise show in the text.
    if (std::isnan(value)) return "NaN";
    char text[kFloatTextCapacity];
    // The cast picks the shortest text for a float: 0.1f gives "0.1", not the longer digits its
    // double value needs.
    const auto result = single ? std::to_chars(text, text + sizeof text, static_cast<float>(value))
                               : std::to_chars(text, text + sizeof text, value);
    // std::to_chars writes no terminator, so the end comes from result.ptr.
    return std::string(text, result.ptr);
}
