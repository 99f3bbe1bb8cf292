// The plain logic of the window of further calls against hand-computed rows: its hexadecimal
// fields, the answer of modbus_report_slave_id, and a typed value's registers in every type and
// order.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/HexFields.h"
#include "core/SlaveIdReport.h"
#include "core/TypedRegisters.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// One row feeds the same text to all three readers. Bytes and words are separate columns because a
// token may fit 16 bits and not 8. An empty list and nothing are different outcomes: the first is
// a field accepted as holding no tokens, the second a field refused.
struct HexCase {
    // This becomes the suffix of the GoogleTest name through the lambda at the end of the table,
    // so it must be unique within its table and hold only letters, digits and underscores.
    const char* name;
    std::u16string text;
    std::optional<Bytes> bytes;  // nothing: refused
    std::optional<Words> words;
};

class HexFields : public testing::TestWithParam<HexCase> {};

TEST_P(HexFields, TakeWholeTokensThatFitOrRefuseTheField) {
    const HexCase& c = GetParam();
    EXPECT_EQ(HexBytes(c.text), c.bytes);
    EXPECT_EQ(HexWords(c.text), c.words);
    // HexWord needs no column of its own, since its answer follows from the words: a list of
    // exactly one gives that value, anything else gives nothing. So "ff00" yields 0xFF00, while
    // the blank field (no words) and "0xff +1" (two words) are both refused here although HexWords
    // takes them.
    const std::optional<std::uint16_t> one =
        c.words && c.words->size() == 1 ? std::optional(c.words->front()) : std::nullopt;
    EXPECT_EQ(HexWord(c.text), one);
}

// A single bad token refuses the whole field: "01 zz" does not give back the 01. The range rows
// guard against silent truncation: 0xFF00 is above 0xFF, so it is a word but no byte; 10000 is
// 65536, one above the highest word; and both "1ffffffff" and "-1" would turn into 0xFFFF if they
// were merely cut to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, HexFields,
    testing::Values(
        HexCase{"ARequest", u"01 03 00 00 00 02", Bytes{1, 3, 0, 0, 0, 2}, Words{1, 3, 0, 0, 0, 2}},
        HexCase{"Empty", u"", Bytes{}, Words{}}, HexCase{"BlanksOnly", u"   ", Bytes{}, Words{}},
        HexCase{"BlanksAroundAndBetween", u"  a   0B ", Bytes{0x0A, 0x0B}, Words{0x0A, 0x0B}},
        HexCase{"PrefixAndSignAsWcstolTakesThem", u"0xff +1", Bytes{0xFF, 1}, Words{0xFF, 1}},
        HexCase{"OneWord", u"ff00", std::nullopt, Words{0xFF00}},
        HexCase{"HighestWord", u"FFFF", std::nullopt, Words{0xFFFF}},
        HexCase{"BeyondAWord", u"10000", std::nullopt, std::nullopt},
        HexCase{"BeyondThirtyTwoBits", u"1ffffffff", std::nullopt, std::nullopt},
        HexCase{"Negative", u"-1", std::nullopt, std::nullopt},
        HexCase{"NotHex", u"01 zz", std::nullopt, std::nullopt},
        HexCase{"TrailingJunk", u"1g", std::nullopt, std::nullopt},
        HexCase{"PrefixWithoutDigits", u"0x", std::nullopt, std::nullopt},
        HexCase{"CommaSeparated", u"01,02", std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The bytes on hand and the length the call reported are separate inputs because they can differ.
// A reported length above the size of taken means the answer was cut short, and -1 stands for a
// failed call with no bytes at all.
struct ReportCase {
    const char* name;
    Bytes taken;
    int reported;
    SlaveIdReport report;
};

class SlaveIdReports : public testing::TestWithParam<ReportCase> {};

// The report is compared member by member, so a failing row shows which of the four texts is
// wrong.
TEST_P(SlaveIdReports, NameTheSlaveIdAndRunIndicatorAndShowTheRestAsText) {
    const ReportCase& c = GetParam();
    const SlaveIdReport report = FormatSlaveIdReport(c.taken, c.reported);
    EXPECT_EQ(report.bytes, c.report.bytes);
    EXPECT_EQ(report.slaveId, c.report.slaveId);
    EXPECT_EQ(report.runIndicator, c.report.runIndicator);
    EXPECT_EQ(report.additionalData, c.report.additionalData);
}

// Ten bytes: the slave id 0xB4, the run indicator 0xFF, then eight characters of text. The row
// that cuts the answer takes its first four bytes, so its expected texts change along with this
// array.
const Bytes kLibmodbusAnswer = {0xB4, 0xFF, 'L', 'M', 'B', '3', '.', '1', '.', '6'};

// With 4 of 10 bytes on hand, an ellipsis closes both the hexadecimal list and the text; with 1 of
// 10 only the list gets one, because the text has not begun. In a complete answer each byte pair
// is followed by a blank, the last one too. The indicator gets a word only for 0xFF (ON) and 0x00
// (OFF), so 0x7F stands alone. In the text, 0x00 and 0x80 become dots while 'A' stays, giving
// ".A.".
INSTANTIATE_TEST_SUITE_P(
    Table, SlaveIdReports,
    testing::Values(ReportCase{"LibmodbusWhole",
                               kLibmodbusAnswer,
                               10,
                               {u"b4 ff 4c 4d 42 33 2e 31 2e 36 ", u"b4", u"ff ON", u"LMB3.1.6"}},
                    ReportCase{"LibmodbusCutToFourBytes",
                               Bytes(kLibmodbusAnswer.begin(), kLibmodbusAnswer.begin() + 4),
                               10,
                               {u"b4 ff 4c 4d …", u"b4", u"ff ON", u"LM…"}},
                    ReportCase{"CutWithinTheFirstTwo", Bytes{0xB4}, 10, {u"b4 …", u"b4", u"", u""}},
                    ReportCase{"Off", Bytes{0x11, 0x00}, 2, {u"11 00 ", u"11", u"00 OFF", u""}},
                    ReportCase{"NeitherOnNorOff",
                               Bytes{0x01, 0x7F, 0x00, 'A', 0x80},
                               5,
                               {u"01 7f 00 41 80 ", u"01", u"7f", u".A."}},
                    ReportCase{"OneByte", Bytes{0xFF}, 1, {u"ff ", u"ff", u"", u""}},
                    ReportCase{"Failed", Bytes{}, -1, {u"", u"", u"", u""}}),
    [](const auto& info) { return info.param.name; });

// A row gives the typed text and the registers expected for it, first register first. The
// registers are written out as raw 16-bit patterns, so the comparison is of bits and not of
// numbers.
struct TypedCase {
    const char* name;
    std::u16string value;
    ValueType type;
    WordOrder order;
    std::optional<Words> registers;  // nothing: refused
};

class TypedValues : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedValues, BecomeTheRegistersOfTheirTypeInTheirOrder) {
    const TypedCase& c = GetParam();
    const std::optional<Words> registers = TypedRegisters(c.value, c.type, c.order);
    // This comparison with the hand-computed row is what fixes the actual layout. The round trip
    // below it would still pass if splitting and combining shared the same mistake.
    EXPECT_EQ(registers, c.registers);
    // What the values window reads back from those registers is the bits written.
    if (registers && registers->size() > 1) {
        // Combined and SplitIntoRegisters must undo each other for the same order and register
        // count. Refused rows and single-register values do not get here.
        const std::uint64_t bits = Combined(*registers, c.order);
        EXPECT_EQ(SplitIntoRegisters(bits, registers->size(), c.order), *registers);
    }
}

// These short names only keep the rows below readable; the order in which they are listed carries
// no meaning.
constexpr auto I16 = ValueType::Int16;
constexpr auto U16 = ValueType::Uint16;
constexpr auto I32 = ValueType::Int32;
constexpr auto U32 = ValueType::Uint32;
constexpr auto F32 = ValueType::Float32;
constexpr auto I64 = ValueType::Int64;
constexpr auto U64 = ValueType::Uint64;
constexpr auto F64 = ValueType::Float64;
// The letters stand for the bytes of a 32-bit value from the most significant down. For
// 0x12345678, ABCD gives 1234 5678, CDAB reverses the registers to 5678 1234, BADC swaps the bytes
// inside each register to 3412 7856, and DCBA does both, giving 7856 3412.
constexpr auto ABCD = WordOrder::ABCD;
constexpr auto CDAB = WordOrder::CDAB;
constexpr auto BADC = WordOrder::BADC;
constexpr auto DCBA = WordOrder::DCBA;

// The values are chosen so that a misplaced byte shows: 4660 is 0x1234, 305419896 is 0x12345678
// and 72623859790382856 is 0x0102030405060708. With four registers, CDAB reverses all four and not
// just each pair: 0708 0506 0304 0102. A single register has nothing to reverse, so CDAB equals
// ABCD there and DCBA equals BADC. The value -2 checks that the sign fills the upper registers,
// and 1.5 as a double is 0x3FF8 followed by zeros.
INSTANTIATE_TEST_SUITE_P(
    EachTypeAndOrder, TypedValues,
    testing::Values(TypedCase{"Int16ABCD", u"-2", I16, ABCD, Words{0xFFFE}},
                    TypedCase{"Int16CDAB", u"-2", I16, CDAB, Words{0xFFFE}},
                    TypedCase{"Int16BADC", u"-2", I16, BADC, Words{0xFEFF}},
                    TypedCase{"Int16DCBA", u"-2", I16, DCBA, Words{0xFEFF}},
                    TypedCase{"Uint16ABCD", u"4660", U16, ABCD, Words{0x1234}},
                    TypedCase{"Uint16CDAB", u"4660", U16, CDAB, Words{0x1234}},
                    TypedCase{"Uint16BADC", u"4660", U16, BADC, Words{0x3412}},
                    TypedCase{"Uint16DCBA", u"4660", U16, DCBA, Words{0x3412}},
                    TypedCase{"Int32ABCD", u"-2", I32, ABCD, Words{0xFFFF, 0xFFFE}},
                    TypedCase{"Int32CDAB", u"-2", I32, CDAB, Words{0xFFFE, 0xFFFF}},
                    TypedCase{"Int32BADC", u"-2", I32, BADC, Words{0xFFFF, 0xFEFF}},
                    TypedCase{"Int32DCBA", u"-2", I32, DCBA, Words{0xFEFF, 0xFFFF}},
                    TypedCase{"Uint32ABCD", u"305419896", U32, ABCD, Words{0x1234, 0x5678}},
                    TypedCase{"Uint32CDAB", u"305419896", U32, CDAB, Words{0x5678, 0x1234}},
                    TypedCase{"Uint32BADC", u"305419896", U32, BADC, Words{0x3412, 0x7856}},
                    TypedCase{"Uint32DCBA", u"305419896", U32, DCBA, Words{0x7856, 0x3412}},
                    TypedCase{"Float32ABCD", u"23.456", F32, ABCD, Words{0x41BB, 0xA5E3}},
                    TypedCase{"Float32CDAB", u"23.456", F32, CDAB, Words{0xA5E3, 0x41BB}},
                    TypedCase{"Float32BADC", u"23.456", F32, BADC, Words{0xBB41, 0xE3A5}},
                    TypedCase{"Float32DCBA", u"23.456", F32, DCBA, Words{0xE3A5, 0xBB41}},
                    TypedCase{"Int64ABCD", u"-2", I64, ABCD, Words{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE}},
                    TypedCase{"Int64CDAB", u"-2", I64, CDAB, Words{0xFFFE, 0xFFFF, 0xFFFF, 0xFFFF}},
                    TypedCase{"Int64BADC", u"-2", I64, BADC, Words{0xFFFF, 0xFFFF, 0xFFFF, 0xFEFF}},
                    TypedCase{"Int64DCBA", u"-2", I64, DCBA, Words{0xFEFF, 0xFFFF, 0xFFFF, 0xFFFF}},
                    TypedCase{"Uint64ABCD", u"72623859790382856", U64, ABCD,
                              Words{0x0102, 0x0304, 0x0506, 0x0708}},
                    TypedCase{"Uint64CDAB", u"72623859790382856", U64, CDAB,
                              Words{0x0708, 0x0506, 0x0304, 0x0102}},
                    TypedCase{"Uint64BADC", u"72623859790382856", U64, BADC,
                              Words{0x0201, 0x0403, 0x0605, 0x0807}},
                    TypedCase{"Uint64DCBA", u"72623859790382856", U64, DCBA,
                              Words{0x0807, 0x0605, 0x0403, 0x0201}},
                    TypedCase{"Float64ABCD", u"1.5", F64, ABCD, Words{0x3FF8, 0, 0, 0}},
                    TypedCase{"Float64CDAB", u"1.5", F64, CDAB, Words{0, 0, 0, 0x3FF8}},
                    TypedCase{"Float64BADC", u"1.5", F64, BADC, Words{0xF83F, 0, 0, 0}},
                    TypedCase{"Float64DCBA", u"1.5", F64, DCBA, Words{0, 0, 0, 0xF83F}}),
    [](const auto& info) { return info.param.name; });

// These values need a comparison of bits: NaN is not equal even to itself, and -0 compares equal
// to 0, so comparing floats would miss a lost sign. In the DCBA row the sign register 0x8000 has
// its bytes swapped to 0x0080 and moves to the end. A typed infinity is accepted, unlike a finite
// number too large for the type, which the next table refuses.
INSTANTIATE_TEST_SUITE_P(
    SpecialFloats, TypedValues,
    testing::Values(TypedCase{"Float32NaN", u"NaN", F32, ABCD, Words{0x7FC0, 0x0000}},
                    TypedCase{"Float64NaN", u"nan", F64, CDAB, Words{0, 0, 0, 0x7FF8}},
                    TypedCase{"Float32NegativeZero", u"-0", F32, ABCD, Words{0x8000, 0x0000}},
                    TypedCase{"Float32NegativeZeroCDAB", u"-0", F32, CDAB, Words{0x0000, 0x8000}},
                    TypedCase{"Float64NegativeZeroDCBA", u"-0.0", F64, DCBA,
                              Words{0, 0, 0, 0x0080}},
                    TypedCase{"Float32Infinity", u"inf", F32, ABCD, Words{0x7F80, 0x0000}},
                    TypedCase{"Float32NegativeInfinity", u"-inf", F32, ABCD, Words{0xFF80, 0x0000}},
                    TypedCase{"Float32Exponent", u"1e-3", F32, ABCD, Words{0x3A83, 0x126F}}),
    [](const auto& info) { return info.param.name; });

// The limits come as neighbours, the last value taken and the first refused. Wrapping would hide
// the mistake: 32768 has the same bits as -32768 (0x8000), 65536 would become 0, and -1 would
// become 65535. 18446744073709551616 is 2 to the 64th, which no 64-bit integer holds, so the
// overflow must be noticed while reading the digits. 1e39 fits a double but not a float. Unlike
// the hexadecimal fields, an empty text is refused here, and so are a 0x prefix and a second
// number.
INSTANTIATE_TEST_SUITE_P(
    RangesAndRefusals, TypedValues,
    testing::Values(TypedCase{"Int16Highest", u"32767", I16, ABCD, Words{0x7FFF}},
                    TypedCase{"Int16Lowest", u"-32768", I16, ABCD, Words{0x8000}},
                    TypedCase{"Int16AboveRange", u"32768", I16, ABCD, std::nullopt},
                    TypedCase{"Int16BelowRange", u"-32769", I16, ABCD, std::nullopt},
                    TypedCase{"Uint16Highest", u"65535", U16, ABCD, Words{0xFFFF}},
                    TypedCase{"Uint16AboveRange", u"65536", U16, ABCD, std::nullopt},
                    TypedCase{"Uint16Negative", u"-1", U16, ABCD, std::nullopt},
                    TypedCase{"Int32AboveRange", u"2147483648", I32, ABCD, std::nullopt},
                    TypedCase{"Uint32Highest", u"4294967295", U32, ABCD, Words{0xFFFF, 0xFFFF}},
                    TypedCase{"Uint32AboveRange", u"4294967296", U32, ABCD, std::nullopt},
                    TypedCase{"Int64Highest", u"9223372036854775807", I64, ABCD,
                              Words{0x7FFF, 0xFFFF, 0xFFFF, 0xFFFF}},
                    TypedCase{"Int64AboveRange", u"9223372036854775808", I64, ABCD, std::nullopt},
                    TypedCase{"Uint64Highest", u"18446744073709551615", U64, ABCD,
                              Words{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
                    TypedCase{"Uint64AboveRange", u"18446744073709551616", U64, ABCD, std::nullopt},
                    TypedCase{"Float32AboveRange", u"1e39", F32, ABCD, std::nullopt},
                    TypedCase{"BlanksAround", u"  7 ", U16, ABCD, Words{0x0007}},
                    TypedCase{"Empty", u"", U16, ABCD, std::nullopt},
                    TypedCase{"FractionForAnInteger", u"1.5", I32, ABCD, std::nullopt},
                    TypedCase{"Hexadecimal", u"0x10", U16, ABCD, std::nullopt},
                    TypedCase{"TwoNumbers", u"1 2", U16, ABCD, std::nullopt},
                    TypedCase{"TrailingJunk", u"12a", U16, ABCD, std::nullopt},
                    TypedCase{"FullWidthDigit", u"\uFF11", U16, ABCD, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Names are matched with their exact case: "Float32" and "cdab" are refused although they differ
// from valid names in nothing else.
TEST(TypedValueNames, NameEachTypeAndOrderAndNothingElse) {
    EXPECT_EQ(ValueTypeNamed(u"float32"), ValueType::Float32);
    EXPECT_EQ(ValueTypeNamed(u"uint64"), ValueType::Uint64);
    EXPECT_EQ(ValueTypeNamed(u"Float32"), std::nullopt);
    EXPECT_EQ(WordOrderNamed(u"CDAB"), WordOrder::CDAB);
    EXPECT_EQ(WordOrderNamed(u"DCBA"), WordOrder::DCBA);
    EXPECT_EQ(WordOrderNamed(u"cdab"), std::nullopt);
    // A type's position in kValueTypeNames must equal its numeric value in ValueType. Adding or
    // moving an entry in one of them alone breaks this loop.
    for (std::size_t i = 0; i < kValueTypeNames.size(); ++i) {
        EXPECT_EQ(ValueTypeNamed(kValueTypeNames[i]), static_cast<ValueType>(i));
    }
}

}  // namespace
