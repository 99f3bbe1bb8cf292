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
    // A slave that does not answer, then the one that does again.
    SetSlave(kAbsentSlaveId);
    ReadRegisters(0, 2);
    SetSlave(kSlaveId);
    Refusals();
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = -1 : No such file or directory\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Connection timed out\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Illegal data address\n"), std::string::npos);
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
}

}  // namespace
