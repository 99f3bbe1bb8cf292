// Linetap's window of further calls through the window layer's seam. On Linux, against the
// simulated RTU slave over a pseudo-terminal: FC17, FC23, a raw request and its confirmation,
// and the RS-485 calls, where the pseudo-terminal's refusal of RS-485 shows as the system words
// it. On Windows, whose libmodbus has no RS-485 calls, each fails as not supported.

#include <cerrno>
#include <memory>
#include <string>

#include "linetap/LinetapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/MoreCallsSession.h"

namespace {

using namespace more_call_rows;
using F = LibraryFunction;

constexpr char16_t kOk[] = u"ret = 0 : No error\n";

// Table rows and plain tests share this fixture. Only the TEST_P body may call GetParam(): the
// TEST_F tests have no parameter, so setup and teardown must not depend on one.
class LinetapMoreCalls : public MoreCallsSession<CLinetapDlg>,
                         public testing::WithParamInterface<MoreCallRow> {
protected:
    // The rows repeat this number as text: "7" in the slave field and 07 as the first byte of the
    // raw request. Change them together.
    static constexpr int kSlaveId = 7;

#ifdef _WIN32
    // A context on a port nobody opens: the RS-485 calls fail before they reach one.
    void SetUp() override {
        MoreCallsSession::SetUp();
        CreateContext({{ IDC_NETADDR, u"COM5" }});
        ASSERT_NE(Context(), nullptr);
    }
#else
    void SetUp() override {
        MoreCallsSession::SetUp();
        std::string error;
        slave_ = SimulatedSlave::OpenRtu(kSlaveId, &error);
        // Stops here on failure, because the next line dereferences the slave for its device path.
        ASSERT_TRUE(slave_) << error;
        // A fatal assertion inside ConnectRtu returns only from ConnectRtu; the wrapper ends SetUp
        // as well, so no test goes on without a connection.
        ASSERT_NO_FATAL_FAILURE(ConnectRtu(slave_->DevicePath(), kSlaveId));
    }

    void TearDown() override {
        controls_.Click(IDC_BTN_CLOSE);  // the port goes back for the next row's slave
        MoreCallsSession::TearDown();
    }

    // Destroyed with the fixture, after TearDown has run, so the slave still exists when the Close
    // button is clicked.
    std::unique_ptr<SimulatedSlave> slave_;
#endif
};

TEST_P(LinetapMoreCalls, MakeOneCallWithItsStatusLine) {
    RunRow(GetParam());
}

// clang-format off
#ifdef _WIN32
constexpr char16_t kNotSupported[] = u"ret = -1 : Operation not supported\n";
INSTANTIATE_TEST_SUITE_P(WithoutRs485, LinetapMoreCalls, testing::Values(
    MoreCallRow{"SetSerialModeRs485", {{IDC_COMBO_SERIAL_MODE, u"RS485"}}, IDC_BTN_RTU_SET_SERIAL_MODE, F::RtuSetSerialMode, kNotSupported, kTried, {}},
    MoreCallRow{"GetSerialMode", {}, IDC_BTN_RTU_GET_SERIAL_MODE, F::RtuGetSerialMode, kNotSupported, kTried, {}},
    MoreCallRow{"SetRtsUp", {{IDC_COMBO_RTS, u"up"}}, IDC_BTN_RTU_SET_RTS, F::RtuSetRts, kNotSupported, kTried, {}},
    MoreCallRow{"GetRts", {}, IDC_BTN_RTU_GET_RTS, F::RtuGetRts, kNotSupported, kTried, {}},
    MoreCallRow{"SetRtsDelay", {{IDC_EDIT_RTS_DELAY, u"500"}}, IDC_BTN_RTU_SET_RTS_DELAY, F::RtuSetRtsDelay, kNotSupported, kTried, {}},
    MoreCallRow{"GetRtsDelay", {}, IDC_BTN_RTU_GET_RTS_DELAY, F::RtuGetRtsDelay, kNotSupported, kTried, {}}),
    [](const auto& info) { return info.param.name; });
#else
// Each row starts from a fresh connection. ReportSlaveId returns 10: the ID byte, the run byte and
// the eight characters of "LMB3.1.6". The write-and-read row reads 39 and 40 after writing 40, so
// it shows 0027 (39, untouched) and then beef. As an int32, -2 is ff ff ff fe; BADC swaps the
// bytes within each register, giving ffff feff. The getter rows first select a different entry, so
// the expected one can only come from the call. RS422 names no mode and is kUntried, while a delay
// of -1 is a number the library itself refuses, hence kTried.
INSTANTIATE_TEST_SUITE_P(OverAPseudoTerminal, LinetapMoreCalls, testing::Values(
    MoreCallRow{"SetSlave", {{IDC_EDIT_MORE_SLAVE, u"7"}}, IDC_BTN_MORE_SET_SLAVE, F::SetSlave, kOk, kTried, {}},
    MoreCallRow{"ReportSlaveId", {{IDC_EDIT_RSI_MAX, u"255"}}, IDC_BTN_REPORT_SLAVE_ID, F::ReportSlaveId, u"ret = 10 : No error\n", kTried, {{IDC_EDIT_RSI_RUN, u"ff ON"}, {IDC_EDIT_RSI_DATA, u"LMB3.1.6"}}},
    MoreCallRow{"WriteAndReadRegisters", {{IDC_EDIT_WRR_WRITE_ADDR, u"40"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, u"beef"}, {IDC_EDIT_WRR_READ_ADDR, u"39"}, {IDC_EDIT_WRR_READ_NB, u"2"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = 2 : No error\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u"0027 beef "}}},
    MoreCallRow{"SendRawRequest", {{IDC_EDIT_RAW_REQUEST, u"07 03 00 05 00 02"}}, IDC_BTN_SEND_RAW_REQUEST, F::SendRawRequest, u"ret = 8 : No error\n", kTried, {}},
    MoreCallRow{"TypedWriteInt32Badc", {{IDC_EDIT_TYPED_VALUE, u"-2"}, {IDC_COMBO_VALUE_TYPE, u"int32"}, {IDC_COMBO_WORD_ORDER, u"BADC"}, {IDC_EDIT_TYPED_ADDR, u"50"}}, IDC_BTN_TYPED_WRITE_REGISTERS, F::WriteRegisters, u"ret = 2 : No error\n", kTried, {{IDC_EDIT_TYPED_REGISTERS, u"ffff feff "}}},
    // A pseudo-terminal has no RS-485 settings to read: the system says so.
    MoreCallRow{"SetSerialModeRs485", {{IDC_COMBO_SERIAL_MODE, u"RS485"}}, IDC_BTN_RTU_SET_SERIAL_MODE, F::RtuSetSerialMode, u"ret = -1 : Inappropriate ioctl for device\n", kTried, {}},
    MoreCallRow{"SetSerialModeRs232", {{IDC_COMBO_SERIAL_MODE, u"RS232"}}, IDC_BTN_RTU_SET_SERIAL_MODE, F::RtuSetSerialMode, kOk, kTried, {}},
    MoreCallRow{"SetSerialModeOfNoName", {{IDC_COMBO_SERIAL_MODE, u"RS422"}}, IDC_BTN_RTU_SET_SERIAL_MODE, F::RtuSetSerialMode, kInvalid, kUntried, {}},
    MoreCallRow{"GetSerialMode", {{IDC_COMBO_SERIAL_MODE, u"RS485"}}, IDC_BTN_RTU_GET_SERIAL_MODE, F::RtuGetSerialMode, kOk, kTried, {{IDC_COMBO_SERIAL_MODE, u"RS232"}}},
    MoreCallRow{"SetRtsUp", {{IDC_COMBO_RTS, u"up"}}, IDC_BTN_RTU_SET_RTS, F::RtuSetRts, kOk, kTried, {}},
    MoreCallRow{"GetRts", {{IDC_COMBO_RTS, u"down"}}, IDC_BTN_RTU_GET_RTS, F::RtuGetRts, kOk, kTried, {{IDC_COMBO_RTS, u"none"}}},
    MoreCallRow{"SetRtsDelay", {{IDC_EDIT_RTS_DELAY, u"500"}}, IDC_BTN_RTU_SET_RTS_DELAY, F::RtuSetRtsDelay, kOk, kTried, {}},
    MoreCallRow{"SetRtsDelayNegative", {{IDC_EDIT_RTS_DELAY, u"-1"}}, IDC_BTN_RTU_SET_RTS_DELAY, F::RtuSetRtsDelay, kInvalid, kTried, {}}),
    [](const auto& info) { return info.param.name; });

// A getter's status line carries the value itself, so success is not always 0: up reads back as 1
// and the delay as 500.
TEST_F(LinetapMoreCalls, TheRs485GettersShowWhatTheSettersSet) {
    EXPECT_EQ(Click({{IDC_COMBO_RTS, u"up"}}, IDC_BTN_RTU_SET_RTS), kOk);
    // The box is set to none first; otherwise the "up" left by the setter would pass even if the
    // getter showed nothing.
    EXPECT_EQ(Click({{IDC_COMBO_RTS, u"none"}}, IDC_BTN_RTU_GET_RTS), u"ret = 1 : No error\n");
    EXPECT_EQ(more_.Text(IDC_COMBO_RTS), u"up");
    EXPECT_EQ(Click({{IDC_EDIT_RTS_DELAY, u"500"}}, IDC_BTN_RTU_SET_RTS_DELAY), kOk);
    // Emptied for the same reason, so that 500 has to come back from the context.
    EXPECT_EQ(Click({{IDC_EDIT_RTS_DELAY, u""}}, IDC_BTN_RTU_GET_RTS_DELAY),
              u"ret = 500 : No error\n");
    EXPECT_EQ(more_.Text(IDC_EDIT_RTS_DELAY), u"500");
}

TEST_F(LinetapMoreCalls, ARawRequestNamesItsOwnSlaveAndItsConfirmationIsTheWholeFrame) {
    // Six bytes are typed and eight are sent, as the library appends the two CRC bytes.
    EXPECT_EQ(Click({{IDC_EDIT_RAW_REQUEST, u"07 03 00 05 00 02"}}, IDC_BTN_SEND_RAW_REQUEST),
              u"ret = 8 : No error\n");
    // Has to follow the request, whose reply it reads. The 9 bytes are unit, function, byte count,
    // four data bytes for registers 5 and 6, and two of CRC.
    EXPECT_EQ(Click({}, IDC_BTN_RECEIVE_CONFIRMATION), u"ret = 9 : No error\n");
    const std::u16string frame = more_.Text(IDC_EDIT_RAW_CONFIRMATION);
    // Each byte takes three characters, two digits and a space, so the seven bytes before the CRC
    // fill 21 and the whole frame 27.
    EXPECT_EQ(frame.substr(0, 21), u"07 03 04 00 05 00 06 ");  // then its CRC
    EXPECT_EQ(frame.size(), 9u * 3);
    EXPECT_EQ(slave_->Requests().back().unit, kSlaveId);
}
#endif
// clang-format on

}  // namespace
