// The traffic window's plain logic against hand-computed rows: the frames in libmodbus's trace,
// their reading, a row of the list, and the values of a read in every form and order.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "core/CallRecord.h"
#include "core/FrameDecode.h"
#include "core/ReadValues.h"
#include "core/TrafficRow.h"
#include "core/WholeNumber.h"
#include "core/WireTrace.h"
#include "tests/core/TestTrafficWords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// requestSent is held apart from sent: the bytes of a request can be known although it did not go
// out.
struct TraceRow {
    const char* name;
    const char* trace;
    Bytes sent;
    bool requestSent;
    Bytes received;
};

class Trace : public testing::TestWithParam<TraceRow> {};

// Request bytes stand in square brackets and reply bytes in angle ones, with two hexadecimal
// digits of either case, so <cd> counts while [X1], <1> and [123] do not. The waiting line tells
// that the request went out, and reply bytes count only after it. A new request clears the
// exchange before it: [01], waiting, <02>, [03] leaves 3 as sent, not gone out, and nothing
// received. A line that mixes both brackets gives no frame.
TEST_P(Trace, TakesOnlyTheLibrarysRequestAndReplyLines) {
    const TraceRow& row = GetParam();
    const WireFrames frames = ParseWireTrace(row.trace);
    EXPECT_EQ(frames.sent, row.sent);
    EXPECT_EQ(frames.requestSent, row.requestSent);
    EXPECT_EQ(frames.received, row.received);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Trace,
    testing::Values(
        TraceRow{"AnExchangeAmongOtherLines",
                 "Bytes flushed (0)\n[00][01][00][00][00][06][FF][03][00][00][00][02]\n"
                 "Waiting for a confirmation...\n<00><01><00><00><00><07><FF><03><04><12><AB>"
                 "<cd><EF>\n[X1]<1>[123]\n",
                 {0, 1, 0, 0, 0, 6, 0xFF, 3, 0, 0, 0, 2},
                 true,
                 {0, 1, 0, 0, 0, 7, 0xFF, 3, 4, 0x12, 0xAB, 0xCD, 0xEF}},
        // The library prints the request before it sends it.
        TraceRow{"ARequestThatFailedToGoOut",
                 "[00][01][00][00][00][06][FF][03][00][00][00][02]\nERROR Bad file descriptor\n",
                 {0, 1, 0, 0, 0, 6, 0xFF, 3, 0, 0, 0, 2},
                 false,
                 {}},
        // stdout and stderr share one stream: the time-out's line follows the bytes read.
        TraceRow{"APartReplyThenATimeOutOnItsLine",
                 "[01][03][00][00][00][01][84][0A]\nWaiting for a confirmation...\n"
                 "<01><03>ERROR Connection timed out: select\n",
                 {1, 3, 0, 0, 0, 1, 0x84, 0x0A},
                 true,
                 {1, 3}},
        // The standard error's lines ahead of the standard output's, which was buffered.
        TraceRow{"TheErrorLineFirstAndLineEndsOfTwoCharacters",
                 "ERROR Illegal data address\r\n[00][01][00][00][00][06][01][03][00][00][00][05]"
                 "\r\nWaiting for a confirmation...\r\n<00><01><00><00><00><03><01><83><02>\r\n",
                 {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                 true,
                 {0, 1, 0, 0, 0, 3, 1, 0x83, 2}},
        TraceRow{"ADevicePathLikeFrames",
                 "Opening /dev/[41]<42> at 9600 bauds (N, 8, 1)\n[41]<42>\n",
                 {},
                 false,
                 {}},
        TraceRow{"ALaterRequestBeginsAnotherExchange",
                 "[01]\nWaiting for a confirmation...\n<02>\n[03]\nERROR Broken pipe\n",
                 {3},
                 false,
                 {}},
        TraceRow{"RepliesOnlyAfterARequestWentOut",
                 "Waiting for a confirmation...\n<42>\n",
                 {},
                 false,
                 {}}),
    [](const auto& info) { return info.param.name; });

// headerLength is the number of bytes before the function code: 7 over TCP, whose header ends with
// the unit, and 1 over RTU, where the slave's address stands alone. The RTU requests in the table
// also end with two bytes of CRC.
struct DecodeRow {
    const char* name;
    Bytes sent;
    Bytes received;
    int headerLength;
    const char16_t* decoded;
    // The default lets a row name its words only when they are not the English ones.
    const TrafficWords* words = &kEnglish;
};

class Decode : public testing::TestWithParam<DecodeRow> {};

// A reply is described only where it is not the regular answer. For a request with function 3,
// 0x83 is 3 with the top bit set, so the byte after it is an exception code, and 2 gives
// "exception 2 Illegal data address". 0x81 has that bit on function 1, which was not asked for, so
// it reads "reply FC129". Codes 0 and 9 are named by a number that grows with the code, 112345678
// + 9 = 112345687, and 12 gives a text of its own.
TEST_P(Decode, ReadsTheRequestAndWhatTheReplyIsAsTheLibraryTakesIt) {
    const DecodeRow& row = GetParam();
    // requestSent is true for all the rows, since the table is about the wording alone. With
    // nothing sent the text is empty.
    EXPECT_EQ(DecodeExchange({row.sent, row.received, true}, row.headerLength, *row.words),
              row.decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decode,
    testing::Values(
        DecodeRow{"TcpRead",
                  {0, 1, 0, 0, 0, 6, 0xFF, 3, 0, 0, 0, 5},
                  {},
                  7,
                  u"unit 255 FC3 address 0 quantity 5"},
        DecodeRow{"RtuReadWithCrc",
                  {0x11, 1, 0x00, 0x13, 0x00, 0x25, 0x0E, 0x84},
                  {},
                  1,
                  u"unit 17 FC1 address 19 quantity 37"},
        DecodeRow{"SingleWriteShowsItsValue",
                  {1, 6, 0x00, 0x01, 0x00, 0x03, 0x98, 0x0B},
                  {},
                  1,
                  u"unit 1 FC6 address 1 value 0003"},
        DecodeRow{"MultipleWrite",
                  {0, 2, 0, 0, 0, 9, 1, 16, 0x00, 0x0A, 0x00, 0x01, 2, 0, 7},
                  {},
                  7,
                  u"unit 1 FC16 address 10 quantity 1"},
        DecodeRow{"Exception",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x83, 2},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 exception 2 Illegal data address"},
        DecodeRow{"RtuExceptionWithCrc",
                  {1, 5, 0, 0, 0xFF, 0, 0x8C, 0x3A},
                  {1, 0x85, 1, 0x83, 0x50},
                  1,
                  u"unit 1 FC5 address 0 value FF00 exception 1 Illegal function"},
        DecodeRow{"GatewayException",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x83, 11},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 exception 11 Target device failed "
                  u"to respond"},
        DecodeRow{"InJapaneseTheLibrarysExceptionNameStays",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x83, 2},
                  7,
                  u"ユニット 1 FC3 アドレス 0 個数 5 例外 2 Illegal data address",
                  &kJapanese},
        DecodeRow{"JapaneseSingleWrite",
                  {1, 6, 0x00, 0x01, 0x00, 0x03, 0x98, 0x0B},
                  {},
                  1,
                  u"ユニット 1 FC6 アドレス 1 値 0003",
                  &kJapanese},
        DecodeRow{"ExceptionOfAnotherFunction",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x81, 2},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 reply FC129"},
        DecodeRow{"ReplyOfAnotherFunction",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 1},
                  {0, 1, 0, 0, 0, 5, 1, 4, 2, 0, 7},
                  7,
                  u"unit 1 FC3 address 0 quantity 1 reply FC4"},
        DecodeRow{"AnotherTransaction",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 2, 0, 0, 0, 3, 1, 0x83, 2},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 reply transaction 2"},
        DecodeRow{"RtuJunk",
                  {1, 3, 0, 0, 0, 5, 0x85, 0xC9},
                  {0x55, 0xAA, 0x13},
                  1,
                  u"unit 1 FC3 address 0 quantity 5 not a whole frame"},
        DecodeRow{"TcpPartReply",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 1},
                  {0, 1, 0, 0, 0, 5, 1, 3, 2, 0},
                  7,
                  u"unit 1 FC3 address 0 quantity 1 not a whole frame"},
        DecodeRow{"RtuExceptionWithABadCrc",
                  {1, 3, 0, 0, 0, 5, 0x85, 0xC9},
                  {1, 0x83, 2, 0xC0, 0xF2},
                  1,
                  u"unit 1 FC3 address 0 quantity 5 bad CRC"},
        DecodeRow{"RtuExceptionFromAnotherSlave",
                  {1, 3, 0, 0, 0, 5, 0x85, 0xC9},
                  {2, 0x83, 2, 0x30, 0xF1},
                  1,
                  u"unit 1 FC3 address 0 quantity 5 reply unit 2"},
        DecodeRow{"RtuRegularReplyAddsNothing",
                  {1, 3, 0, 0, 0, 1, 0x84, 0x0A},
                  {1, 3, 2, 0, 7, 0xF9, 0x86},
                  1,
                  u"unit 1 FC3 address 0 quantity 1"},
        DecodeRow{"UndefinedCodeNamedAsTheLibraryNamesIt",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x83, 9},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 exception 9 Unknown error 112345687"},
        DecodeRow{"CodeZero",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x83, 0},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 exception 0 Unknown error 112345678"},
        DecodeRow{"CodePastTheLast",
                  {0, 1, 0, 0, 0, 6, 1, 3, 0, 0, 0, 5},
                  {0, 1, 0, 0, 0, 3, 1, 0x83, 12},
                  7,
                  u"unit 1 FC3 address 0 quantity 5 exception 12 Invalid exception code"},
        DecodeRow{"JapaneseBadCrc",
                  {1, 3, 0, 0, 0, 5, 0x85, 0xC9},
                  {1, 0x83, 2, 0xC0, 0xF2},
                  1,
                  u"ユニット 1 FC3 アドレス 0 個数 5 CRC 不一致",
                  &kJapanese},
        DecodeRow{"NothingSent", {}, {}, 7, u""}),
    [](const auto& info) { return info.param.name; });

// Its namesake in SessionCopyTests.cpp takes other parameters; both stand in unnamed namespaces,
// so they do not clash when linked together. The fields not set here keep the defaults of
// CallRecord.
CallRecord Record(LibraryFunction function, LocalTime started, int micros, const char16_t* status,
                  CallArguments arguments = {}) {
    CallRecord record;
    record.function = function;
    record.arguments = std::move(arguments);
    record.started = started;
    record.duration = std::chrono::microseconds(micros);
    record.status = status;
    return record;
}

using Cells = std::vector<std::u16string>;

// Later tests pick cells by index, so their order matters: 0 time, 1 function, 2 arguments, 3
// duration, 4 status, 5 reading, 6 request, 7 reply. {9, 5, 7, 42} is padded to 09:05:07.042, 2345
// us becomes 2.345 ms, and the status loses its line end. The arguments cell is empty here, as the
// reading already gives the address and quantity.
TEST(TrafficRow, GivesTimeFunctionArgumentsDurationStatusReadingAndBothFramesCellByCell) {
    const CallRecord record = Record(LibraryFunction::ReadRegisters, {9, 5, 7, 42}, 2345,
                                     u"ret = 1 : No error\n", {.address = 0, .count = 1});
    const WireFrames frames{
        {0, 1, 0, 0, 0, 6, 0xFF, 3, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 5, 0xFF, 3, 2, 0xAB, 0x0C}, true};
    EXPECT_EQ(TrafficCells(record, frames, 7, kEnglish),
              (Cells{u"09:05:07.042", u"modbus_read_registers", u"", u"2.345 ms",
                     u"ret = 1 : No error", u"unit 255 FC3 address 0 quantity 1",
                     u"00 01 00 00 00 06 FF 03 00 00 00 01", u"00 01 00 00 00 05 FF 03 02 AB 0C"}));
    EXPECT_EQ(TrafficCells(record, frames, 7, kJapanese)[5], u"ユニット 255 FC3 アドレス 0 個数 1");
}

TEST(TrafficRow, ShowsARequestThatNeverWentOutAsNotSent) {
    const CallRecord record =
        Record(LibraryFunction::ReadRegisters, {9, 5, 7, 42}, 31,
               u"ret = -1 : Bad file descriptor\n", {.address = 0, .count = 1});
    // Bytes in sent with requestSent false make a request that was printed and did not go out. Its
    // cell still shows them, with the words in front.
    const WireFrames frames{{0, 1, 0, 0, 0, 6, 0xFF, 3, 0, 0, 0, 1}, {}, false};
    EXPECT_EQ(TrafficCells(record, frames, 7, kEnglish)[6],
              u"not sent 00 01 00 00 00 06 FF 03 00 00 00 01");
    EXPECT_EQ(TrafficCells(record, frames, 7, kJapanese)[6],
              u"未送信 00 01 00 00 00 06 FF 03 00 00 00 01");
    EXPECT_EQ(TrafficCells(record, frames, 7, kEnglish)[7], u"");
}

TEST(TrafficRow, OfACallWithoutFramesHasNoFrames) {
    const CallRecord record =
        Record(LibraryFunction::Free, {23, 59, 59, 999}, 7, u"No return value\n");
    // Empty frames with a header length of 0 must not read as a broken reply, so the last three
    // cells stay empty. 7 us is padded to 0.007 ms.
    EXPECT_EQ(TrafficCells(record, {}, 0, kEnglish),
              (Cells{u"23:59:59.999", u"modbus_free", u"", u"0.007 ms", u"No return value", u"",
                     u"", u""}));
}

struct ArgumentsRow {
    const char* name;
    LibraryFunction function;
    CallArguments arguments;
    bool reachedLibrary;
    const char16_t* text;
};

class TrafficRowArguments : public testing::TestWithParam<ArgumentsRow> {};

// These calls send no request, so the arguments cell says what they were given. Microseconds are
// padded to six digits: 4294967295 s and 5 us give 4294967295.000005, where an unpadded 5 would
// read as half a second. The seconds use the whole unsigned 32-bit range.
TEST_P(TrafficRowArguments, NameWhatACallThatReachesNoSlaveWasGiven) {
    const ArgumentsRow& row = GetParam();
    CallRecord record =
        Record(row.function, {1, 2, 3, 4}, 10, u"ret = 0 : No error\n", row.arguments);
    // The row without typed arguments is the one marked as not passed to the library; its cell
    // must be empty, not a timeout of zero.
    record.reachedLibrary = row.reachedLibrary;
    EXPECT_EQ(TrafficCells(record, {}, 0, kEnglish)[2], row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrafficRowArguments,
    testing::Values(
        ArgumentsRow{"TcpLink",
                     LibraryFunction::NewTcp,
                     {.ipAddress = "127.0.0.1", .port = 1502},
                     true,
                     u"127.0.0.1:1502"},
        ArgumentsRow{
            "SerialLink",
            LibraryFunction::NewRtu,
            {.device = "/dev/ttyUSB0", .baud = 19200, .parity = 'E', .dataBits = 8, .stopBits = 1},
            true,
            u"/dev/ttyUSB0 19200 E 8 1"},
        ArgumentsRow{"SlaveId", LibraryFunction::SetSlave, {.slave = 17}, true, u"unit 17"},
        ArgumentsRow{"Timeout",
                     LibraryFunction::SetByteTimeout,
                     {.seconds = 4294967295u, .microseconds = 5},
                     true,
                     u"4294967295.000005 s"},
        ArgumentsRow{"TimeoutNotTyped", LibraryFunction::SetResponseTimeout, {}, false, u""},
        ArgumentsRow{"ConnectHasNone", LibraryFunction::Connect, {}, true, u""}),
    [](const auto& info) { return info.param.name; });

// value matters only where read is true; the refused rows hold a 0 that the test does not look at.
struct WholeNumberRow {
    const char* name;
    const char16_t* text;
    std::uint32_t highest;
    bool read;
    std::uint32_t value;
};

class WholeNumbers : public testing::TestWithParam<WholeNumberRow> {};

// The limit is inclusive and belongs to the call: with 999999 as the highest, 1000000 is refused.
// 4294967296 is one past the 32-bit range and would wrap to 0 in 32-bit arithmetic, so it must
// fail and not read as 0. Leading zeros are accepted, but signs, blanks, a 0x prefix and the
// full-width digit U+FF11 are not.
TEST_P(WholeNumbers, AreDecimalDigitsAloneUpToTheHighest) {
    const WholeNumberRow& row = GetParam();
    // No row expects this value, so a refusal can be seen to leave the output alone, and an
    // accepted text to have written it.
    std::uint32_t value = 12345;
    EXPECT_EQ(ReadWholeNumber(row.text, row.highest, &value), row.read);
    EXPECT_EQ(value, row.read ? row.value : 12345u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumbers,
    testing::Values(WholeNumberRow{"Zero", u"0", 9, true, 0},
                    WholeNumberRow{"Highest32Bits", u"4294967295", 0xFFFFFFFF, true, 0xFFFFFFFF},
                    WholeNumberRow{"Beyond32Bits", u"4294967296", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"ElevenDigits", u"99999999999", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"LeadingZeros", u"000999999", 999999, true, 999999},
                    WholeNumberRow{"AMillionMicroseconds", u"1000000", 999999, false, 0},
                    WholeNumberRow{"Empty", u"", 9, false, 0},
                    WholeNumberRow{"Letters", u"abc", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"Hexadecimal", u"0x10", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"Negative", u"-1", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"Plus", u"+1", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"Blank", u" 1", 0xFFFFFFFF, false, 0},
                    WholeNumberRow{"FullWidthDigit", u"\uFF11", 0xFFFFFFFF, false, 0}),
    [](const auto& info) { return info.param.name; });

struct ReferenceRow {
    ReadTable table;
    int address;
    const char* reference;
};

// The address plus one is padded to four digits and set after the table's digit, which is 0, 1, 3
// or 4: address 99 of the input registers gives 3 and 0100. The result is text, so a coil keeps
// its leading zero. Address 65535 gives 4 and 65536, six characters in all.
TEST(ReadValues, ReferenceIsTheTablesDigitAndTheAddressPlusOne) {
    for (const ReferenceRow& row : {ReferenceRow{ReadTable::Coils, 0, "00001"},
                                    ReferenceRow{ReadTable::DiscreteInputs, 9, "10010"},
                                    ReferenceRow{ReadTable::InputRegisters, 99, "30100"},
                                    ReferenceRow{ReadTable::HoldingRegisters, 0, "40001"},
                                    ReferenceRow{ReadTable::HoldingRegisters, 65535, "465536"}}) {
        EXPECT_EQ(ReferenceOf(row.table, row.address), row.reference) << row.address;
    }
}

// pair holds a 32-bit result in the low half of its 64 bits.
struct OrderRow {
    WordOrder order;
    std::uint64_t pair;
    std::uint64_t four;
};

// The letters stand for the bytes of two registers, A being the high byte of the first. ABCD keeps
// the order, CDAB reverses the registers, BADC swaps the bytes within each, and DCBA does both.
// With four registers the reversal runs over all of them, not pair by pair: CDAB turns 0102 0304
// 0506 0708 into 0708 0506 0304 0102.
TEST(ReadValues, TheFourOrdersOfPairsAndFours) {
    const std::uint16_t pair[] = {0x1234, 0x5678};
    const std::uint16_t four[] = {0x0102, 0x0304, 0x0506, 0x0708};
    for (const OrderRow& row : {OrderRow{WordOrder::ABCD, 0x12345678, 0x0102030405060708},
                                OrderRow{WordOrder::CDAB, 0x56781234, 0x0708050603040102},
                                OrderRow{WordOrder::BADC, 0x34127856, 0x0201040306050807},
                                OrderRow{WordOrder::DCBA, 0x78563412, 0x0807060504030201}}) {
        // The width follows from the array passed: two registers give 32 bits, four give 64.
        EXPECT_EQ(Combined(pair, row.order), row.pair);
        EXPECT_EQ(Combined(four, row.order), row.four);
    }
}

// Values are given as bit patterns, so that the sign of a zero or a NaN is exact and does not hang
// on how a literal is converted. single says whether the low 32 bits or all 64 are meant.
struct FloatRow {
    const char* name;
    std::uint64_t bits;
    bool single;
    const char* text;
};

class FloatTexts : public testing::TestWithParam<FloatRow> {};

TEST_P(FloatTexts, AreShortestRoundTripsWithNaNAndSignedZeroNamed) {
    const FloatRow& row = GetParam();
    // Both branches meet in the type double, so a float is widened here, which keeps its value and
    // the sign of a zero.
    const double value = row.single ? std::bit_cast<float>(static_cast<std::uint32_t>(row.bits))
                                    : std::bit_cast<double>(row.bits);
    // The widened value no longer shows that it was a float, so single must go along: C0490FDB
    // reads -3.1415927, the digits a float needs, where as a double it would take more. A NaN
    // loses its sign, FFC00000 giving NaN, but a zero keeps it, 80000000 giving -0.
    EXPECT_EQ(FloatText(value, row.single), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatTexts,
    testing::Values(FloatRow{"One", 0x3F800000, true, "1"},
                    FloatRow{"MinusPi", 0xC0490FDB, true, "-3.1415927"},
                    FloatRow{"FloatNaN", 0x7FC00000, true, "NaN"},
                    FloatRow{"FloatNegativeNaN", 0xFFC00000, true, "NaN"},
                    FloatRow{"FloatNegativeZero", 0x80000000, true, "-0"},
                    FloatRow{"FloatInfinity", 0x7F800000, true, "inf"},
                    FloatRow{"DoublePi", 0x400921FB54442D18, false, "3.141592653589793"},
                    FloatRow{"DoubleNaN", 0x7FF8000000000000, false, "NaN"},
                    FloatRow{"DoubleNegativeZero", 0x8000000000000000, false, "-0"},
                    FloatRow{"DoubleMinusInfinity", 0xFFF0000000000000, false, "-inf"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
