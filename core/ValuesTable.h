#pragma once

// The values of one read as a table a person reads row by row: a heading that states the read,
// column headers, and one row per register (its reference, PDU address, hexadecimal, unsigned,
// signed, binary and ASCII forms, and the wider value of the caller's choice that starts at it),
// or per 16 bits. A register past PDU address 65535 does not exist: its row counts on from the
// last. After a failed read the heading names the failure and there are no rows.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ReadValues.h"
#include "ValuesWords.h"

// A value wider than one register, read from the registers that start at a row's own.
enum class WideType { Int32, Uint32, Float32, Int64, Uint64, Float64 };

struct WideChoice {
    WideType type = WideType::Float32;
    WordOrder order = WordOrder::ABCD;
    bool operator==(const WideChoice&) const = default;
};

inline constexpr WideType kWideTypes[] = {WideType::Int32, WideType::Uint32, WideType::Float32,
                                          WideType::Int64, WideType::Uint64, WideType::Float64};
inline constexpr WordOrder kWordOrders[] = {WordOrder::ABCD, WordOrder::CDAB, WordOrder::BADC,
                                            WordOrder::DCBA};

// "float32", "ABCD": the same in every language.
const char* WideTypeName(WideType type);
const char* WordOrderName(WordOrder order);
// "float32 CDAB": the wider value's column header.
std::u16string WideChoiceName(WideChoice choice);

// The read as asked: its table, PDU address and count, and when it was made ("10:32:56.123").
struct ValuesRead {
    ReadTable table;
    int address;
    int count;
    std::u16string_view time;
};

struct ValuesTable {
    std::u16string heading;
    std::vector<std::u16string> headers;
    std::vector<std::vector<std::u16string>> rows;  // each row's cells in the headers' order
};

// A bit table's rows hold this many bits each.
inline constexpr int kBitsPerRow = 16;

// The tables of one read after another, each kept for the next: a read of the same table and
// address (and for registers the same wider value) has its rows made anew only where the values
// they show changed, so that a read repeated makes its heading and little more.
class ValuesTableMaker {
public:
    const ValuesTable& Registers(const ValuesRead& read, std::span<const std::uint16_t> registers,
                                 WideChoice choice, const ValuesWords& words);
    const ValuesTable& Bits(const ValuesRead& read, std::span<const std::uint8_t> bits,
                            const ValuesWords& words);

private:
    // What the rows were made for, and from.
    struct Made {
        ReadTable table;
        int address;
        bool bits;
        WideChoice choice;
        bool operator==(const Made&) const = default;
    };
    // The table's rows for values, step values a row, each showing reach values from its first:
    // those of the last rows made for the same read, where the values they show are the same.
    template <typename Value, typename MakeRow>
    void MakeRows(const Made& made, std::vector<Value>& madeFrom, std::span<const Value> values,
                  std::size_t step, std::size_t reach, MakeRow makeRow);

    std::optional<Made> made_;
    std::vector<std::uint16_t> registers_;
    std::vector<std::uint8_t> bits_;
    ValuesTable table_;
};

ValuesTable RegisterValuesTable(const ValuesRead& read, std::span<const std::uint16_t> registers,
                                WideChoice choice, const ValuesWords& words);
ValuesTable BitValuesTable(const ValuesRead& read, std::span<const std::uint8_t> bits,
                           const ValuesWords& words);
// The read failed with this status line ("ret = -1 : Connection timed out"): the headers of its
// table, no rows.
ValuesTable FailedReadTable(const ValuesRead& read, std::u16string_view statusLine,
                            WideChoice choice, const ValuesWords& words);
