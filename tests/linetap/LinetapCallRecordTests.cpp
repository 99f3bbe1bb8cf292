// Every library call Linetap makes, a click each, against a real libmodbus RTU slave on a
// pseudo-terminal, as the call path records it: the creation, the slave ID, connect, close and
// free, the four reads and the four writes, and the traffic window's two setters.

#include <cerrno>

#include "linetap/LinetapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/CallRecordTest.h"

namespace {

class LinetapCallRecord : public CallRecordTest<CLinetapDlg> {
protected:
    static constexpr int kSlaveId = 17;

    void SetUp() override {
        CallRecordTest::SetUp();
        std::string error;
        slave_ = SimulatedSlave::OpenRtu(kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
    }

    void TearDown() override {
        controls_.Click(IDC_BTN_CLOSE);  // the port goes back for the next row's slave
        CallRecordTest::TearDown();
    }

    std::vector<std::pair<int, std::u16string>> LinkFields() override {
        const std::string& device = slave_->DevicePath();
        return {{IDC_NETADDR, std::u16string(device.begin(), device.end())}};
    }

    CallArguments LinkArguments() override { return {.device = slave_->DevicePath()}; }

    void ConnectWindow() override { ConnectRtu(slave_->DevicePath(), kSlaveId); }

    std::unique_ptr<SimulatedSlave> slave_;
};

TEST_P(LinetapCallRecord, HoldsWhatTheClickCalledAndGot) {
    RunRow();
}

using namespace call_record_rows;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LinetapCallRecord, testing::ValuesIn(WithTheSharedRows({
    RecordRow{"NewRtu", Before::Nothing, {}, IDC_BTN_NEW, false, F::NewRtu, {.baud = 9600, .parity = 'N', .dataBits = 8, .stopBits = 1}, {}, {}, 0, 0, u"errno = 0 : No error\n"},
    RecordRow{"NewRtuWithoutParity", Before::Nothing, {{IDC_COMBO_PARITY, u""}}, IDC_BTN_NEW, false, F::NewRtu, {.baud = 9600, .parity = 0, .dataBits = 8, .stopBits = 1}, {}, {}, -1, EINVAL, u"errno = 22 : Invalid argument\n"},
    RecordRow{"SetSlave", Before::Created, {{IDC_EDIT_SLAVE, u"17"}}, IDC_BTN_SET_SLAVE, false, F::SetSlave, {.slave = 17}, {}, {}, 0, 0, kOk},
    RecordRow{"SetSlaveBeyondTheRange", Before::Created, {{IDC_EDIT_SLAVE, u"248"}}, IDC_BTN_SET_SLAVE, false, F::SetSlave, {.slave = 248}, {}, {}, -1, EINVAL, kInvalid},
    RecordRow{"Connect", Before::Created, {}, IDC_BTN_CONNECT, false, F::Connect, {}, {}, {}, 0, 0, kOk},
    RecordRow{"ReadRegistersWithTheSlaveUnset", Before::Created, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"2"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 0, .count = 2}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"ReadRegistersLength65536", Before::Connected, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"65536"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 0, .count = 65536}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"SetResponseTimeout", Before::Connected, {{IDC_EDIT_RESPONSE_SEC, u"2"}, {IDC_EDIT_RESPONSE_USEC, u"0"}}, IDC_BTN_SET_RESPONSE_TIMEOUT, true, F::SetResponseTimeout, {.seconds = 2}, {}, {}, 0, 0, kOk},
    RecordRow{"SetByteTimeoutAsText", Before::Connected, {{IDC_EDIT_BYTE_SEC, u"0"}, {IDC_EDIT_BYTE_USEC, u"abc"}}, IDC_BTN_SET_BYTE_TIMEOUT, true, F::SetByteTimeout, {}, {}, {}, -1, EINVAL, kInvalid, false}})),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
