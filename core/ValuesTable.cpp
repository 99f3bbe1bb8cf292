/*
 * Turns the raw values of one read into display text. The maker writes heading and headers afresh
 * on every call, then gives MakeRows a lambda that builds one row from the index of its first
 * value. MakeRows runs it only for rows that are missing or whose shown values differ from the
 * copy kept from the call before. Registers and Bits share table_ and made_ but keep separate
 * copies of their values, so a switch between them discards the rows. RegisterValuesTable and
 * BitValuesTable use a fresh maker, while a failed read gets its table without one.
 */
#include "ValuesTable.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "AsciiText.h"

namespace {

// The highest PDU address; a register or bit beyond it does not exist.
constexpr int kLastAddress = 65535;
// "0xFFFF" and its terminator.
constexpr std::size_t kHexCapacity = 8;

struct WideRow {
    const char* name;
    int registers;  // how many it is read from
};

// In WideType's order.
constexpr WideRow kWideRows[] = {{"int32", 2}, {"uint32", 2}, {"float32", 2},
                                 {"int64", 4}, {"uint64", 4}, {"float64", 4}};
// Indexed by the numeric value of WordOrder, so a change to that enumeration must be matched here.
constexpr const char* kOrderNames[] = {"ABCD", "CDAB", "BADC", "DCBA"};

// The enumerator's value is the index: a type added to WideType needs its row at the same
// position.
const WideRow& RowOf(WideType type) {
    return kWideRows[static_cast<std::size_t>(type)];
}

const std::u16string& TableName(ReadTable table, const ValuesWords& words) {
    switch (table) {
        case ReadTable::Coils:
            return words.coils;
        case ReadTable::DiscreteInputs:
            return words.discreteInputs;
        case ReadTable::InputRegisters:
            return words.inputRegisters;
        case ReadTable::HoldingRegisters:
            // Left to the return after the switch, which gives the function a result on every
            // path.
            break;
    }
    return words.holdingRegisters;
}

bool HoldsBits(ReadTable table) {
    return table == ReadTable::Coils || table == ReadTable::DiscreteInputs;
}

// "Holding registers: PDU address 9, reference 40010, 4 registers, 10:32:56.123"
std::u16string Heading(const ValuesRead& read, const ValuesWords& words) {
    const bool bits = HoldsBits(read.table);
    const std::u16string& unit = read.count == 1 ? (bits ? words.oneBit : words.oneRegister)
                                                 : (bits ? words.bits : words.registers);
    std::u16string text;
    // The count stated is the one asked for, while the rows follow the number of values handed
    // over.
    AppendParts(text, TableName(read.table, words), ": ", words.pduAddress, " ",
                std::to_string(read.address), ", ", words.reference, " ",
                ReferenceOf(read.table, read.address), ", ", std::to_string(read.count), " ", unit,
                ", ", read.time);
    return text;
}

// The reference and address cells of the value at address. A read near the end can ask for
// values past the last address, which has none after it: those count on from it, "465536 + 1"
// and "65535 + 1".
void AppendPlace(std::vector<std::u16string>& row, ReadTable table, int address) {
    // An address of 65537 gives 2: both cells stay at the last address and add " + 2". At 65535 it
    // is 0 and nothing is added.
    const int beyond = address - kLastAddress;
    const int at = beyond > 0 ? kLastAddress : address;
    const std::string after = beyond > 0 ? " + " + std::to_string(beyond) : std::string();
    row.push_back(WidenAscii(ReferenceOf(table, at) + after));
    row.push_back(WidenAscii(std::to_string(at) + after));
}

std::vector<std::u16string> RegisterHeaders(WideChoice choice, const ValuesWords& words) {
    return {words.referenceHeader, words.pduAddress,   words.hexHeader,   words.unsignedHeader,
            words.signedHeader,    words.binaryHeader, words.asciiHeader, WideChoiceName(choice)};
}

std::vector<std::u16string> BitHeaders(const ValuesWords& words) {
    std::vector<std::u16string> headers{words.referenceHeader, words.pduAddress};
    // "+0" to "+15" are offsets from the address in the row's own cells: in the row at address 16,
    // "+3" is address 19.
    for (int bit = 0; bit < kBitsPerRow; ++bit) {
        std::u16string& heading = headers.emplace_back(u"+");
        AppendAscii(heading, std::to_string(bit));
    }
    return headers;
}

// "0011 1111 1000 0000": four digits a group, as a device's manual prints them.
std::u16string Binary(std::uint16_t value) {
    std::u16string text;
    for (int bit = 15; bit >= 0; --bit) {
        text += (value >> bit & 1) != 0 ? u'1' : u'0';
        // A blank follows bits 12, 8 and 4; bit 0 is left out so that the text does not end in
        // one.
        if (bit % 4 == 0 && bit != 0) text += u' ';
    }
    return text;
}

std::u16string Ascii(std::uint16_t value) {
    std::u16string text;
    // High byte first: 0x4142 reads "AB". Bytes outside 0x20 to 0x7E become a dot, so the cell
    // keeps its two characters: 0x4100 reads "A.".
    for (const int byte : {value >> 8, value & 0xFF}) {
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char16_t>(byte) : u'.';
    }
    return text;
}

// Expects exactly as many registers as the type fills; Registers cuts the span to that length
// before the call.
std::string WideValue(std::span<const std::uint16_t> registers, WideChoice choice) {
    const std::uint64_t bits = Combined(registers, choice.order);
    switch (choice.type) {
        case WideType::Int32:
            // The cast keeps the low 32 bits and reads them as two's complement: 0xFFFFFFFF gives
            // -1.
            return std::to_string(static_cast<std::int32_t>(bits));
        case WideType::Uint32:
            return std::to_string(static_cast<std::uint32_t>(bits));
        case WideType::Float32:
            // bit_cast keeps the bit pattern where a static_cast would convert the number:
            // 0x3F800000 becomes 1.0, not 1065353216.
            return FloatText(std::bit_cast<float>(static_cast<std::uint32_t>(bits)), true);
        case WideType::Int64:
            return std::to_string(static_cast<std::int64_t>(bits));
        case WideType::Uint64:
            return std::to_string(bits);
        case WideType::Float64:
            break;
    }
    return FloatText(std::bit_cast<double>(bits), false);
}

// Whether a row that shows the values from first for reach (those the read has) shows the same
// in both reads.
template <typename Value>
bool SameValues(std::span<const Value> was, std::span<const Value> is, std::size_t first,
                std::size_t reach) {
    // Each end is clipped to what its read has. With first 3 and reach 2, a read of 4 values ends
    // at 4 and one of 5 at 5: the row is made anew, as its wider value has only now become
    // complete.
    const std::size_t wasEnd = std::min(first + reach, was.size());
    const std::size_t isEnd = std::min(first + reach, is.size());
    // The test of first must precede std::equal: it keeps the iterators from starting past the end
    // of either span.
    return first <= wasEnd && wasEnd == isEnd &&
           std::equal(was.begin() + first, was.begin() + wasEnd, is.begin() + first);
}

}  // namespace

const char* WideTypeName(WideType type) {
    return RowOf(type).name;
}

const char* WordOrderName(WordOrder order) {
    return kOrderNames[static_cast<std::size_t>(order)];
}

std::u16string WideChoiceName(WideChoice choice) {
    std::u16string name;
    AppendParts(name, WideTypeName(choice.type), " ", WordOrderName(choice.order));
    return name;
}

// The reference returned is to the maker's own table, which the next call on the same maker
// overwrites.
const ValuesTable& ValuesTableMaker::Registers(const ValuesRead& read,
                                               std::span<const std::uint16_t> registers,
                                               WideChoice choice, const ValuesWords& words) {
    const std::size_t wide = static_cast<std::size_t>(RowOf(choice.type).registers);
    table_.heading = Heading(read, words);
    table_.headers = RegisterHeaders(choice, words);
    // Every register starts a row, but the row depends on wide registers. With a float32, a change
    // in register 5 remakes rows 4 and 5.
    MakeRows(Made{read.table, read.address, false, choice}, registers_, registers, 1, wide,
             [&](std::size_t i) {
                 const std::uint16_t value = registers[i];
                 std::vector<std::u16string> row;
                 row.reserve(table_.headers.size());
                 AppendPlace(row, read.table, read.address + static_cast<int>(i));
                 char hex[kHexCapacity];
                 std::snprintf(hex, sizeof hex, "0x%04X", value);
                 row.push_back(WidenAscii(hex));
                 row.push_back(WidenAscii(std::to_string(value)));
                 // The same 16 bits as two's complement: 0xFFFF is 65535 in the cell before and -1
                 // here.
                 row.push_back(WidenAscii(std::to_string(static_cast<std::int16_t>(value))));
                 row.push_back(Binary(value));
                 row.push_back(Ascii(value));
                 // Near the end too few registers are left for a whole value, and an empty cell
                 // keeps the row as long as the headers. Of 4 registers shown as float32, rows 0
                 // to 2 have a value and row 3 has none.
                 row.push_back(i + wide <= registers.size()
                                   ? WidenAscii(WideValue(registers.subspan(i, wide), choice))
                                   : std::u16string());
                 return row;
             });
    return table_;
}

const ValuesTable& ValuesTableMaker::Bits(const ValuesRead& read,
                                          std::span<const std::uint8_t> bits,
                                          const ValuesWords& words) {
    table_.heading = Heading(read, words);
    table_.headers = BitHeaders(words);
    // Step and reach are equal, so rows do not overlap and a changed bit remakes one row. The
    // default choice is the same on every call and never forces new rows.
    MakeRows(Made{read.table, read.address, true, {}}, bits_, bits, kBitsPerRow, kBitsPerRow,
             [&](std::size_t first) {
                 std::vector<std::u16string> row;
                 row.reserve(table_.headers.size());
                 AppendPlace(row, read.table, read.address + static_cast<int>(first));
                 for (std::size_t i = first; i < first + kBitsPerRow; ++i) {
                     // Cells past the last bit stay empty: 20 bits fill the second row only up to
                     // "+3".
                     row.push_back(i >= bits.size() ? u"" : bits[i] != 0 ? u"1" : u"0");
                 }
                 return row;
             });
    return table_;
}

// Relies on madeFrom holding exactly the values the present rows were made from, so it is replaced
// last, after the comparisons.
template <typename Value, typename MakeRow>
void ValuesTableMaker::MakeRows(const Made& made, std::vector<Value>& madeFrom,
                                std::span<const Value> values, std::size_t step, std::size_t reach,
                                MakeRow makeRow) {
    std::vector<std::vector<std::u16string>>& rows = table_.rows;
    // Before the first call made_ is empty and differs from any Made. Old rows must go when the
    // address changes, since equal values would otherwise keep them with the wrong address cells.
    if (made_ != made) {
        rows.clear();
        madeFrom.clear();
        made_ = made;
    }
    // Rounds up: 20 bits at 16 a row need (20 + 15) / 16 = 2 rows, and no values need none.
    const std::size_t count = (values.size() + step - 1) / step;
    // Only shrinks, so the loop below never asks for a row past the values; missing rows are
    // appended after it.
    rows.resize(std::min(rows.size(), count));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!SameValues<Value>(madeFrom, values, row * step, reach))
            rows[row] = makeRow(row * step);
    }
    while (rows.size() < count) rows.push_back(makeRow(rows.size() * step));
    // A copy, as the caller's span need not last until the next call.
    madeFrom.assign(values.begin(), values.end());
}

ValuesTable RegisterValuesTable(const ValuesRead& read, std::span<const std::uint16_t> registers,
                                WideChoice choice, const ValuesWords& words) {
    // The table is copied out of the temporary maker before that is destroyed.
    return ValuesTableMaker().Registers(read, registers, choice, words);
}

ValuesTable BitValuesTable(const ValuesRead& read, std::span<const std::uint8_t> bits,
                           const ValuesWords& words) {
    return ValuesTableMaker().Bits(read, bits, words);
}

ValuesTable FailedReadTable(const ValuesRead& read, std::u16string_view statusLine,
                            WideChoice choice, const ValuesWords& words) {
    ValuesTable table{Heading(read, words),
                      HoldsBits(read.table) ? BitHeaders(words) : RegisterHeaders(choice, words),
                      {}};
    // Goes on after the time: "10:32:56.123: not read: ret = -1 : Connection timed out".
    AppendParts(table.heading, ": ", words.notRead, ": ", statusLine);
    return table;
}
