// The values table against hand-computed rows: every column of a register's row, the wider value
// that starts at each register whatever its offset from the start, bits in rows of 16, the
// heading's count and time, references past the last address, and a failed read; a table made
// from the one before it is the table made alone.

#include <gtest/gtest.h>

#include "core/AsciiText.h"
#include "core/ValuesTable.h"
#include "tests/core/TestTrafficWords.h"

namespace {

using Row = std::vector<std::u16string>;

// Every read in these tests carries this one time, so a heading can be compared as a whole string,
// time included.
constexpr char16_t kTime[] = u"10:32:56.123";

// Describes a read of holding registers without holding their values. The count must equal the
// number of registers handed over beside it; a failed read has only the count.
ValuesRead Holding(int address, std::size_t count) {
    return {ReadTable::HoldingRegisters, address, static_cast<int>(count), kTime};
}

TEST(ValuesTable, ARegistersRowInEveryFormUnderItsHeaders) {
    // Each value serves two rows, since a 32-bit value starting at one register takes in the next
    // one as well.
    const std::uint16_t registers[] = {0x4869, 0x8000, 0x0000};
    const ValuesTable table = RegisterValuesTable(
        Holding(0, 3), registers, {WideType::Int32, WordOrder::ABCD}, kEnglishValues);
    EXPECT_EQ(table.heading,
              u"Holding registers: PDU address 0, reference 40001, 3 registers, 10:32:56.123");
    EXPECT_EQ(table.headers, (Row{u"Reference", u"PDU address", u"Hexadecimal", u"Unsigned",
                                  u"Signed", u"Binary", u"ASCII", u"int32 ABCD"}));
    // Stops the test here if rows are missing, because the lines below index into them.
    ASSERT_EQ(table.rows.size(), 3u);
    // 0x48 and 0x69 are the ASCII codes of H and i, so the high byte is the first character. The
    // wider value joins this register with the next: 0x48698000 is 1214873600.
    EXPECT_EQ(table.rows[0], (Row{u"40001", u"0", u"0x4869", u"18537", u"18537",
                                  u"0100 1000 0110 1001", u"Hi", u"1214873600"}));
    // The top bit alone separates the two decimal columns: 32768 unsigned, -32768 signed. Neither
    // 0x80 nor 0x00 is a printable character, so each shows as a dot. With the zero register after
    // it the wider value is 0x80000000, the lowest int32.
    EXPECT_EQ(table.rows[1], (Row{u"40002", u"1", u"0x8000", u"32768", u"-32768",
                                  u"1000 0000 0000 0000", u"..", u"-2147483648"}));
    // Too few registers follow the last for a 32-bit value.
    EXPECT_EQ(table.rows[2],
              (Row{u"40003", u"2", u"0x0000", u"0", u"0", u"0000 0000 0000 0000", u"..", u""}));
}

// One read and the wider column expected from it. The values need one entry per register, with an
// empty string where too few registers are left for the type.
struct WideRowCase {
    const char* name;
    std::vector<std::uint16_t> registers;
    WideChoice choice;
    std::vector<const char16_t*> values;  // the wider column, row by row
};

class WideValues : public testing::TestWithParam<WideRowCase> {};

// The wider value is the last cell of a row, hence back(). Address 9 makes the first row's
// reference 40010.
TEST_P(WideValues, StartAtEachRowsOwnRegister) {
    const WideRowCase& row = GetParam();
    const ValuesTable table = RegisterValuesTable(Holding(9, row.registers.size()), row.registers,
                                                  row.choice, kEnglishValues);
    ASSERT_EQ(table.rows.size(), row.values.size());
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        EXPECT_EQ(table.rows[i].back(), row.values[i]) << "row " << i;
    }
}

// The values follow from joining registers by hand. In CDAB the first register is the low word, so
// 0x0FDB, 0x4049 give 0x40490FDB, the float nearest pi, while the row after it gives 0x00004049, a
// tiny denormal. BADC swaps the bytes inside each register, turning 0x0080 into 0x8000, the sign
// bit of a float64 negative zero. DCBA reverses all the bytes, so FE FF FF FF becomes 0xFFFFFFFE,
// which is -2. Five registers hold two overlapping float64 values, so only the last three rows are
// blank.
INSTANTIATE_TEST_SUITE_P(
    Table, WideValues,
    testing::Values(
        // A word-swapped float at 40011, one register after the start at 40010.
        WideRowCase{"Float32CdabAtAnOddOffset",
                    {0x0000, 0x0FDB, 0x4049, 0x0000},
                    {WideType::Float32, WordOrder::CDAB},
                    {u"2.1595067e-29", u"3.1415927", u"2.3061e-41", u""}},
        WideRowCase{"Float32NaNAndNegativeZero",
                    {0x7FC0, 0x0000, 0x8000, 0x0000},
                    {WideType::Float32, WordOrder::ABCD},
                    {u"NaN", u"4.5918e-41", u"-0", u""}},
        WideRowCase{"Float64NegativeZeroBytesSwapped",
                    {0x0080, 0x0000, 0x0000, 0x0000, 0x0000},
                    {WideType::Float64, WordOrder::BADC},
                    {u"-0", u"0", u"", u"", u""}},
        WideRowCase{
            "Uint32", {0xFFFF, 0xFFFE}, {WideType::Uint32, WordOrder::ABCD}, {u"4294967294", u""}},
        WideRowCase{"Int32ReversedBytes",
                    {0xFEFF, 0xFFFF},
                    {WideType::Int32, WordOrder::DCBA},
                    {u"-2", u""}},
        WideRowCase{"Int64AllOnes",
                    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                    {WideType::Int64, WordOrder::ABCD},
                    {u"-1", u"", u"", u""}},
        WideRowCase{"Uint64WordsReversed",
                    {0x0001, 0x0000, 0x0000, 0x0000},
                    {WideType::Uint64, WordOrder::CDAB},
                    {u"1", u"", u"", u""}}),
    [](const auto& info) { return info.param.name; });

TEST(ValuesTable, TheHeaderNamesTheChoice) {
    EXPECT_EQ(WideChoiceName({WideType::Float32, WordOrder::CDAB}), u"float32 CDAB");
    EXPECT_EQ(WideChoiceName({WideType::Uint64, WordOrder::DCBA}), u"uint64 DCBA");
}

TEST(ValuesTable, OneIsCountedInTheSingularInBothLanguages) {
    const std::uint16_t one[] = {7};
    // The empty braces give a default wider choice, which leaves no trace in the heading.
    EXPECT_EQ(RegisterValuesTable(Holding(0, 1), one, {}, kEnglishValues).heading,
              u"Holding registers: PDU address 0, reference 40001, 1 register, 10:32:56.123");
    EXPECT_EQ(RegisterValuesTable(Holding(0, 1), one, {}, kJapaneseValues).heading,
              u"保持レジスタ: PDU アドレス 0, 参照番号 40001, 1 レジスタ, 10:32:56.123");
    const std::uint8_t bit[] = {1};
    // A reference is the address plus one behind the table's digit, padded to five digits: coil
    // address 4 is 00005.
    EXPECT_EQ(BitValuesTable({ReadTable::Coils, 4, 1, kTime}, bit, kEnglishValues).heading,
              u"Coils: PDU address 4, reference 00005, 1 bit, 10:32:56.123");
}

TEST(ValuesTable, BitsInRowsOfSixteenWithTheFirstsReferenceAndAddress) {
    std::vector<std::uint8_t> bits(18, 0);
    // The set bits mark both ends of the first row and the second cell of the next, so a shift by
    // one bit in either row would show.
    bits[0] = bits[15] = bits[17] = 1;
    const ValuesTable table =
        BitValuesTable({ReadTable::DiscreteInputs, 7, 18, kTime}, bits, kEnglishValues);
    EXPECT_EQ(table.heading,
              u"Discrete inputs: PDU address 7, reference 10008, 18 bits, 10:32:56.123");
    // Two leading columns and sixteen for the bits, +0 to +15.
    ASSERT_EQ(table.headers.size(), 18u);
    EXPECT_EQ(table.headers[1], u"PDU address");
    EXPECT_EQ(table.headers[2], u"+0");
    EXPECT_EQ(table.headers[17], u"+15");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (Row{u"10008", u"7", u"1", u"0", u"0", u"0", u"0", u"0", u"0", u"0",
                                  u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"1"}));
    // The second row starts sixteen bits on, at address 7 + 16 = 23. Only bits 16 and 17 are left
    // for it, and the other fourteen cells are blank rather than 0, so the row keeps its full
    // width.
    EXPECT_EQ(table.rows[1], (Row{u"10024", u"23", u"0", u"1", u"", u"", u"", u"", u"", u"", u"",
                                  u"", u"", u"", u"", u"", u"", u""}));
}

TEST(ValuesTable, RegistersPastTheLastAddressCountOnFromIt) {
    const std::uint16_t registers[] = {1, 2, 3};
    const ValuesTable table = RegisterValuesTable(Holding(65535, 3), registers, {}, kEnglishValues);
    ASSERT_EQ(table.rows.size(), 3u);
    // Address 65535 is item 65536, which needs five digits of its own, so the reference grows to
    // six.
    EXPECT_EQ(table.rows[0][0], u"465536");
    EXPECT_EQ(table.rows[0][1], u"65535");
    EXPECT_EQ(table.rows[2][0], u"465536 + 2");
    EXPECT_EQ(table.rows[2][1], u"65535 + 2");
    EXPECT_EQ(table.rows[2][3], u"3");
    const std::vector<std::uint8_t> bits(20, 1);
    const ValuesTable coils =
        BitValuesTable({ReadTable::Coils, 65530, 20, kTime}, bits, kEnglishValues);
    // The second row would start at 65530 + 16 = 65546, which is 11 past 65535.
    EXPECT_EQ(coils.rows[1][0], u"065536 + 11");
}

TEST(ValuesTable, AFailedReadNamesTheFailureAndHasNoRows) {
    const ValuesTable registers =
        FailedReadTable(Holding(9, 4), u"ret = -1 : Connection timed out",
                        {WideType::Float32, WordOrder::CDAB}, kEnglishValues);
    EXPECT_EQ(registers.heading,
              u"Holding registers: PDU address 9, reference 40010, 4 registers, 10:32:56.123: "
              u"not read: ret = -1 : Connection timed out");
    EXPECT_TRUE(registers.rows.empty());
    // The headers still follow the chosen wider value although there are no rows to fill.
    EXPECT_EQ(registers.headers.back(), u"float32 CDAB");
    const ValuesTable bits =
        FailedReadTable({ReadTable::Coils, 0, 2000, kTime}, u"ret = -1 : Illegal data address", {},
                        kJapaneseValues);
    EXPECT_EQ(bits.heading,
              u"コイル: PDU アドレス 0, 参照番号 00001, 2000 ビット, 10:32:56.123: 読み取り失敗: "
              u"ret = -1 : Illegal data address");
    EXPECT_TRUE(bits.rows.empty());
    EXPECT_EQ(bits.headers.size(), 18u);
}

TEST(ValuesTable, ATableMadeFromTheOneBeforeIsTheTableMadeAlone) {
    constexpr WideChoice kFloat{WideType::Float32, WordOrder::ABCD};
    constexpr WideChoice kInt64{WideType::Int64, WordOrder::DCBA};
    // The order of the entries matters, since each is made from the table of the one before. In
    // the second, only register 1 changes, from 2 to 7, yet the float32 in row 0 spans registers 0
    // and 1, so both rows must change. The last repeats the read made before the coils, so that
    // register rows have to replace bit rows.
    const struct {
        const char* name;
        ReadTable table;
        int address;
        std::vector<std::uint16_t> values;  // bits for a bit table
        WideChoice choice;
    } reads[] = {
        {"first", ReadTable::HoldingRegisters, 9, {1, 2, 3, 4}, kFloat},
        {"a value the row before reads too", ReadTable::HoldingRegisters, 9, {1, 7, 3, 4}, kFloat},
        {"one fewer", ReadTable::HoldingRegisters, 9, {1, 7, 3}, kFloat},
        {"two more", ReadTable::HoldingRegisters, 9, {1, 7, 3, 9, 5}, kFloat},
        {"another address", ReadTable::HoldingRegisters, 10, {1, 7, 3, 9, 5}, kFloat},
        {"another wider value", ReadTable::HoldingRegisters, 10, {1, 7, 3, 9, 5}, kInt64},
        {"another table", ReadTable::InputRegisters, 10, {1, 7, 3, 9, 5}, kInt64},
        {"bits", ReadTable::Coils, 10, std::vector<std::uint16_t>(18, 1), kInt64},
        {"a bit in the second row",
         ReadTable::Coils,
         10,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
         kInt64},
        {"a row fewer", ReadTable::Coils, 10, std::vector<std::uint16_t>(16, 1), kInt64},
        {"registers again", ReadTable::InputRegisters, 10, {1, 7, 3, 9, 5}, kInt64},
    };
    // One maker serves the whole loop; a new one for each read would have no earlier table to
    // start from.
    ValuesTableMaker maker;
    for (const auto& [name, table, address, values, choice] : reads) {
        const ValuesRead read{table, address, static_cast<int>(values.size()), kTime};
        // Coils is the only bit table in the list, so the test below for it alone is enough to
        // pick between bits and registers.
        if (table == ReadTable::Coils) {
            const std::vector<std::uint8_t> bits(values.begin(), values.end());
            EXPECT_EQ(maker.Bits(read, bits, kEnglishValues).rows,
                      BitValuesTable(read, bits, kEnglishValues).rows)
                << name;
        } else {
            EXPECT_EQ(maker.Registers(read, values, choice, kEnglishValues).rows,
                      RegisterValuesTable(read, values, choice, kEnglishValues).rows)
                << name;
        }
    }
}

}  // namespace
