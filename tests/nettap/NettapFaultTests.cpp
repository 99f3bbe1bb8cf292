// Nettap against a slave that answers one read wrongly, over TCP on loopback; a start address or
// length a request cannot carry, an IP address or a port that does not exist; and more connections
// than select() can watch.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "nettap/NettapApp.h"
#include "nettap/NettapDlg.h"
#include "support/FaultScenarioTest.h"
#include "support/RefusedArgumentTest.h"

namespace {

class NettapFaults : public FaultScenarioTest<CNettapDlg, Transport::Tcp> {
protected:
    void ConnectWindow() override { ConnectTcp(slave_->Port()); }
};

TEST_P(NettapFaults, ASuccessLineComesOnlyWithTheRightValues) {
    RunScenario();
}

INSTANTIATE_TEST_SUITE_P(Table, NettapFaults, testing::ValuesIn(FaultScenarios(Transport::Tcp)),
                         [](const auto& info) { return info.param.name; });

class NettapRefusedArguments : public RefusedArgumentTest<CNettapDlg> {
protected:
    void ConnectWindow() override {
        std::string error;
        slave_ = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        ASSERT_TRUE(slave_) << error;
        ConnectTcp(slave_->Port());
    }
};

TEST_P(NettapRefusedArguments, FailWithoutAskingTheSlave) {
    RunRow();
}

INSTANTIATE_TEST_SUITE_P(Table, NettapRefusedArguments, testing::ValuesIn(RefusedArguments()),
                         [](const auto& info) { return info.param.name; });

struct LinkFault {
    const char* name;
    const char* address;
    const char* port;
};

void PrintTo(const LinkFault& fault, std::ostream* os) {
    *os << fault.name;
}

class NettapLinkFaults : public MasterWindowTest<CNettapDlg>,
                         public testing::WithParamInterface<LinkFault> {};

TEST_P(NettapLinkFaults, AnAddressOrPortThatDoesNotExistFailsAtCreation) {
    CreateContext({{IDC_NETADDR, "127.0.0.1"}, {IDC_EDIT_PORT, "502"}});
    ASSERT_NE(Context(), nullptr);
    CreateContext({{IDC_NETADDR, GetParam().address}, {IDC_EDIT_PORT, GetParam().port}});
    EXPECT_EQ(ReturnCode(), "errno = 22 : Invalid argument\n");
    EXPECT_EQ(Context(), nullptr);
    driver_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), "ret = -1 : Invalid argument\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, NettapLinkFaults,
    testing::Values(
        // libmodbus would cut the port to 16 bits and connect to another one (70000 to 4464).
        LinkFault{"PortAboveSixteenBits",    "127.0.0.1",      "70000"},
        LinkFault{"PortJustAboveTheHighest", "127.0.0.1",      "65536"},
        LinkFault{"NegativePort",            "127.0.0.1",      "-1"},
        LinkFault{"PortBeyondAnInt",         "127.0.0.1",      "99999999999"},
        // libmodbus reads the address with inet_addr and does not check its answer: what that
        // cannot read becomes 255.255.255.255, where a connect goes. What it reads otherwise than
        // it looks (short forms, octal, text after a blank) would connect elsewhere than typed.
        LinkFault{"HostName",                "localhost",      "1502"},
        LinkFault{"Ipv6Loopback",            "::1",            "1502"},
        LinkFault{"Ipv6LoopbackBracketed",   "[::1]",          "1502"},
        LinkFault{"AddressAfterABlank",      " 127.0.0.1",     "1502"},
        LinkFault{"AddressBeforeABlank",     "127.0.0.1 ",     "1502"},
        LinkFault{"AddressWithAPort",        "127.0.0.1:1502", "1502"},
        LinkFault{"AddressShortForm",        "127.1",          "1502"},
        LinkFault{"AddressLeadingZero",      "127.0.0.010",    "1502"},
        LinkFault{"AddressHexadecimal",      "0x7f.0.0.1",     "1502"},
        LinkFault{"AddressPartAbove255",     "127.0.0.256",    "1502"},
        LinkFault{"AddressOfFiveParts",      "127.0.0.1.1",    "1502"},
        LinkFault{"AddressWithAnEmptyPart",  "127..0.1",       "1502"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

using NettapBoundaryPorts = MasterWindowTest<CNettapDlg>;

TEST_F(NettapBoundaryPorts, AreCreated) {
    for (const char* port : {"65535", "0"}) {
        CreateContext({{IDC_NETADDR, "127.0.0.1"}, {IDC_EDIT_PORT, port}});
        EXPECT_EQ(ReturnCode(), "errno = 0 : No error\n") << port;
    }
}

using NettapDottedAddresses = MasterWindowTest<CNettapDlg>;

// Created only: no test connects anywhere but to loopback.
TEST_F(NettapDottedAddresses, AreCreated) {
    for (const char* address : {"127.0.0.1", "0.0.0.0", "255.255.255.255", "192.168.1.102"}) {
        CreateContext({{IDC_NETADDR, address}, {IDC_EDIT_PORT, "502"}});
        EXPECT_EQ(ReturnCode(), "errno = 0 : No error\n") << address;
    }
}

// A loopback port whose connections wait in its backlog, never accepted, so that they cost this
// process one descriptor each.
class UnansweredListener {
public:
    UnansweredListener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(fd_, kBacklog), 0);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~UnansweredListener() {
        close(fd_);
        CloseClientsLeftBehind();
    }
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;

    int Port() const { return port_; }

    // The window leaves its connections behind by design; the test closes them. Every
    // descriptor the limit allows is looked at, since listing them would take one more.
    void CloseClientsLeftBehind() const {
        for (int fd = 0, end = getdtablesize(); fd < end; ++fd) {
            sockaddr_in peer{};
            socklen_t length = sizeof peer;
            if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0 &&
                peer.sin_family == AF_INET && ntohs(peer.sin_port) == port_) {
                close(fd);
            }
        }
    }

private:
    static constexpr int kBacklog = 2048;

    int fd_ = -1;
    int port_ = 0;
};

// Raises the soft open-file limit above FD_SETSIZE for one test, as a shell or service may
// have it, and puts it back afterwards.
class RaisedDescriptorLimit {
public:
    RaisedDescriptorLimit() {
        getrlimit(RLIMIT_NOFILE, &original_);
        rlimit raised = original_;
        raised.rlim_cur = std::min<rlim_t>(original_.rlim_max, kRaised);
        raised_ = setrlimit(RLIMIT_NOFILE, &raised) == 0 && raised.rlim_cur > FD_SETSIZE;
    }
    ~RaisedDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &original_); }

    bool Raised() const { return raised_; }

private:
    static constexpr rlim_t kRaised = 4 * FD_SETSIZE;
    rlimit original_{};
    bool raised_ = false;
};

// Each connect leaves the one before behind, with its descriptor; the one numbered FD_SETSIZE
// would make libmodbus abort the process.
TEST(NettapDescriptorLimit, AThousandConnectsEndInTooManyOpenFilesAndTheWindowStaysUsable) {
    constexpr int kClicks = 1100;
    const RaisedDescriptorLimit limit;
    if (!limit.Raised()) GTEST_SKIP() << "the hard open-file limit leaves no room above FD_SETSIZE";
    const UnansweredListener listener;
    std::vector<QString> statuses;
    std::vector<QString> afterwards;

    CNettapApp app;
    WhenActive(
        [](QWidget* window) { return IsDialogTitled(window, "Modbus/TCP Master Sample Program"); },
        [&](QWidget* window) {
            DialogDriver driver(*static_cast<CDialog*>(AfxGetMainWnd()));
            driver.Type(IDC_NETADDR, "127.0.0.1");
            driver.Type(IDC_EDIT_PORT, QString::number(listener.Port()));
            driver.Click(IDC_BTN_NEW);
            for (int click = 0; click < kClicks; ++click) {
                driver.Click(IDC_BTN_CONNECT);
                statuses.push_back(driver.Text(IDC_EDIT_RETURN));
            }
            auto click = [&](int button) {
                driver.Click(button);
                afterwards.push_back(driver.Text(IDC_EDIT_RETURN));
            };
            click(IDC_BTN_CLOSE);
            click(IDC_BTN_FREE);
            click(IDC_BTN_NEW);
            listener.CloseClientsLeftBehind();
            click(IDC_BTN_CONNECT);
            click(IDC_BTN_CLOSE);
            click(IDC_BTN_FREE);
            QTest::keyClick(window, Qt::Key_Escape);
        });
    EXPECT_EQ(app.InitInstance(), FALSE);

    rlimit during{};
    getrlimit(RLIMIT_NOFILE, &during);
    EXPECT_EQ(during.rlim_cur, FD_SETSIZE);
    ASSERT_EQ(statuses.size(), std::size_t{kClicks});
    // Another thread may hold a descriptor for a moment, and a loaded machine may let a connect
    // time out, so single clicks may differ; the clicks reach the limit and end refused.
    const QString tooMany = "ret = -1 : Too many open files\n";
    const auto firstRefusal = std::find(statuses.begin(), statuses.end(), tooMany);
    EXPECT_GT(firstRefusal - statuses.begin(), FD_SETSIZE / 2) << "refused before the limit";
    EXPECT_GE(std::count(firstRefusal, statuses.end(), tooMany), kClicks - FD_SETSIZE);
    EXPECT_EQ(statuses.back(), tooMany);
    EXPECT_EQ(afterwards, std::vector<QString>({"No return value\n", "No return value\n",
                                                "errno = 0 : No error\n", "ret = 0 : No error\n",
                                                "No return value\n", "No return value\n"}));
}

}  // namespace
