// A Linetap session copied as a C program and as mbpoll commands, made again through the same
// tap's pseudo-terminal against a fresh slave in the same state: the same lines, the same
// frames, the same values.

#include "linetap/LinetapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/SessionProgramTest.h"

namespace {

constexpr int kSlaveId = 17;
constexpr int kAbsentSlaveId = 5;

class LinetapSessionProgramTest : public SessionProgramTest<CLinetapDlg> {
protected:
    std::unique_ptr<SimulatedSlave> FreshSlave() {
        std::string error;
        auto slave = SimulatedSlave::OpenRtu(kSlaveId, &error);
        EXPECT_TRUE(slave) << error;
        return slave;
    }

    void CreateOn(const std::string& device) {
        Click(IDC_BTN_NEW, {{IDC_NETADDR, std::u16string(device.begin(), device.end())},
                            {IDC_COMBO_BAUD, u"19200"}});
    }

    void SetSlave(int id) { Click(IDC_BTN_SET_SLAVE, {{IDC_EDIT_SLAVE, Decimal(id)}}); }
};

TEST_F(LinetapSessionProgramTest, EveryCallMadeAgainShowsTheSameLinesAndSendsTheSameFrames) {
    std::unique_ptr<SimulatedSlave> slave = FreshSlave();
    ASSERT_TRUE(slave);
    std::string error;
    std::unique_ptr<WireTap> tap = WireTap::OpenRtu(slave->DevicePath(), &error);
    ASSERT_TRUE(tap) << error;

    // A device that is not there, and a read before the slave is set.
    CreateOn("/nonexistent/ttyS9");
    Click(IDC_BTN_CONNECT);
    CreateOn(tap->DevicePath());
    ReadRegisters(0, 2);
    SetSlave(kSlaveId);
    Click(IDC_BTN_CONNECT);
    SetTimeouts();
    EveryDataCall();
    ASSERT_NO_FATAL_FAILURE(Repeat(20, 3));  // of the read after the writes
    // The window of further calls: RS-485 on a line that has none, the slave's identity, a write
    // and read, a raw request to the slave and its confirmation.
    ClickInMore(IDC_BTN_RTU_SET_SERIAL_MODE, {{IDC_COMBO_SERIAL_MODE, u"RS485"}});
    ClickInMore(IDC_BTN_RTU_GET_SERIAL_MODE, {});
    ClickInMore(IDC_BTN_RTU_SET_RTS, {{IDC_COMBO_RTS, u"up"}});
    ClickInMore(IDC_BTN_RTU_GET_RTS, {});
    ClickInMore(IDC_BTN_RTU_SET_RTS_DELAY, {{IDC_EDIT_RTS_DELAY, u"500"}});
    ClickInMore(IDC_BTN_RTU_GET_RTS_DELAY, {});
    ClickInMore(IDC_BTN_REPORT_SLAVE_ID, {{IDC_EDIT_RSI_MAX, u"255"}});
    ClickInMore(IDC_BTN_WRITE_AND_READ_REGISTERS,
                {{IDC_EDIT_WRR_WRITE_ADDR, u"40"},
                 {IDC_EDIT_WRR_WRITE_NB, u"1"},
                 {IDC_EDIT_WRR_WRITE_DATA, u"beef"},
                 {IDC_EDIT_WRR_READ_ADDR, u"39"},
                 {IDC_EDIT_WRR_READ_NB, u"2"}},
                IDC_EDIT_WRR_READ_DATA);
    ClickInMore(IDC_BTN_SEND_RAW_REQUEST, {{IDC_EDIT_RAW_REQUEST, u"11 03 00 05 00 02"}});
    ClickInMore(IDC_BTN_RECEIVE_CONFIRMATION, {});
    // A slave that does not answer, then the one that does again.
    SetSlave(kAbsentSlaveId);
    ReadRegisters(0, 2);
    SetSlave(kSlaveId);
    Refusals();
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = -1 : No such file or directory\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Connection timed out\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Illegal data address\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = 2 : No error\n0027 beef \n"), std::string::npos)
        << transcript_;
    const std::vector<std::uint8_t> sessionSent = tap->TakeSent();

    const std::unique_ptr<CProgram> program = BuildSessionProgram();
    std::unique_ptr<SimulatedSlave> replay = FreshSlave();
    ASSERT_TRUE(replay && tap->PassTo(replay->DevicePath(), &error)) << error;
    ExpectProgramMakesTheSessionAgain(*program, sessionSent, *tap, false);

    // The read after the writes, by mbpoll on the same line.
    std::size_t read = 0;
    for (std::size_t i = 0; i < keeper_.records.size(); ++i) {
        const CallRecord& record = keeper_.records[i];
        if (record.function == LibraryFunction::ReadRegisters && record.arguments.count == 10) {
            read = i;
        }
    }
    ASSERT_EQ(keeper_.records[read].readRegisters.size(), 10u);
    EXPECT_EQ(MbpollRegisters(read), ShownRegisters(read));
    // And the slave's identity: its length, and its data after the ID and the run indicator.
    const CallRecord& identity = keeper_.records[LastRowOf(LibraryFunction::ReportSlaveId)];
    ASSERT_GT(identity.bytes.size(), 2u);
    const std::string reported = MbpollOutput(LastRowOf(LibraryFunction::ReportSlaveId));
    EXPECT_NE(reported.find("Length: " + std::to_string(identity.ret) + "\n"), std::string::npos)
        << reported;
    EXPECT_NE(reported.find("Data  : " +
                            std::string(identity.bytes.begin() + 2, identity.bytes.end()) + "\n"),
              std::string::npos)
        << reported;
}

}  // namespace
