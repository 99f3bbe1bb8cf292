// Nettap's window of further calls against the simulated slave on loopback, through the window
// layer's seam: each call once, its status line and record, and what reached the slave; the unit
// ID a TCP-to-RTU gateway needs; a context by host name or IPv6 address.

#include <cerrno>
#include <memory>
#include <string>

#include "nettap/NettapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/MoreCallsSession.h"

namespace {

using namespace more_call_rows;
using F = LibraryFunction;
using Bytes = std::vector<std::uint8_t>;

// Clicks each further call in its window and checks the result in up to three places: the status
// line, the kept record and the request the slave received. A table covers single clicks, one to a
// row; the tests after it follow values into the slave's registers or across the two windows.
// Those windows act on one context, so a unit ID set in one, or a context freed in the other,
// changes what the next click does. The fixture connects before a test starts, and the records
// count only clicks made after that, so records[0] is the test's first further call.
constexpr char16_t kIdentity[] = u"b4 ff 4c 4d 42 33 2e 31 2e 36 ";

class NettapMoreCalls : public MoreCallsSession<CNettapDlg> {
protected:
    void SetUp() override {
        MoreCallsSession::SetUp();
        std::string error;
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // the slave then tells which one it got.
        slave_ = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null slave_.
        ASSERT_TRUE(slave_) << error;
        ASSERT_NO_FATAL_FAILURE(ConnectTcp(slave_->Port()));
    }

    // Owned by the fixture, so each test, and each table row, gets a new slave with untouched
    // registers and an empty request list.
    std::unique_ptr<SimulatedSlave> slave_;
};

class NettapMoreCallRows : public NettapMoreCalls,
                           public testing::WithParamInterface<MoreCallRow> {};

// Rows ending in Invalid argument come both as kTried (unit 256) and as kUntried (mask 1ffff), so
// the status line alone does not tell the two apart and the row has to say which it expects.
TEST_P(NettapMoreCallRows, MakeOneCallWithItsStatusLine) {
    RunRow(GetParam());
}

// Adds no separator, so a token brings its own trailing blank; zero times gives an empty text. The
// table uses it to step just over a limit: 122 values where a write-and-read request carries at
// most 121, and "ff 10 " plus 253 zero bytes, 255 in all, where libmodbus takes at most 254.
std::u16string Repeated(const std::u16string& token, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text += token;
    return text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NettapMoreCallRows, testing::Values(
    MoreCallRow{"SetSlave", {{IDC_EDIT_MORE_SLAVE, u"17"}}, IDC_BTN_MORE_SET_SLAVE, F::SetSlave, u"ret = 0 : No error\n", kTried, {}},
    MoreCallRow{"SetSlaveBeyondTheProtocol", {{IDC_EDIT_MORE_SLAVE, u"256"}}, IDC_BTN_MORE_SET_SLAVE, F::SetSlave, kInvalid, kTried, {}},
    MoreCallRow{"ReportSlaveId", {{IDC_EDIT_RSI_MAX, u"255"}}, IDC_BTN_REPORT_SLAVE_ID, F::ReportSlaveId, u"ret = 10 : No error\n", kTried, {{IDC_EDIT_RSI_ID, u"b4"}, {IDC_EDIT_RSI_RUN, u"ff ON"}, {IDC_EDIT_RSI_BYTES, kIdentity}, {IDC_EDIT_RSI_DATA, u"LMB3.1.6"}}},
    MoreCallRow{"ReportSlaveIdCutToFourBytes", {{IDC_EDIT_RSI_MAX, u"4"}}, IDC_BTN_REPORT_SLAVE_ID, F::ReportSlaveId, u"ret = 10 : No error\n", kTried, {{IDC_EDIT_RSI_BYTES, u"b4 ff 4c 4d …"}, {IDC_EDIT_RSI_DATA, u"LM…"}}},
    MoreCallRow{"ReportSlaveIdNoBytes", {{IDC_EDIT_RSI_MAX, u"0"}}, IDC_BTN_REPORT_SLAVE_ID, F::ReportSlaveId, kInvalid, kTried, {{IDC_EDIT_RSI_BYTES, u""}}},
    MoreCallRow{"MaskWriteRegister", {{IDC_EDIT_MASK_ADDR, u"18"}, {IDC_EDIT_MASK_AND, u"f2"}, {IDC_EDIT_MASK_OR, u"25"}}, IDC_BTN_MASK_WRITE_REGISTER, F::MaskWriteRegister, u"ret = 1 : No error\n", kTried, {}},
    MoreCallRow{"MaskWriteRegisterMaskBeyond16Bits", {{IDC_EDIT_MASK_ADDR, u"18"}, {IDC_EDIT_MASK_AND, u"1ffff"}, {IDC_EDIT_MASK_OR, u"0"}}, IDC_BTN_MASK_WRITE_REGISTER, F::MaskWriteRegister, kInvalid, kUntried, {}},
    MoreCallRow{"MaskWriteRegisterMaskNotHex", {{IDC_EDIT_MASK_ADDR, u"18"}, {IDC_EDIT_MASK_AND, u"ff"}, {IDC_EDIT_MASK_OR, u"xy"}}, IDC_BTN_MASK_WRITE_REGISTER, F::MaskWriteRegister, kInvalid, kUntried, {}},
    MoreCallRow{"MaskWriteRegisterAt65536", {{IDC_EDIT_MASK_ADDR, u"65536"}, {IDC_EDIT_MASK_AND, u"ff"}, {IDC_EDIT_MASK_OR, u"0"}}, IDC_BTN_MASK_WRITE_REGISTER, F::MaskWriteRegister, kInvalid, kUntried, {}},
    MoreCallRow{"WriteAndReadRegisters", {{IDC_EDIT_WRR_WRITE_ADDR, u"20"}, {IDC_EDIT_WRR_WRITE_NB, u"2"}, {IDC_EDIT_WRR_WRITE_DATA, u"aaaa bbbb"}, {IDC_EDIT_WRR_READ_ADDR, u"19"}, {IDC_EDIT_WRR_READ_NB, u"3"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = 3 : No error\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u"0013 aaaa bbbb "}}},
    MoreCallRow{"WriteAndReadRegistersTooManyToWrite", {{IDC_EDIT_WRR_WRITE_ADDR, u"20"}, {IDC_EDIT_WRR_WRITE_NB, u"122"}, {IDC_EDIT_WRR_WRITE_DATA, u"1"}, {IDC_EDIT_WRR_READ_ADDR, u"0"}, {IDC_EDIT_WRR_READ_NB, u"1"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = -1 : Too many data\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u""}}},
    MoreCallRow{"WriteAndReadRegistersValueNotHex", {{IDC_EDIT_WRR_WRITE_ADDR, u"20"}, {IDC_EDIT_WRR_WRITE_NB, u"2"}, {IDC_EDIT_WRR_WRITE_DATA, u"aaaa zz"}, {IDC_EDIT_WRR_READ_ADDR, u"0"}, {IDC_EDIT_WRR_READ_NB, u"1"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, kInvalid, kUntried, {}},
    MoreCallRow{"WriteAndReadRegistersMoreValuesThanTheRequestHolds", {{IDC_EDIT_WRR_WRITE_ADDR, u"0"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, Repeated(u"1 ", 122)}, {IDC_EDIT_WRR_READ_ADDR, u"0"}, {IDC_EDIT_WRR_READ_NB, u"1"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, kInvalid, kUntried, {}},
    MoreCallRow{"WriteAndReadRegistersReadAtMinus1", {{IDC_EDIT_WRR_WRITE_ADDR, u"0"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, u"1"}, {IDC_EDIT_WRR_READ_ADDR, u"-1"}, {IDC_EDIT_WRR_READ_NB, u"1"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, kInvalid, kUntried, {}},
    MoreCallRow{"SendRawRequest", {{IDC_EDIT_RAW_REQUEST, u"ff 03 00 05 00 02"}}, IDC_BTN_SEND_RAW_REQUEST, F::SendRawRequest, u"ret = 12 : No error\n", kTried, {}},
    MoreCallRow{"SendRawRequestNotHex", {{IDC_EDIT_RAW_REQUEST, u"ff 03 0g"}}, IDC_BTN_SEND_RAW_REQUEST, F::SendRawRequest, kInvalid, kUntried, {}},
    MoreCallRow{"SendRawRequestAByteBeyondAByte", {{IDC_EDIT_RAW_REQUEST, u"ff 03 100"}}, IDC_BTN_SEND_RAW_REQUEST, F::SendRawRequest, kInvalid, kUntried, {}},
    MoreCallRow{"SendRawRequestShorterThanTheLibraryTakes", {{IDC_EDIT_RAW_REQUEST, u"ff"}}, IDC_BTN_SEND_RAW_REQUEST, F::SendRawRequest, kInvalid, kTried, {}},
    MoreCallRow{"SendRawRequestLongerThanTheLibraryTakes", {{IDC_EDIT_RAW_REQUEST, u"ff 10 " + Repeated(u"00 ", 253)}}, IDC_BTN_SEND_RAW_REQUEST, F::SendRawRequest, kInvalid, kTried, {}},
    MoreCallRow{"TypedWriteFloat32Cdab", {{IDC_EDIT_TYPED_VALUE, u"23.456"}, {IDC_COMBO_VALUE_TYPE, u"float32"}, {IDC_COMBO_WORD_ORDER, u"CDAB"}, {IDC_EDIT_TYPED_ADDR, u"30"}}, IDC_BTN_TYPED_WRITE_REGISTERS, F::WriteRegisters, u"ret = 2 : No error\n", kTried, {{IDC_EDIT_TYPED_REGISTERS, u"a5e3 41bb "}}},
    MoreCallRow{"TypedWriteBeyondItsType", {{IDC_EDIT_TYPED_VALUE, u"70000"}, {IDC_COMBO_VALUE_TYPE, u"uint16"}, {IDC_COMBO_WORD_ORDER, u"ABCD"}, {IDC_EDIT_TYPED_ADDR, u"30"}}, IDC_BTN_TYPED_WRITE_REGISTERS, F::WriteRegisters, kInvalid, kUntried, {{IDC_EDIT_TYPED_REGISTERS, u""}}},
    MoreCallRow{"TypedWriteOfNoType", {{IDC_EDIT_TYPED_VALUE, u"1"}, {IDC_COMBO_VALUE_TYPE, u"int12"}, {IDC_COMBO_WORD_ORDER, u"ABCD"}, {IDC_EDIT_TYPED_ADDR, u"30"}}, IDC_BTN_TYPED_WRITE_REGISTERS, F::WriteRegisters, kInvalid, kUntried, {{IDC_EDIT_TYPED_REGISTERS, u""}}},
    MoreCallRow{"NewTcpPiWithoutANode", {{IDC_EDIT_NODE, u""}, {IDC_EDIT_SERVICE, u"1502"}}, IDC_BTN_NEW_TCP_PI, F::NewTcpPi, u"errno = 22 : Invalid argument\n", kUntried, {}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(NettapMoreCalls, ReachTheSlaveBehindUnit17AfterSetSlave) {
    // Setting the unit sends nothing to the slave, so only a later request can show that it took
    // effect. The read below is made from the master window to prove that the two windows share
    // the context.
    EXPECT_EQ(Click({{IDC_EDIT_MORE_SLAVE, u"17"}}, IDC_BTN_MORE_SET_SLAVE),
              u"ret = 0 : No error\n");
    controls_.Type(IDC_EDIT_RR_ADDR, u"5");
    controls_.Type(IDC_EDIT_RR_NB, u"1");
    controls_.Click(IDC_BTN_READ_REGISTERS);
    EXPECT_EQ(ReturnCode(), u"ret = 1 : No error\n");
    EXPECT_EQ(slave_->Requests().back().unit, 17);
}

TEST_F(NettapMoreCalls, ReportSlaveIdAsksWithTheFunctionCodeAlone) {
    Click({{IDC_EDIT_RSI_MAX, u"255"}}, IDC_BTN_REPORT_SLAVE_ID);
    // The pdu leaves out the unit ID and the TCP header, so a request without parameters is a
    // single byte.
    EXPECT_EQ(slave_->Requests().back().pdu, Bytes{0x11});
    EXPECT_EQ(keeper_.records[0].bytes,
              (Bytes{0xB4, 0xFF, 'L', 'M', 'B', '3', '.', '1', '.', '6'}));
}

TEST_F(NettapMoreCalls, MaskWriteRegisterChangesTheSlavesRegister) {
    // The protocol's own example: 0x12 AND 0xF2 OR 0x25 makes 0x17.
    slave_->WithMapping([](modbus_mapping_t& mapping) { mapping.tab_registers[18] = 0x12; });
    Click({{IDC_EDIT_MASK_ADDR, u"18"}, {IDC_EDIT_MASK_AND, u"f2"}, {IDC_EDIT_MASK_OR, u"25"}},
          IDC_BTN_MASK_WRITE_REGISTER);
    // The OR mask counts only where the AND mask has a 0 bit: 0x12 AND 0xF2 keeps 0x12, 0x25 AND
    // NOT 0xF2 gives 0x05, and together they make 0x17. A plain OR with 0x25 would give 0x37.
    EXPECT_EQ(slave_->HoldingRegister(18), 0x17);
    // Function code, then address, AND mask and OR mask, two bytes each with the high byte first.
    EXPECT_EQ(slave_->Requests().back().pdu, (Bytes{0x16, 0, 18, 0, 0xF2, 0, 0x25}));
}

TEST_F(NettapMoreCalls, WriteAndReadRegistersIsOneRequest) {
    // Counted before the click, so that the check below tells one combined request from a write
    // followed by a separate read.
    const std::size_t before = slave_->Requests().size();
    Click({{IDC_EDIT_WRR_WRITE_ADDR, u"20"},
           {IDC_EDIT_WRR_WRITE_NB, u"2"},
           {IDC_EDIT_WRR_WRITE_DATA, u"aaaa bbbb"},
           {IDC_EDIT_WRR_READ_ADDR, u"19"},
           {IDC_EDIT_WRR_READ_NB, u"3"}},
          IDC_BTN_WRITE_AND_READ_REGISTERS);
    ASSERT_EQ(slave_->Requests().size(), before + 1);
    // The request names the read range first (3 registers at 19), then the write range (2 at 20),
    // the byte count 4 and the data, although the slave writes before it reads.
    EXPECT_EQ(slave_->Requests().back().pdu,
              (Bytes{0x17, 0, 19, 0, 3, 0, 20, 0, 2, 4, 0xAA, 0xAA, 0xBB, 0xBB}));
    EXPECT_EQ(slave_->HoldingRegister(20), 0xAAAA);
    EXPECT_EQ(slave_->HoldingRegister(21), 0xBBBB);
    const CallRecord& record = keeper_.records[0];
    EXPECT_EQ(record.writtenRegisters, (std::vector<std::uint16_t>{0xAAAA, 0xBBBB}));
    // The read covers registers 19 to 21 and overlaps the write at 20 and 21, so the new values
    // here prove that the write came first. Register 19 was not written and still holds its
    // starting value, its own number.
    EXPECT_EQ(record.readRegisters, (std::vector<std::uint16_t>{19, 0xAAAA, 0xBBBB}));
}

TEST_F(NettapMoreCalls, ARawRequestAndItsConfirmationAreTwoCalls) {
    // The six bytes typed begin with the unit ID; the library puts the other six bytes of the TCP
    // header in front, which makes 12 sent. The reply stays unread on the connection until the
    // confirmation is asked for.
    EXPECT_EQ(Click({{IDC_EDIT_RAW_REQUEST, u"ff 03 00 05 00 02"}}, IDC_BTN_SEND_RAW_REQUEST),
              u"ret = 12 : No error\n");
    EXPECT_EQ(keeper_.records[0].bytes, (Bytes{0xFF, 0x03, 0, 5, 0, 2}));
    // 13 bytes are the 7 of the header with the unit ID, the function code, the byte count and two
    // registers of two bytes. The length field in the text below says 7, as it counts from the
    // unit ID on.
    EXPECT_EQ(Click({}, IDC_BTN_RECEIVE_CONFIRMATION), u"ret = 13 : No error\n");
    ASSERT_EQ(keeper_.records.size(), 1u);
    // The library leaves a raw request's transaction ID 0; the slave answers with it.
    EXPECT_EQ(more_.Text(IDC_EDIT_RAW_CONFIRMATION), u"00 00 00 00 00 07 ff 03 04 00 05 00 06 ");
    EXPECT_EQ(slave_->Requests().back().pdu, (Bytes{0x03, 0, 5, 0, 2}));
}

TEST_F(NettapMoreCalls, ATypedWritePutsItsRegistersIntoTheSlave) {
    Click({{IDC_EDIT_TYPED_VALUE, u"23.456"},
           {IDC_COMBO_VALUE_TYPE, u"float32"},
           {IDC_COMBO_WORD_ORDER, u"CDAB"},
           {IDC_EDIT_TYPED_ADDR, u"30"}},
          IDC_BTN_TYPED_WRITE_REGISTERS);
    // 23.456 as a float32 is 0x41BBA5E3. CDAB sends the low word first, so A5E3 goes to register
    // 30 and 41BB to register 31, with the bytes inside each word in their usual order.
    EXPECT_EQ(slave_->HoldingRegister(30), 0xA5E3);
    EXPECT_EQ(slave_->HoldingRegister(31), 0x41BB);
    EXPECT_EQ(slave_->Requests().back().pdu, (Bytes{0x10, 0, 30, 0, 2, 4, 0xA5, 0xE3, 0x41, 0xBB}));
}

TEST_F(NettapMoreCalls, MaskWriteRegisterWithoutAContextFailsAsTheLibraryFailsOthers) {
    // Freed from the master window, which leaves the further window without a context. The masks
    // and the address typed next are valid, so that the missing context is the one reason left for
    // Invalid argument.
    controls_.Click(IDC_BTN_FREE);
    EXPECT_EQ(
        Click({{IDC_EDIT_MASK_ADDR, u"0"}, {IDC_EDIT_MASK_AND, u"ff"}, {IDC_EDIT_MASK_OR, u"0"}},
              IDC_BTN_MASK_WRITE_REGISTER),
        kInvalid);
}

TEST_F(NettapMoreCalls, AConfirmationAwaitedAfterCloseFailsAsAClosedDescriptor) {
    // Close ends the connection but keeps the context, hence a bad descriptor here and not the
    // Invalid argument that follows a free.
    controls_.Click(IDC_BTN_CLOSE);
    EXPECT_EQ(Click({}, IDC_BTN_RECEIVE_CONFIRMATION), u"ret = -1 : Bad file descriptor\n");
}

// A slave on both loopback addresses, one port; modbus_new_tcp_pi replaces the window's context
// and the master window's connect and read reach the slave through it.
class NettapContextByName : public MoreCallsSession<CNettapDlg>,
                            public testing::WithParamInterface<const char16_t*> {
protected:
    void SetUp() override {
        MoreCallsSession::SetUp();
        std::string error;
        v4_ = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        ASSERT_TRUE(v4_) << error;
        // The second slave takes the port the system gave the first, because a context has one
        // service for whichever address the name resolves to. The setup fails if that port is
        // taken on ::1 or the machine has no IPv6 loopback.
        v6_ = SimulatedSlave::ListenTcp("::1", v4_->Port(), &error);
        ASSERT_TRUE(v6_) << error;
    }

    // Two slaves with separate request lists, so that the counts show which address the window
    // really reached.
    std::unique_ptr<SimulatedSlave> v4_;
    std::unique_ptr<SimulatedSlave> v6_;
};

TEST_P(NettapContextByName, ReplacesTheContextAndConnectsAtTheName) {
    // A fatal failure inside ConnectTcp would end only that function; the macro ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(ConnectTcp(v4_->Port()));
    modbus_t* before = Context();
    const std::u16string node = GetParam();
    EXPECT_EQ(Click({{IDC_EDIT_NODE, node}, {IDC_EDIT_SERVICE, Decimal(v4_->Port())}},
                    IDC_BTN_NEW_TCP_PI),
              u"errno = 0 : No error\n");
    ASSERT_NE(Context(), nullptr);
    // The old context is still allocated, so the new one cannot have been given the same address
    // and comparing pointers is enough.
    EXPECT_NE(Context(), before);  // the one held before is left as it is, for the test to free
    // Copies each UTF-16 unit into one char, which is right only for ASCII names such as these
    // two.
    EXPECT_EQ(keeper_.records[0].arguments.node, std::string(node.begin(), node.end()));
    controls_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), u"ret = 0 : No error\n");
    // Taken after the new connect and before the read, so that the read accounts for the whole
    // difference.
    const std::size_t v4Before = v4_->Requests().size();
    controls_.Type(IDC_EDIT_RR_ADDR, u"7");
    controls_.Type(IDC_EDIT_RR_NB, u"1");
    controls_.Click(IDC_BTN_READ_REGISTERS);
    EXPECT_EQ(ReturnCode(), u"ret = 1 : No error\n");
    // localhost may resolve to either address, so one request at either slave passes. The IPv6
    // slave has served nothing before, hence the plain count of 1; for ::1 the check below insists
    // on it.
    const bool byIpv6 = v6_->Requests().size() == 1;
    EXPECT_TRUE(byIpv6 || v4_->Requests().size() == v4Before + 1);
    if (node == u"::1") {
        EXPECT_TRUE(byIpv6);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NettapContextByName, testing::Values(u"localhost", u"::1"),
                         [](const auto& info) {
                             // Test names may not contain colons, so the address needs a name in
                             // words. Building a string first compares the text and not the
                             // pointers.
                             return std::u16string(info.param) == u"::1" ? "Ipv6Loopback"
                                                                         : "Localhost";
                         });

}  // namespace
