// Every library call Nettap makes, a click each, against a real libmodbus slave on loopback, as
// the call path records it: the creation, connect, close and free, the four reads and the four
// writes, and the traffic window's two setters.

#include <cerrno>

#include "nettap/NettapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/CallRecordTest.h"

namespace {

// Supplies the TCP side of the shared record test: the slave, the link fields to type, the
// arguments those fields should produce, and the way to connect.
class NettapCallRecord : public CallRecordTest<CNettapDlg> {
protected:
    void SetUp() override {
        CallRecordTest::SetUp();
        std::string error;
        // Port 0 lets the system pick a free port, so runs side by side do not collide. Port()
        // then tells which one it was.
        slave_ = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        ASSERT_TRUE(slave_) << error;
    }

    // Reads the slave's port at each call, so it may run only once SetUp has started the slave.
    std::vector<std::pair<int, std::u16string>> LinkFields() override {
        return {{IDC_NETADDR, u"127.0.0.1"}, {IDC_EDIT_PORT, Decimal(slave_->Port())}};
    }

    // The same link as in LinkFields, but as a call record holds it, with the port as a number
    // instead of typed text. The two must change together.
    CallArguments LinkArguments() override {
        return {.ipAddress = "127.0.0.1", .port = slave_->Port()};
    }

    void ConnectWindow() override { ConnectTcp(slave_->Port()); }

    // Being a member of the derived fixture, the slave is destroyed before the members of the base
    // fixture.
    std::unique_ptr<SimulatedSlave> slave_;
};

// Each row below is one test. ReadRegistersTooMany, for example, asks for 126 registers, one more
// than libmodbus allows, and expects -1 with EMBMDATA. SetResponseTimeoutBeyond32Bits types
// 4294967296, one more than an unsigned 32-bit number can hold, and expects -1 with EINVAL and no
// seconds in the recorded arguments.
TEST_P(NettapCallRecord, HoldsWhatTheClickCalledAndGot) {
    RunRow();
}

using namespace call_record_rows;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NettapCallRecord, testing::ValuesIn(WithTheSharedRows({
    RecordRow{"NewTcp", Before::Nothing, {}, IDC_BTN_NEW, false, F::NewTcp, {}, {}, {}, 0, 0, u"errno = 0 : No error\n"},
    RecordRow{"NewTcpAtNoAddress", Before::Nothing, {{IDC_NETADDR, u"127.0.0.01"}}, IDC_BTN_NEW, false, F::NewTcp, {.ipAddress = "127.0.0.01"}, {}, {}, -1, EINVAL, u"errno = 22 : Invalid argument\n", false},
    RecordRow{"Connect", Before::Created, {}, IDC_BTN_CONNECT, false, F::Connect, {}, {}, {}, 0, 0, kOk},
    RecordRow{"ConnectWithoutAContext", Before::Nothing, {}, IDC_BTN_CONNECT, false, F::Connect, {}, {}, {}, -1, EINVAL, kInvalid},
    RecordRow{"ReadRegistersTooMany", Before::Connected, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"126"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 0, .count = 126}, {}, {}, -1, EMBMDATA, u"ret = -1 : Too many data\n"},
    RecordRow{"ReadRegistersAtMinus1", Before::Connected, {{IDC_EDIT_RR_ADDR, u"-1"}, {IDC_EDIT_RR_NB, u"2"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = -1, .count = 2}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"ReadRegistersWithoutAContext", Before::Nothing, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"2"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 0, .count = 2}, {}, {}, -1, EINVAL, kInvalid},
    RecordRow{"WriteRegistersLengthMinus1", Before::Connected, {{IDC_EDIT_WRS_ADDR, u"0"}, {IDC_EDIT_WRS_NB, u"-1"}, {IDC_EDIT_WRS_DATA, u"1"}}, IDC_BTN_WRITE_REGISTERS, false, F::WriteRegisters, {.address = 0, .count = -1}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"SetResponseTimeout", Before::Connected, {{IDC_EDIT_RESPONSE_SEC, u"1"}, {IDC_EDIT_RESPONSE_USEC, u"250000"}}, IDC_BTN_SET_RESPONSE_TIMEOUT, true, F::SetResponseTimeout, {.seconds = 1, .microseconds = 250000}, {}, {}, 0, 0, kOk},
    RecordRow{"SetResponseTimeoutBeyond32Bits", Before::Connected, {{IDC_EDIT_RESPONSE_SEC, u"4294967296"}, {IDC_EDIT_RESPONSE_USEC, u"0"}}, IDC_BTN_SET_RESPONSE_TIMEOUT, true, F::SetResponseTimeout, {}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"SetByteTimeout", Before::Connected, {{IDC_EDIT_BYTE_SEC, u"0"}, {IDC_EDIT_BYTE_USEC, u"0"}}, IDC_BTN_SET_BYTE_TIMEOUT, true, F::SetByteTimeout, {}, {}, {}, 0, 0, kOk},
    RecordRow{"SetByteTimeoutWithoutAContext", Before::Nothing, {{IDC_EDIT_BYTE_SEC, u"0"}, {IDC_EDIT_BYTE_USEC, u"5"}}, IDC_BTN_SET_BYTE_TIMEOUT, true, F::SetByteTimeout, {.microseconds = 5}, {}, {}, -1, EINVAL, kInvalid}})),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
