#pragma once

// A typed value as the registers a write puts into a device: the inverse of Combined, in the same
// word orders (ABCD as the registers go, CDAB with the registers in reverse order, BADC with the
// two bytes of each register swapped, DCBA both).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ReadValues.h"

enum class ValueType { Int16, Uint16, Int32, Uint32, Float32, Int64, Uint64, Float64 };

// The names a person picks them by, in the enumerations' order.
inline constexpr std::array<const char16_t*, 8> kValueTypeNames = {
    u"int16", u"uint16", u"int32", u"uint32", u"float32", u"int64", u"uint64", u"float64"};
inline constexpr std::array<const char16_t*, 4> kWordOrderNames = {u"ABCD", u"CDAB", u"BADC",
                                                                   u"DCBA"};

std::optional<ValueType> ValueTypeNamed(std::u16string_view name);
std::optional<WordOrder> WordOrderNamed(std::u16string_view name);

// How many registers a value of the type fills: 1, 2 or 4.
std::size_t RegisterCount(ValueType type);

// The count registers (1, 2 or 4) whose Combined value in the order is bits' low 16 * count bits.
std::vector<std::uint16_t> SplitIntoRegisters(std::uint64_t bits, std::size_t count,
                                              WordOrder order);

// The registers of value, written in decimal (a float also as "nan", "inf", "-inf", "1e-3"...),
// blanks around it allowed; nothing when the text is not one whole value of the type, or lies
// outside its range: a value is never cut or clamped.
std::optional<std::vector<std::uint16_t>> TypedRegisters(std::u16string_view value, ValueType type,
                                                         WordOrder order);
