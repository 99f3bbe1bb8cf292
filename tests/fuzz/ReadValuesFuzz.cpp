// The values table of any read, of registers or bits, at any address a read can start at, with
// any wider value chosen: a heading of one line, a row per register or per 16 bits, each row as
// many cells as the headings, the wider value blank only where too few registers follow.

#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "core/ValuesTable.h"
#include "tests/core/TestTrafficWords.h"

namespace {

constexpr std::size_t kMostRegisters = 125;  // a read's most, FC3 and FC4
constexpr std::size_t kMostBits = 2000;      // FC1 and FC2

bool IsOneLine(const std::u16string& text) {
    return text.find_first_of(u"\r\n") == std::u16string::npos;
}

void CheckRows(const ValuesTable& table, std::size_t rows) {
    if (!IsOneLine(table.heading) || table.rows.size() != rows) std::abort();
    for (const std::vector<std::u16string>& row : table.rows) {
        if (row.size() != table.headers.size()) std::abort();
        for (const std::u16string& cell : row) {
            if (!IsOneLine(cell)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t shape = input.Byte();
    const auto table = static_cast<ReadTable>(shape & 3);
    const WideChoice choice{kWideTypes[(shape >> 3) % std::size(kWideTypes)],
                            kWordOrders[(shape >> 6) & 3]};
    const int address = (input.Byte() << 8 | input.Byte());
    if ((shape & 4) != 0) {
        std::vector<std::uint8_t> bits(input.Byte() << 8 | input.Byte());
        bits.resize(bits.size() % (kMostBits + 1));
        for (std::uint8_t& bit : bits) bit = input.Byte();
        const ValuesRead read{table, address, static_cast<int>(bits.size()), u"00:00:00.000"};
        CheckRows(BitValuesTable(read, bits, kEnglishValues),
                  (bits.size() + kBitsPerRow - 1) / kBitsPerRow);
        return 0;
    }
    std::vector<std::uint16_t> registers(input.Byte() % (kMostRegisters + 1));
    for (std::uint16_t& value : registers) value = static_cast<std::uint16_t>(input.Int32());
    const ValuesRead read{table, address, static_cast<int>(registers.size()), u"00:00:00.000"};
    const ValuesTable values = RegisterValuesTable(read, registers, choice, kEnglishValues);
    CheckRows(values, registers.size());
    const std::size_t wide = choice.type >= WideType::Int64 ? 4 : 2;
    for (std::size_t i = 0; i < values.rows.size(); ++i) {
        if (values.rows[i].back().empty() != (i + wide > registers.size())) std::abort();
    }
    return 0;
}
