// A Nettap session copied as a C program and as mbpoll commands, made again through the same tap
// against a fresh slave in the same state: the same lines, the same requests, the same values.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "nettap/NettapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/ScriptedSlave.h"
#include "support/SessionProgramTest.h"

namespace {

// A loopback port bound but never listened on, whose connects are refused for as long as it is.
class RefusingPort {
public:
    RefusingPort() {
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(socket_); }
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

class NettapSessionProgramTest : public SessionProgramTest<CNettapDlg> {
protected:
    void CreateOn(int port) {
        Click(IDC_BTN_NEW, {{IDC_NETADDR, u"127.0.0.1"}, {IDC_EDIT_PORT, Decimal(port)}});
    }

    std::unique_ptr<SimulatedSlave> FreshSlave() {
        std::string error;
        auto slave = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        EXPECT_TRUE(slave) << error;
        return slave;
    }
};

TEST_F(NettapSessionProgramTest, EveryCallMadeAgainShowsTheSameLinesAndSendsTheSameRequests) {
    std::unique_ptr<SimulatedSlave> slave = FreshSlave();
    ASSERT_TRUE(slave);
    std::string error;
    std::unique_ptr<WireTap> tap = WireTap::ListenTcp(slave->Port(), &error);
    ASSERT_TRUE(tap) << error;
    const RefusingPort refusing;

    CreateOn(refusing.Port());
    Click(IDC_BTN_CONNECT);
    CreateOn(tap->Port());
    Click(IDC_BTN_CONNECT);
    SetTimeouts(u"800000");
    EveryDataCall();
    Refusals();
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = -1 : Connection refused\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Invalid argument\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Illegal data address\n"), std::string::npos);
    const std::vector<std::uint8_t> sessionSent = tap->TakeSent();
    const std::vector<SimulatedSlave::Request> sessionRequests = slave->Requests();

    const std::unique_ptr<CProgram> program = BuildSessionProgram();
    std::unique_ptr<SimulatedSlave> replay = FreshSlave();
    ASSERT_TRUE(replay && tap->PassTo(replay->Port(), &error)) << error;
    ExpectProgramMakesTheSessionAgain(*program, sessionSent, *tap, true);
    const std::vector<SimulatedSlave::Request> replayRequests = replay->Requests();
    ASSERT_EQ(replayRequests.size(), sessionRequests.size());
    for (std::size_t i = 0; i < replayRequests.size(); ++i) {
        EXPECT_EQ(replayRequests[i].function, sessionRequests[i].function) << i;
        EXPECT_EQ(replayRequests[i].address, sessionRequests[i].address) << i;
        EXPECT_EQ(replayRequests[i].countOrValue, sessionRequests[i].countOrValue) << i;
    }

    // The slave now holds what the session left; mbpoll reads what the session's last read did.
    const std::size_t read = LastRowOf(LibraryFunction::ReadRegisters) - 2;  // before the refusals
    ASSERT_EQ(keeper_.records[read].arguments.address, 0);
    ASSERT_EQ(keeper_.records[read].readRegisters.size(), 10u);
    EXPECT_EQ(MbpollRegisters(read), ShownRegisters(read));
}

// Failures only the scripted slave gives over TCP: an exception and a time-out.
TEST_F(NettapSessionProgramTest, AnExceptionAndATimeoutMadeAgainFailAlike) {
    std::string error;
    std::vector<std::unique_ptr<ScriptedSlave>> slaves;
    const auto scripted = [&] {
        auto slave = ScriptedSlave::Open(Transport::Tcp, 1, &error);
        EXPECT_TRUE(slave) << error;
        slave->ScriptNext(Fault::None);
        slave->ScriptNext(Fault::Exception, MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE);
        slave->ScriptNext(Fault::Silence);
        slaves.push_back(std::move(slave));
        return slaves.back()->Port();
    };
    std::unique_ptr<WireTap> tap = WireTap::ListenTcp(scripted(), &error);
    ASSERT_TRUE(tap) << error;
    CreateOn(tap->Port());
    Click(IDC_BTN_CONNECT);
    SetTimeouts(u"300000");
    for (int read = 0; read < 4; ++read) ReadRegisters(0, 3);
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = -1 : Slave device or server failure\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Connection timed out\n"), std::string::npos);
    const std::vector<std::uint8_t> sessionSent = tap->TakeSent();

    const std::unique_ptr<CProgram> program = BuildSessionProgram();
    ASSERT_TRUE(tap->PassTo(scripted(), &error)) << error;
    ExpectProgramMakesTheSessionAgain(*program, sessionSent, *tap, true);
}

}  // namespace
