#pragma once

// What the values of a read are read with: the 1-based reference of a value in its table, and
// registers taken together as one wider number in one of the four orders a device's manual may
// give. The orders name the bytes as the registers came, A first: ABCD as they came, CDAB with
// the registers in reverse order, BADC with the two bytes of each register swapped, DCBA both.

#include <cstdint>
#include <span>
#include <string>

enum class ReadTable { Coils, DiscreteInputs, InputRegisters, HoldingRegisters };

// "40001" for holding register 0: the table's digit, then the address plus one in at least four
// digits.
std::string ReferenceOf(ReadTable table, int address);

enum class WordOrder { ABCD, CDAB, BADC, DCBA };

// The registers (2 or 4) as one number in the given order, the first byte highest.
std::uint64_t Combined(std::span<const std::uint16_t> registers, WordOrder order);
// A float or double as text: shortest round trip, "NaN", "inf", "-inf", "-0".
std::string FloatText(double value, bool single);
