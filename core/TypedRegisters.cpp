/*
 * Converts a typed value such as "-2" or "1.5" into the 16-bit registers that hold it. The text is
 * trimmed, parsed and range-checked into a 64-bit pattern, of which the low 16, 32 or 64 bits are
 * split into registers and arranged in the chosen word order. Text that fails at any stage gives
 * nothing, so no partly converted value comes out. The name lookups turn a displayed name back
 * into its enumerator.
 */
#include "TypedRegisters.h"

#include <bit>
#include <charconv>
#include <limits>
#include <string>

namespace {

// Compares exactly, case included. The callers cast the index to an enumerator, so each name table
// must list its names in the order of the enumerators' values.
template <std::size_t N>
std::optional<std::size_t> IndexNamed(const std::array<const char16_t*, N>& names,
                                      std::u16string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) return i;
    }
    return std::nullopt;
}

// The low 16 * count bits as count registers, the highest first (ABCD).
std::vector<std::uint16_t> HighestFirst(std::uint64_t bits, std::size_t count) {
    std::vector<std::uint16_t> registers(count);
    for (std::size_t i = 0; i < count; ++i) {
        // For 0x12345678 in two registers the shifts are 16 and 0, giving 0x1234 and 0x5678. The
        // count must not exceed 4, since a shift by 64 bits or more is undefined.
        registers[i] = static_cast<std::uint16_t>(bits >> 16 * (count - 1 - i));
    }
    return registers;
}

// The text without the blanks around it, as bytes; nothing when a character is not ASCII.
std::optional<std::string> TrimmedAscii(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    // Blank input becomes an empty string, which WholeNumber then refuses because from_chars finds
    // no number in it.
    if (first == std::u16string_view::npos) return std::string();
    text = text.substr(first, text.find_last_not_of(u' ') - first + 1);
    std::string ascii;
    for (char16_t c : text) {
        if (c >= 0x80) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    return ascii;
}

// One whole number of type Number in text, nothing otherwise.
template <typename Number>
std::optional<Number> WholeNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring the parse to stop at the end refuses "12x" and, for integers, "1.5". from_chars
    // also takes no leading plus sign, and no minus sign for an unsigned type.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// The bits of an integer of the given range, sign-extended to 64 bits.
template <typename Wide>
std::optional<std::uint64_t> IntegerBits(const std::string& text, Wide lowest, Wide highest) {
    const std::optional<Wide> number = WholeNumber<Wide>(text);
    if (!number || *number < lowest || *number > highest) return std::nullopt;
    // A negative number wraps modulo 2^64, so -2 becomes 0xFFFFFFFFFFFFFFFE; the low 16 bits,
    // 0xFFFE, are what an Int16 register needs.
    return static_cast<std::uint64_t>(*number);
}

// Integers are parsed at 64 bits and then held to the range of their type, so 65536 as Uint16 is
// refused instead of being cut to 0.
std::optional<std::uint64_t> BitsOf(const std::string& text, ValueType type) {
    using Signed = std::int64_t;
    using Unsigned = std::uint64_t;
    switch (type) {
        case ValueType::Int16:
            return IntegerBits<Signed>(text, std::numeric_limits<std::int16_t>::min(),
                                       std::numeric_limits<std::int16_t>::max());
        case ValueType::Uint16:
            return IntegerBits<Unsigned>(text, 0, std::numeric_limits<std::uint16_t>::max());
        case ValueType::Int32:
            return IntegerBits<Signed>(text, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max());
        case ValueType::Uint32:
            return IntegerBits<Unsigned>(text, 0, std::numeric_limits<std::uint32_t>::max());
        case ValueType::Int64:
            return IntegerBits<Signed>(text, std::numeric_limits<Signed>::min(),
                                       std::numeric_limits<Signed>::max());
        case ValueType::Uint64:
            return IntegerBits<Unsigned>(text, 0, std::numeric_limits<Unsigned>::max());
        case ValueType::Float32:
            // Parsed directly as float, so the text is rounded once. Its 32-bit pattern lands in
            // the low half of the result: 1.0 gives 0x3F800000, hence registers 0x3F80 and 0x0000
            // before reordering.
            if (const std::optional<float> number = WholeNumber<float>(text)) {
                return std::bit_cast<std::uint32_t>(*number);
            }
            return std::nullopt;
        case ValueType::Float64:
            if (const std::optional<double> number = WholeNumber<double>(text)) {
                return std::bit_cast<std::uint64_t>(*number);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ValueType> ValueTypeNamed(std::u16string_view name) {
    const std::optional<std::size_t> index = IndexNamed(kValueTypeNames, name);
    if (!index) return std::nullopt;
    return static_cast<ValueType>(*index);
}

std::optional<WordOrder> WordOrderNamed(std::u16string_view name) {
    const std::optional<std::size_t> index = IndexNamed(kWordOrderNames, name);
    if (!index) return std::nullopt;
    return static_cast<WordOrder>(*index);
}

// Must agree with the widths BitsOf produces, because SplitIntoRegisters drops all bits above this
// many registers.
std::size_t RegisterCount(ValueType type) {
    switch (type) {
        case ValueType::Int16:
        case ValueType::Uint16:
            return 1;
        case ValueType::Int32:
        case ValueType::Uint32:
        case ValueType::Float32:
            return 2;
        case ValueType::Int64:
        case ValueType::Uint64:
        case ValueType::Float64:
            return 4;
    }
    return 1;
}

// In an order that reverses the registers, 0x12345678 is first split into 0x1234 and 0x5678,
// combined to 0x56781234, and split again into 0x5678 and 0x1234.
std::vector<std::uint16_t> SplitIntoRegisters(std::uint64_t bits, std::size_t count,
                                              WordOrder order) {
    // Reversing the registers and swapping their bytes each undo themselves, so the order that
    // Combined reads registers in is also the order that puts them back.
    return HighestFirst(Combined(HighestFirst(bits, count), order), count);
}

std::optional<std::vector<std::uint16_t>> TypedRegisters(std::u16string_view value, ValueType type,
                                                         WordOrder order) {
    const std::optional<std::string> text = TrimmedAscii(value);
    if (!text) return std::nullopt;
    const std::optional<std::uint64_t> bits = BitsOf(*text, type);
    if (!bits) return std::nullopt;
    return SplitIntoRegisters(*bits, RegisterCount(type), order);
}
