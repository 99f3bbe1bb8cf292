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

using F = LibraryFunction;
constexpr char16_t kOk[] = u"ret = 0 : No error\n";
constexpr char16_t kNoReturnValue[] = u"No return value\n";
constexpr char16_t kInvalid[] = u"ret = -1 : Invalid argument\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LinetapCallRecord, testing::Values(
    RecordRow{"NewRtu", Before::Nothing, {}, IDC_BTN_NEW, false, F::NewRtu, {.baud = 9600, .parity = 'N', .dataBits = 8, .stopBits = 1}, {}, {}, 0, 0, u"errno = 0 : No error\n"},
    RecordRow{"NewRtuWithoutParity", Before::Nothing, {{IDC_COMBO_PARITY, u""}}, IDC_BTN_NEW, false, F::NewRtu, {.baud = 9600, .parity = 0, .dataBits = 8, .stopBits = 1}, {}, {}, -1, EINVAL, u"errno = 22 : Invalid argument\n"},
    RecordRow{"SetSlave", Before::Created, {{IDC_EDIT_SLAVE, u"17"}}, IDC_BTN_SET_SLAVE, false, F::SetSlave, {.slave = 17}, {}, {}, 0, 0, kOk},
    RecordRow{"SetSlaveBeyondTheRange", Before::Created, {{IDC_EDIT_SLAVE, u"248"}}, IDC_BTN_SET_SLAVE, false, F::SetSlave, {.slave = 248}, {}, {}, -1, EINVAL, kInvalid},
    RecordRow{"Connect", Before::Created, {}, IDC_BTN_CONNECT, false, F::Connect, {}, {}, {}, 0, 0, kOk},
    RecordRow{"Close", Before::Connected, {}, IDC_BTN_CLOSE, false, F::Close, {}, {}, {}, 0, 0, kNoReturnValue},
    RecordRow{"Free", Before::Connected, {}, IDC_BTN_FREE, false, F::Free, {}, {}, {}, 0, 0, kNoReturnValue},
    RecordRow{"ReadBits", Before::Connected, {{IDC_EDIT_RB_ADDR, u"3"}, {IDC_EDIT_RB_NB, u"4"}}, IDC_BTN_READ_BITS, false, F::ReadBits, {.address = 3, .count = 4}, {0, 1, 0, 1}, {}, 4, 0, u"ret = 4 : No error\n"},
    RecordRow{"ReadInputBits", Before::Connected, {{IDC_EDIT_RIB_ADDR, u"3"}, {IDC_EDIT_RIB_NB, u"3"}}, IDC_BTN_READ_INPUT_BITS, false, F::ReadInputBits, {.address = 3, .count = 3}, {1, 0, 0}, {}, 3, 0, u"ret = 3 : No error\n"},
    RecordRow{"ReadRegisters", Before::Connected, {{IDC_EDIT_RR_ADDR, u"3"}, {IDC_EDIT_RR_NB, u"2"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 3, .count = 2}, {}, {3, 4}, 2, 0, u"ret = 2 : No error\n"},
    RecordRow{"ReadInputRegisters", Before::Connected, {{IDC_EDIT_RIR_ADDR, u"3"}, {IDC_EDIT_RIR_NB, u"2"}}, IDC_BTN_READ_INPUT_REGISTERS, false, F::ReadInputRegisters, {.address = 3, .count = 2}, {}, {0xA003, 0xA004}, 2, 0, u"ret = 2 : No error\n"},
    RecordRow{"ReadRegistersWithTheSlaveUnset", Before::Created, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"2"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 0, .count = 2}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"ReadRegistersLength65536", Before::Connected, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"65536"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 0, .count = 65536}, {}, {}, -1, EINVAL, kInvalid, false},
    RecordRow{"WriteBit", Before::Connected, {{IDC_EDIT_WB_ADDR, u"7"}, {IDC_EDIT_WB_DATA, u"1"}}, IDC_BTN_WRITE_BIT, false, F::WriteBit, {.address = 7, .count = 1}, {1}, {}, 1, 0, u"ret = 1 : No error\n"},
    RecordRow{"WriteRegister", Before::Connected, {{IDC_EDIT_WR_ADDR, u"7"}, {IDC_EDIT_WR_DATA, u"12"}}, IDC_BTN_WRITE_REGISTER, false, F::WriteRegister, {.address = 7, .count = 1}, {}, {0x12}, 1, 0, u"ret = 1 : No error\n"},
    RecordRow{"WriteBits", Before::Connected, {{IDC_EDIT_WBS_ADDR, u"40"}, {IDC_EDIT_WBS_NB, u"3"}, {IDC_EDIT_WBS_DATA, u"1 0 1"}}, IDC_BTN_WRITE_BITS, false, F::WriteBits, {.address = 40, .count = 3}, {1, 0, 1}, {}, 3, 0, u"ret = 3 : No error\n"},
    RecordRow{"WriteRegisters", Before::Connected, {{IDC_EDIT_WRS_ADDR, u"20"}, {IDC_EDIT_WRS_NB, u"2"}, {IDC_EDIT_WRS_DATA, u"a b"}}, IDC_BTN_WRITE_REGISTERS, false, F::WriteRegisters, {.address = 20, .count = 2}, {}, {0xA, 0xB}, 2, 0, u"ret = 2 : No error\n"},
    RecordRow{"SetResponseTimeout", Before::Connected, {{IDC_EDIT_RESPONSE_SEC, u"2"}, {IDC_EDIT_RESPONSE_USEC, u"0"}}, IDC_BTN_SET_RESPONSE_TIMEOUT, true, F::SetResponseTimeout, {.seconds = 2}, {}, {}, 0, 0, kOk},
    RecordRow{"SetByteTimeoutAsText", Before::Connected, {{IDC_EDIT_BYTE_SEC, u"0"}, {IDC_EDIT_BYTE_USEC, u"abc"}}, IDC_BTN_SET_BYTE_TIMEOUT, true, F::SetByteTimeout, {}, {}, {}, -1, EINVAL, kInvalid, false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
