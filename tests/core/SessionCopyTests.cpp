// A session copied out: session texts in the C source it becomes, the program of a session
// without calls, and the mbpoll commands of its rows. The C sources are built with the command
// their reader uses, warnings as errors, and run.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/CSourceText.h"
#include "core/MbpollCommands.h"
#include "core/SessionProgram.h"
#include "support/CProgram.h"

namespace {

struct SessionText {
    const char* name;
    std::string text;
};

// Texts a device path, host name or program name could hold.
const std::vector<SessionText>& SessionTexts() {
    static const std::vector<SessionText> texts = {
        {"Plain", "/dev/ttyUSB0"},
        {"Quotes", "a\"b\"c'd"},
        {"Backslashes", "\\\\.\\COM3\\"},
        {"LineEnds", "one\ntwo\r\nthree"},
        {"CommentEnd", "*/ exit(3); /*"},
        {"CommentStart", "/* a // b"},
        {"Trigraph", "?\?=?\?/?\?'"},
        {"OctalThenDigit",
         "\x01"
         "23\x7f"
         "4"},
        {"NonAscii", "\xe9t\xe9 \xe2\x82\xac"},
        {"Tab", "a\tb"},
        {"Empty", ""},
    };
    return texts;
}

// The compiler's words, empty when the source built cleanly, and its run.
std::string BuiltAndRun(const std::string& source, ProgramRun* run) {
    const CProgram program(source);
    // An empty result means success, so a failed build whose compiler said nothing needs words of
    // its own. *run is left untouched on this path, which is why the callers use ASSERT_EQ and
    // stop before they read it.
    if (!program.Built())
        return program.Diagnostics().empty() ? "did not build" : program.Diagnostics();
    *run = program.Run();
    return {};
}

TEST(SessionTextInCSource, EveryLiteralHoldsTheTextUnchangedAndNoCommentEndsEarly) {
    std::string source = "#include <stdio.h>\n\nint main(void)\n{\n";
    std::string expected;
    for (const SessionText& row : SessionTexts()) {
        source += "    /* " + CCommentText(row.text) + " */\n";
        // The length is sizeof the literal less its terminating zero, so it is the compiler's own
        // count of the bytes, and an escape that swallowed the digit after it would shorten the
        // output. For the empty text it is 1 - 1 = 0, and only the bar is printed. No text in the
        // table holds a bar itself.
        source += "    fwrite(" + CStringLiteral(row.text) + ", 1, sizeof " +
                  CStringLiteral(row.text) + " - 1, stdout);\n    putchar('|');\n";
        expected += row.text + "|";
    }
    source += "    return 0;\n}\n";
    ProgramRun run;
    ASSERT_EQ(BuiltAndRun(source, &run), "") << source;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, expected);
}

TEST(SessionTextInCSource, CommentTextIsPrintableAsciiThatNeverCloses) {
    for (const SessionText& row : SessionTexts()) {
        const std::string text = CCommentText(row.text);
        EXPECT_EQ(text.find("*/"), std::string::npos) << row.name;
        // An opening mark inside a comment is legal C, but compilers can warn of it, and these
        // sources are built with warnings as errors.
        EXPECT_EQ(text.find("/*"), std::string::npos) << row.name;
        // The bounds hold whether char is signed or not: the byte E9 is -23 as a signed char and
        // fails the lower one, or 233 as an unsigned char and fails the upper one.
        for (const char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << row.name;
    }
    EXPECT_EQ(CCommentText("COM3 \xe9"), "COM3 \\xe9");
}

// A creation, a connect that fails and a free, with a session text in every place one can go.
TEST(SessionProgram, SessionTextsReachTheLibraryAsTheyAreAndChangeNothingElse) {
    for (const SessionText& row : SessionTexts()) {
        std::vector<CallRecord> calls(3);
        calls[0].function = LibraryFunction::NewRtu;
        // The directory is expected not to exist, so whatever text follows, the empty one
        // included, the connect fails with the same error. That lets one expected output serve all
        // the rows.
        calls[0].arguments = {.device = "/nonexistent/" + row.text,
                              .baud = 19200,
                              .parity = 'E',
                              .dataBits = 8,
                              .stopBits = 1};
        calls[1].function = LibraryFunction::Connect;
        calls[1].ret = -1;
        calls[2].function = LibraryFunction::Free;
        const std::string source = SessionProgram(
            calls, {.program = row.text, .date = row.text, .libraryVersion = row.text});
        ProgramRun run;
        ASSERT_EQ(BuiltAndRun(source, &run), "") << row.name << "\n" << source;
        // Each call prints one line, whose form follows what the call returns: errno for a
        // creation, which returns a context, ret for a call that returns a number, and a fixed
        // phrase for the free.
        EXPECT_EQ(run.out,
                  "errno = 0 : No error\nret = -1 : No such file or directory\nNo return value\n")
            << row.name;
        EXPECT_EQ(run.err, "") << row.name;
        EXPECT_EQ(run.exitCode, 0) << row.name;
    }
}

// Calls the window refused untried are not made, and show the line the window showed: a
// creation's in the error-number form, after which there is no context.
TEST(SessionProgram, ARefusedCallIsNotMadeAndShowsItsLine) {
    std::vector<CallRecord> calls(3);
    calls[0].function = LibraryFunction::NewTcpPi;
    calls[0].ret = -1;
    calls[0].errorNumber = EINVAL;
    calls[0].reachedLibrary = false;
    calls[1].function = LibraryFunction::SetResponseTimeout;
    calls[1].ret = -1;
    calls[1].errorNumber = EINVAL;
    calls[1].reachedLibrary = false;
    calls[2].function = LibraryFunction::Connect;
    // The connect is not marked as refused. As the creation was not made, it finds no context, and
    // the library answers -1 with Invalid argument, which agrees with the value recorded here.
    calls[2].ret = -1;
    ProgramRun run;
    ASSERT_EQ(BuiltAndRun(SessionProgram(calls, {"Nettap", "2027-01-03", "3.1.6"}), &run), "");
    EXPECT_EQ(run.out,
              "errno = 22 : Invalid argument\nret = -1 : Invalid argument\n"
              "ret = -1 : Invalid argument\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(SessionProgram, ASessionWithoutCallsCopiesAProgramThatSaysSo) {
    const std::string source = SessionProgram({}, {"Nettap", "2027-01-03", "3.1.6"});
    EXPECT_NE(source.find("held no library call"), std::string::npos);
    ProgramRun run;
    ASSERT_EQ(BuiltAndRun(source, &run), "") << source;
    EXPECT_EQ(run.out, "The rows copied held no library call.\n");
    EXPECT_EQ(run.exitCode, 0);
}

// A call that returns other than in the session is named, and the program returns 1.
TEST(SessionProgram, ACallThatReturnsOtherwiseIsNamedAndFailsTheProgram) {
    std::vector<CallRecord> calls(2);
    calls[0].function = LibraryFunction::NewTcp;
    // Nothing is expected to listen on port 1 of the local host, so the connect is refused. The
    // creation succeeds all the same, as it opens no connection.
    calls[0].arguments = {.ipAddress = "127.0.0.1", .port = 1};
    calls[1].function = LibraryFunction::Connect;
    calls[1].ret = 0;  // as if the session had reached a slave there
    ProgramRun run;
    ASSERT_EQ(BuiltAndRun(SessionProgram(calls, {"Nettap", "2027-01-03", "3.1.6"}), &run), "");
    EXPECT_EQ(run.out, "errno = 0 : No error\nret = -1 : Connection refused\n");
    // Rows count from 1, so calls[1] is row 2. The difference goes to standard error, while
    // standard output still shows what the call really gave.
    EXPECT_EQ(run.err, "row 2, modbus_connect, returned -1; in the session it returned 0\n");
    EXPECT_EQ(run.exitCode, 1);
}

// Declared ahead of its definition because the tests below use it first. The default arguments
// stand here alone, as C++ does not let the definition repeat them.
CallRecord Record(LibraryFunction function, CallArguments arguments = {}, int ret = 0);

// Every further call, on a context whose connect was refused: each fails in the library as it
// did, and the program says nothing else. (A confirmation is taken only on a connected context:
// libmodbus would watch descriptor -1, which aborts the process.)
TEST(SessionProgram, EveryFurtherCallBuildsAndFailsAsInTheSession) {
    using F = LibraryFunction;
    // The context is a TCP one, so the RTU calls fail as well: libmodbus refuses them on another
    // kind of context. Positions matter, since calls[4] and calls[5] are filled in below by index
    // and a row added before them would shift both.
    std::vector<CallRecord> calls{
        Record(F::NewTcpPi, {.node = "127.0.0.1", .service = "1"}),
        Record(F::Connect, {}, -1),
        Record(F::ReportSlaveId, {.count = 16}, -1),
        Record(F::MaskWriteRegister, {.address = 3, .andMask = 0xFF00, .orMask = 0x0012}, -1),
        Record(F::WriteAndReadRegisters,
               {.address = 0, .count = 2, .writeAddress = 4, .writeCount = 2}, -1),
        Record(F::SendRawRequest, {.count = 2}, -1),
        Record(F::RtuSetSerialMode, {.mode = MODBUS_RTU_RS485}, -1),
        Record(F::RtuGetSerialMode, {}, -1),
        Record(F::RtuSetRts, {.mode = MODBUS_RTU_RTS_UP}, -1),
        Record(F::RtuGetRts, {}, -1),
        Record(F::RtuSetRtsDelay, {.rtsDelay = 100}, -1),
        Record(F::RtuGetRtsDelay, {}, -1),
        Record(F::Free)};
    // The length of the data must agree with the counts given above: two registers for a
    // writeCount of 2, and two bytes for the raw request's count of 2.
    calls[4].writtenRegisters = {0x1234, 0x5678};
    calls[5].bytes = {0x11, 0x03};
    ProgramRun run;
    const std::string source = SessionProgram(calls, {"Nettap", "2027-01-03", "3.1.6"});
    ASSERT_EQ(BuiltAndRun(source, &run), "") << source;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 13);
    EXPECT_EQ(run.out.rfind("errno = 0 : No error\nret = -1 : Connection refused\n", 0), 0u);
    EXPECT_NE(source.find("modbus_mask_write_register(ctx, 3, 0xFF00, 0x0012)"), std::string::npos);
    // The library takes the write's address and count before the read's, so writeAddress 4 comes
    // first and address 0 follows the values.
    EXPECT_NE(source.find("modbus_write_and_read_registers(ctx, 4, 2, values, 0, 2, registers)"),
              std::string::npos);
    // And one that takes a confirmation builds too.
    calls[5] = Record(F::ReceiveConfirmation, {}, -1);
    // first(6) takes the creation up to the confirmation just put at index 5. This program is
    // built and not run, for the reason given above the test.
    const CProgram confirming(SessionProgram(std::span(calls).first(6), {"Nettap", "", ""}));
    EXPECT_TRUE(confirming.Built()) << confirming.Diagnostics();
}

// A repeat of a read with a click between its repetitions, on a context whose connect was
// refused: a loop before the click and one after it, each repetition compared with what it
// returned, and the one that returned otherwise named with its row and place in the loop.
TEST(SessionProgram, AClickBetweenRepetitionsPartsTheirLoopAndEachRepetitionIsCompared) {
    using F = LibraryFunction;
    const CallRecord read = [] {
        CallRecord r = Record(F::ReadRegisters, {.address = 0, .count = 2}, -1);
        r.repetition = {.series = 1, .intervalMs = 5, .plannedCount = 5};
        return r;
    }();
    std::vector<CallRecord> calls{Record(F::NewTcp, {.ipAddress = "127.0.0.1", .port = 1}),
                                  Record(F::Connect, {}, -1),
                                  read,
                                  read,
                                  Record(F::WriteRegister, {.address = 3, .count = 1}, -1),
                                  read,
                                  read,
                                  read,
                                  Record(F::Free)};
    calls[4].writtenRegisters = {0x1234};
    calls[6].ret = 2;  // as if that one had been answered
    const std::string source = SessionProgram(calls, {"Nettap", "2027-01-03", "3.1.6"});
    EXPECT_NE(source.find("for (int i = 0; i < 2; i++)"), std::string::npos) << source;
    EXPECT_NE(source.find("for (int i = 0; i < 3; i++)"), std::string::npos) << source;
    // The loop bounds are the calls recorded side by side, 2 before the write and 3 after it. The
    // planned count of 5 must not become a bound.
    EXPECT_EQ(source.find("i < 5"), std::string::npos) << source;
    ProgramRun run;
    ASSERT_EQ(BuiltAndRun(source, &run), "") << source;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 9) << run.out;
    // Index 6 is row 7, the second of the three reads after the write. Its place is counted within
    // that loop, not as the fourth read of the whole series.
    EXPECT_EQ(run.err,
              "row 7 (repetition 2 of 3), modbus_read_registers, returned -1; in the session it "
              "returned 2\n");
    EXPECT_EQ(run.exitCode, 1);
}

CallRecord Record(LibraryFunction function, CallArguments arguments, int ret) {
    CallRecord record;
    record.function = function;
    record.arguments = std::move(arguments);
    record.ret = ret;
    return record;
}

// Makes a write that succeeded. A call gives either bits or registers and leaves the other list
// empty, so the larger of the two sizes is the count: bits {1, 0, 2} without registers give 3. The
// same number is the return value, since libmodbus returns how many values it wrote.
CallRecord Written(LibraryFunction function, int address, std::vector<std::uint8_t> bits,
                   std::vector<std::uint16_t> registers) {
    // Taken before the lists are moved into the record below, after which their sizes could not be
    // relied on.
    const int count = static_cast<int>(std::max(bits.size(), registers.size()));
    CallRecord record = Record(function, {.address = address, .count = count}, count);
    record.writtenBits = std::move(bits);
    record.writtenRegisters = std::move(registers);
    return record;
}

// One case: a session and the line expected for its last row, without the line end. Earlier rows
// are there for the state they leave, such as the link, the slave and the timeout.
struct MbpollRow {
    const char* name;
    std::vector<CallRecord> session;  // the row written is the last
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name, where it would
// otherwise dump the object's bytes.
void PrintTo(const MbpollRow& row, std::ostream* os) {
    *os << row.name;
}

using F = LibraryFunction;

const CallRecord kTcp = Record(F::NewTcp, {.ipAddress = "127.0.0.1", .port = 1502});
const CallRecord kRtu =
    Record(F::NewRtu,
           {.device = "/dev/ttyUSB0", .baud = 9600, .parity = 'N', .dataBits = 8, .stopBits = 1});
// An RTU context has no slave until one is set, so the rows that expect a command from kRtu put
// this before the data call.
const CallRecord kSlave17 = Record(F::SetSlave, {.slave = 17});
const char kTcpLink[] = "mbpoll -m tcp -a 255 -p 1502 ";
// 0.5 s is libmodbus's default response timeout, which holds as long as no set succeeded. The
// option -1 makes mbpoll poll once. Values to write come after the host, so the line of a write
// goes on past this end.
const char kTcpEnd[] = " -o 0.5 -1 -q 127.0.0.1";

class MbpollCommandsTest : public testing::TestWithParam<MbpollRow> {};

// The reference after -r is the address plus one: address 99 gives -r 100, and 65535 gives -r
// 65536. A timeout of 1 s and 250000 us becomes -o 1.25, while one whose set returned -1 leaves
// 0.5. A quote in a device name closes the quoted part, stands escaped and opens it again.
TEST_P(MbpollCommandsTest, TheLastRowIsItsCommandOrSaysWhyNot) {
    const MbpollRow& row = GetParam();
    // Only the last index is asked for, but the whole session is passed, since the link and the
    // slave come from the rows before. An empty session would make the subtraction wrap around.
    const std::vector<std::size_t> last{row.session.size() - 1};
    EXPECT_EQ(MbpollCommands(row.session, last), row.line + "\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, MbpollCommandsTest, testing::Values(
    MbpollRow{"ReadRegistersFromReference1", {kTcp, Record(F::ReadRegisters, {.address = 0, .count = 10})},
              std::string(kTcpLink) + "-t 4:hex -r 1 -c 10" + kTcpEnd},
    MbpollRow{"ReadInputRegisters", {kTcp, Record(F::ReadInputRegisters, {.address = 99, .count = 2})},
              std::string(kTcpLink) + "-t 3:hex -r 100 -c 2" + kTcpEnd},
    MbpollRow{"ReadCoilsAtTheLastAddress", {kTcp, Record(F::ReadBits, {.address = 65535, .count = 1})},
              std::string(kTcpLink) + "-t 0 -r 65536 -c 1" + kTcpEnd},
    MbpollRow{"ReadDiscreteInputs", {kTcp, Record(F::ReadInputBits, {.address = 5, .count = 8})},
              std::string(kTcpLink) + "-t 1 -r 6 -c 8" + kTcpEnd},
    MbpollRow{"WriteRegister", {kTcp, Written(F::WriteRegister, 3, {}, {0x1234})},
              std::string(kTcpLink) + "-t 4:hex -r 4" + kTcpEnd + " 0x1234"},
    MbpollRow{"WriteRegisters", {kTcp, Written(F::WriteRegisters, 0, {}, {1, 0xBEEF})},
              std::string(kTcpLink) + "-t 4:hex -r 1" + kTcpEnd + " 0x0001 0xBEEF"},
    MbpollRow{"WriteCoilAnyNonZeroIsOn", {kTcp, Written(F::WriteBit, 7, {0xFF}, {})},
              std::string(kTcpLink) + "-t 0 -r 8" + kTcpEnd + " 1"},
    MbpollRow{"WriteCoils", {kTcp, Written(F::WriteBits, 0, {1, 0, 2}, {})},
              std::string(kTcpLink) + "-t 0 -r 1" + kTcpEnd + " 1 0 1"},
    MbpollRow{"TheSessionsSlaveAndTimeout",
              {kTcp, Record(F::SetSlave, {.slave = 3}), Record(F::SetResponseTimeout, {.seconds = 1, .microseconds = 250000}),
               Record(F::ReadRegisters, {.count = 1})},
              "mbpoll -m tcp -a 3 -p 1502 -t 4:hex -r 1 -c 1 -o 1.25 -1 -q 127.0.0.1"},
    MbpollRow{"AFailedSetChangesNothing",
              {kTcp, Record(F::SetResponseTimeout, {.seconds = 0, .microseconds = 0}, -1), Record(F::ReadRegisters, {.count = 1})},
              std::string(kTcpLink) + "-t 4:hex -r 1 -c 1" + kTcpEnd},
    MbpollRow{"RtuWithItsLine", {kRtu, kSlave17, Record(F::ReadRegisters, {.count = 2})},
              "mbpoll -m rtu -a 17 -b 9600 -d 8 -s 1 -P none -t 4:hex -r 1 -c 2 -o 0.5 -1 -q /dev/ttyUSB0"},
    MbpollRow{"ADeviceWithBlanksIsQuoted",
              {Record(F::NewRtu, {.device = "/tmp/my 'port'", .baud = 19200, .parity = 'E', .dataBits = 7, .stopBits = 2}),
               kSlave17, Record(F::ReadBits, {.count = 2})},
              "mbpoll -m rtu -a 17 -b 19200 -d 7 -s 2 -P even -t 0 -r 1 -c 2 -o 0.5 -1 -q '/tmp/my '\\''port'\\'''"},
    MbpollRow{"ANodeAndService", {Record(F::NewTcpPi, {.node = "localhost", .service = "1502"}), Record(F::ReadRegisters, {.count = 1})},
              "mbpoll -m tcp -a 255 -p 1502 -t 4:hex -r 1 -c 1 -o 0.5 -1 -q localhost"},
    MbpollRow{"TheSlavesIdentityOverRtu", {kRtu, kSlave17, Record(F::ReportSlaveId, {.count = 255})},
              "mbpoll -m rtu -a 17 -b 9600 -d 8 -s 1 -P none -u -o 0.5 -1 -q /dev/ttyUSB0"},
    MbpollRow{"TheSlavesIdentityOverTcp", {kTcp, Record(F::ReportSlaveId, {.count = 255})},
              "# row 2, modbus_report_slave_id: mbpoll cannot express it: mbpoll reports a slave's identity over RTU only"},
    MbpollRow{"ACreation", {kTcp},
              "# row 1, modbus_new_tcp: no data call; mbpoll makes it within each command"},
    MbpollRow{"NoContext", {kTcp, Record(F::Free), Record(F::ReadRegisters, {.count = 1})},
              "# row 3, modbus_read_registers: mbpoll cannot express it: it was made on no context"},
    MbpollRow{"SlaveNeverSet", {kRtu, Record(F::ReadRegisters, {.count = 1})},
              "# row 2, modbus_read_registers: mbpoll cannot express it: its context's slave was never set"},
    MbpollRow{"SixDataBits",
              {Record(F::NewRtu, {.device = "/dev/ttyS0", .baud = 9600, .parity = 'N', .dataBits = 6, .stopBits = 1}),
               kSlave17, Record(F::ReadRegisters, {.count = 1})},
              "# row 3, modbus_read_registers: mbpoll cannot express it: mbpoll takes 7 or 8 data bits"},
    MbpollRow{"ReadMoreThan125", {kTcp, Record(F::ReadBits, {.count = 126})},
              "# row 2, modbus_read_bits: mbpoll cannot express it: mbpoll reads 1 to 125 values"},
    MbpollRow{"OneRegisterByTheMultipleWrite", {kTcp, Written(F::WriteRegisters, 0, {}, {1})},
              "# row 2, modbus_write_registers: mbpoll cannot express it: mbpoll writes one value with the single write"},
    MbpollRow{"ALongTimeout",
              {kTcp, Record(F::SetResponseTimeout, {.seconds = 11}), Record(F::ReadRegisters, {.count = 1})},
              "# row 3, modbus_read_registers: mbpoll cannot express it: its response timeout lies outside mbpoll's 0.01 to 10 s"},
    MbpollRow{"AnAddressOutside16Bits", {kTcp, Record(F::ReadRegisters, {.address = 70000, .count = 1})},
              "# row 2, modbus_read_registers: mbpoll cannot express it: its start address lies outside 0 to 65535"}),
    [](const testing::TestParamInfo<MbpollRow>& info) { return info.param.name; });
// clang-format on

TEST(MbpollCommands, OneLineARowInOrder) {
    // The creation and the connect have no command of their own, yet each gets a line, so lines
    // and rows match one to one.
    const std::vector<CallRecord> session{kTcp, Record(F::Connect),
                                          Record(F::ReadRegisters, {.count = 10}, 10)};
    std::vector<std::size_t> all(session.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(MbpollCommands(session, all),
              "# row 1, modbus_new_tcp: no data call; mbpoll makes it within each command\n"
              "# row 2, modbus_connect: no data call; mbpoll makes it within each command\n" +
                  std::string(kTcpLink) + "-t 4:hex -r 1 -c 10" + kTcpEnd + "\n");
}

}  // namespace
