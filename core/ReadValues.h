#pragma once

// The values of one read in the forms a device's manual may give them: each register unsigned,
// signed, hexadecimal and binary; each pair of registers as a 32-bit signed, unsigned and float
// value and each four as a 64-bit float, in the four orders; the registers as ASCII; bits as 0/1.
// Each value carries its address both ways: the PDU address sent and the 1-based reference of
// its table.
//
// The orders name the bytes as the registers came, A first: ABCD as they came, CDAB with the
// registers in reverse order, BADC with the two bytes of each register swapped, DCBA both.

#include <cstdint>
#include <span>
#include <string>

#include "TrafficWords.h"

enum class ReadTable { Coils, DiscreteInputs, InputRegisters, HoldingRegisters };

// "40001" for holding register 0: the table's digit, then the address plus one in at least four
// digits.
std::string ReferenceOf(ReadTable table, int address);

// Lines ending in "\r\n", their words in the build's language.
std::u16string FormatRegisterValues(ReadTable table, int address,
                                    std::span<const std::uint16_t> registers,
                                    const TrafficWords& words);
std::u16string FormatBitValues(ReadTable table, int address, std::span<const std::uint8_t> bits,
                               const TrafficWords& words);

enum class WordOrder { ABCD, CDAB, BADC, DCBA };

// The registers (2 or 4) as one number in the given order, the first byte highest.
std::uint64_t Combined(std::span<const std::uint16_t> registers, WordOrder order);
// A float or double as text: shortest round trip, "NaN", "inf", "-inf", "-0".
std::string FloatText(double value, bool single);
