// Linetap against a slave that answers one read wrongly, at start addresses and with lengths
// Modbus cannot carry, on a line that cannot run as asked or is another's, after clicks in any
// order, and as the program ends in every way it can, over a pseudo-terminal.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "LinetapWindowFixture.h"
#include "support/FaultScenarioTest.h"
#include "support/RefusedArgumentTest.h"

namespace {

class LinetapFaults : public FaultScenarioTest<CLinetapDlg, Transport::Rtu> {
protected:
    void ConnectWindow() override { ConnectRtu(slave_->DevicePath(), kSlaveId); }
};

TEST_P(LinetapFaults, ASuccessLineComesOnlyWithTheRightValues) {
    RunScenario();
}

INSTANTIATE_TEST_SUITE_P(Table, LinetapFaults, testing::ValuesIn(FaultScenarios(Transport::Rtu)),
                         [](const auto& info) { return info.param.name; });

class LinetapRefusedArguments : public RefusedArgumentTest<CLinetapDlg> {
protected:
    static constexpr int kSlaveId = 5;

    void ConnectWindow() override {
        std::string error;
        slave_ = SimulatedSlave::OpenRtu(kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
        ConnectRtu(slave_->DevicePath(), kSlaveId);
    }
};

TEST_P(LinetapRefusedArguments, FailWithoutAskingTheSlave) {
    RunRow();
    driver_.Click(IDC_BTN_CLOSE);
}

INSTANTIATE_TEST_SUITE_P(Table, LinetapRefusedArguments, testing::ValuesIn(RefusedArguments()),
                         [](const auto& info) { return info.param.name; });

// Connects that libmodbus would report as successes while the line runs otherwise than asked,
// or while another holds the port.

enum class Holder { Nobody, AnotherWindow, AnotherProgram };

struct LineFault {
    const char* name;
    std::vector<std::pair<int, QString>> fields;
    Holder holder;
    const char* status;
    QString holderBaud = "9600";  // another window's rate, from the list or typed
};

void PrintTo(const LineFault& fault, std::ostream* os) {
    *os << fault.name;
}

// Holds a port the way another Linetap window, or another program that locks it, would.
class PortHolder {
public:
    PortHolder(Holder holder, const std::string& devicePath, const QString& baud) {
        if (holder == Holder::AnotherWindow) {
            window_ = std::make_unique<CLinetapDlg>();
            EXPECT_TRUE(window_->Create());
            DialogDriver driver(*window_);
            driver.Type(IDC_NETADDR, QString::fromStdString(devicePath));
            driver.Type(IDC_COMBO_BAUD, baud);
            driver.Click(IDC_BTN_NEW);
            driver.Click(IDC_BTN_CONNECT);
            EXPECT_EQ(driver.Text(IDC_EDIT_RETURN), "ret = 0 : No error\n");
        } else if (holder == Holder::AnotherProgram) {
            fd_ = open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
        }
    }

    // Closes the window's connection and frees its context, or ends the program's lock.
    ~PortHolder() {
        if (window_) {
            DialogDriver driver(*window_);
            driver.Click(IDC_BTN_CLOSE);
            driver.Click(IDC_BTN_FREE);
        }
        if (fd_ != -1) close(fd_);
    }

private:
    std::unique_ptr<CLinetapDlg> window_;
    int fd_ = -1;
};

class LinetapLineFaults : public LinetapTest, public testing::WithParamInterface<LineFault> {
protected:
    void CreateAndConnect(const std::vector<std::pair<int, QString>>& fields) {
        ASSERT_NO_FATAL_FAILURE(CreateOnSlaveWith(fields));
        driver_.Click(IDC_BTN_CONNECT);
    }
};

TEST_P(LinetapLineFaults, TheConnectFailsAndIsUndone) {
    const LineFault& fault = GetParam();
    {
        const PortHolder holder(fault.holder, slave_->DevicePath(), fault.holderBaud);
        ASSERT_NO_FATAL_FAILURE(CreateAndConnect(fault.fields));
        EXPECT_EQ(ReturnCode(), fault.status);
        EXPECT_EQ(modbus_get_socket(Context()), -1) << "the port was left open";
        if (fault.holder == Holder::AnotherWindow) {
            // Refused before the port was opened: the holder's line runs as it did (root would
            // otherwise get past exclusive mode and set the line before the lock refused it).
            EXPECT_EQ(slave_->LineRate(), fault.holderBaud.toUInt());
        }
    }
    // Once the holder has let go, the settings the line can carry connect.
    ASSERT_NO_FATAL_FAILURE(CreateAndConnect({{IDC_COMBO_BAUD, "9600"},
                                              {IDC_COMBO_DATABIT, "8"},
                                              {IDC_COMBO_PARITY, "NONE"},
                                              {IDC_COMBO_STOPBIT, "1"}}));
    EXPECT_EQ(ReturnCode(), "ret = 0 : No error\n");
    driver_.Click(IDC_BTN_CLOSE);
}

constexpr char kRefused[] = "ret = -1 : Invalid argument\n";
constexpr char kBusy[] = "ret = -1 : Device or resource busy\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, LinetapLineFaults,
    testing::Values(
        // libmodbus would set 8 data bits, 2 stop bits and 9600 baud for these.
        LineFault{"NineDataBits",                {{IDC_COMBO_DATABIT, "9"}},  Holder::Nobody,         kRefused},
        LineFault{"ThreeStopBits",               {{IDC_COMBO_STOPBIT, "3"}},  Holder::Nobody,         kRefused},
        LineFault{"NegativeRate",                {{IDC_COMBO_BAUD, "-9600"}}, Holder::Nobody,         kRefused},
        // A pseudo-terminal carries 8 data bits without parity only.
        LineFault{"SevenDataBitsOnALineOfEight", {{IDC_COMBO_DATABIT, "7"}},  Holder::Nobody,         kRefused},
        LineFault{"ParityOnALineWithout",        {{IDC_COMBO_PARITY, "EVEN"}}, Holder::Nobody,        kRefused},
        LineFault{"PortHeldByAnotherWindow",     {},                          Holder::AnotherWindow,  kBusy},
        LineFault{"PortHeldByAnotherWindowAt14400",  {},                      Holder::AnotherWindow,  kBusy, "14400"},
        LineFault{"PortHeldByAnotherWindowAt250000", {},                      Holder::AnotherWindow,  kBusy, "250000"},
        LineFault{"PortLockedByAnotherProgram",  {},                          Holder::AnotherProgram, kBusy}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Orders of clicks on one window's context; after each, the port is free for anyone.

struct ClickOrder {
    const char* name;
    std::vector<std::pair<int, const char*>> clicks;  // each button and the status it shows
};

void PrintTo(const ClickOrder& order, std::ostream* os) {
    *os << order.name;
}

class LinetapClickOrders : public LinetapTest, public testing::WithParamInterface<ClickOrder> {};

TEST_P(LinetapClickOrders, LeaveThePortFree) {
    ASSERT_NO_FATAL_FAILURE(CreateOnSlave());
    for (const auto& [button, status] : GetParam().clicks) {
        driver_.Click(button);
        EXPECT_EQ(ReturnCode(), status) << "button " << button;
    }
    const int fd = open(slave_->DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_NE(fd, -1) << std::strerror(errno);
    int exclusive = -1;
    EXPECT_EQ(ioctl(fd, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
    close(fd);
}

constexpr char kConnected[] = "ret = 0 : No error\n";
constexpr char kAlreadyConnected[] = "ret = -1 : Transport endpoint is already connected\n";
constexpr char kClosed[] = "No return value\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, LinetapClickOrders,
    testing::Values(
        // libmodbus would open a second descriptor and drop the first, which keeps the lock.
        ClickOrder{"ConnectTwiceThenClose",     {{IDC_BTN_CONNECT, kConnected}, {IDC_BTN_CONNECT, kAlreadyConnected},
                                                 {IDC_BTN_CLOSE, kClosed}}},
        ClickOrder{"ConnectTwiceCloseConnect",  {{IDC_BTN_CONNECT, kConnected}, {IDC_BTN_CONNECT, kAlreadyConnected},
                                                 {IDC_BTN_CLOSE, kClosed}, {IDC_BTN_CONNECT, kConnected},
                                                 {IDC_BTN_CLOSE, kClosed}}},
        ClickOrder{"CloseTwice",                {{IDC_BTN_CONNECT, kConnected}, {IDC_BTN_CLOSE, kClosed},
                                                 {IDC_BTN_CLOSE, kClosed}}},
        ClickOrder{"CloseBeforeConnect",        {{IDC_BTN_CLOSE, kClosed}, {IDC_BTN_CONNECT, kConnected},
                                                 {IDC_BTN_CLOSE, kClosed}}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Every way the program ends while it holds a port: the next program, run by anyone, can have it.

struct Ending {
    const char* name;
    const char* how;  // what the probe does itself
    int signal;       // or the signal it is sent; 0 for none
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

// Whether the port is in exclusive mode: it refuses an ordinary user's open, and tells root.
bool IsExclusive(const std::string& device) {
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) return errno == EBUSY;
    int exclusive = 0;
    ioctl(fd, TIOCGEXCL, &exclusive);
    close(fd);
    return exclusive != 0;
}

bool IsLocked(const std::string& device) {
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const bool locked = fd == -1 || flock(fd, LOCK_EX | LOCK_NB) == -1;
    if (fd != -1) close(fd);
    return locked;
}

// The probe program, with the four signals at their defaults (a shell may have it ignore some)
// and no core file.
pid_t StartProbe(const std::string& device, const char* how, int* input, int* output) {
    int toProbe[2];
    int fromProbe[2];
    if (pipe2(toProbe, O_CLOEXEC) == -1 || pipe2(fromProbe, O_CLOEXEC) == -1) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toProbe[0], STDIN_FILENO);
        dup2(fromProbe[1], STDOUT_FILENO);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) std::signal(signal, SIG_DFL);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        execl(LINETAP_ENDING_PROBE, LINETAP_ENDING_PROBE, device.c_str(), how, nullptr);
        _exit(127);
    }
    close(toProbe[0]);
    close(fromProbe[1]);
    *input = toProbe[1];
    *output = fromProbe[0];
    return pid;
}

std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1) {
        line += c;
        if (c == '\n') break;
    }
    return line;
}

// The probe's end, or SIGKILL and -1 once it has had far longer than it needs.
int WaitForEnd(pid_t pid) {
    constexpr int kPolls = 600;
    constexpr auto kPoll = std::chrono::milliseconds(100);
    int status = 0;
    for (int poll = 0; poll < kPolls; ++poll) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(kPoll);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

class LinetapEndings : public testing::TestWithParam<Ending> {};

TEST_P(LinetapEndings, LeaveThePortFreeForTheNextProgram) {
    const Ending& ending = GetParam();
    std::string error;
    const auto slave = SimulatedSlave::OpenRtu(1, &error);
    ASSERT_TRUE(slave) << error;
    const std::string& device = slave->DevicePath();
    int input = -1;
    int output = -1;
    const pid_t pid = StartProbe(device, ending.how, &input, &output);
    ASSERT_GT(pid, 0) << std::strerror(errno);
    EXPECT_EQ(ReadLine(output), "ret = 0 : No error\n");
    EXPECT_TRUE(IsExclusive(device)) << "the port was not held";

    EXPECT_EQ(write(input, "\n", 1), 1);
    if (ending.signal != 0) kill(pid, ending.signal);
    const int status = WaitForEnd(pid);
    close(input);
    close(output);
    if (ending.signal != 0) {
        // Ended by the signal, as it would have ended without the port.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending.signal) << status;
    } else {
        EXPECT_TRUE(WIFEXITED(status)) << status;
    }
    EXPECT_FALSE(IsExclusive(device));
    EXPECT_FALSE(IsLocked(device));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, LinetapEndings,
    testing::Values(
        Ending{"Escape",       "escape",    0},
        Ending{"EnterInAField", "enter",    0},
        Ending{"CloseBox",     "close-box", 0},
        Ending{"Sigterm",      "none",      SIGTERM},
        Ending{"Sigint",       "none",      SIGINT},
        Ending{"Sighup",       "none",      SIGHUP},
        Ending{"Sigquit",      "none",      SIGQUIT}),
    [](const auto& info) { return info.param.name; });
// clang-format on

using LinetapPortSharing = LinetapTest;

TEST_F(LinetapPortSharing, TwoWindowsTakeTurnsOnOnePort) {
    CLinetapDlg other;
    ASSERT_TRUE(other.Create());
    DialogDriver otherDriver(other);
    otherDriver.Type(IDC_NETADDR, QString::fromStdString(slave_->DevicePath()));
    otherDriver.Click(IDC_BTN_NEW);
    KeepForFreeing(MasterDlgInspector::Context(other));

    ASSERT_NO_FATAL_FAILURE(CreateOnSlave());
    driver_.Click(IDC_BTN_CONNECT);
    ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    otherDriver.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(otherDriver.Text(IDC_EDIT_RETURN), kBusy);

    driver_.Click(IDC_BTN_CLOSE);
    otherDriver.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(otherDriver.Text(IDC_EDIT_RETURN), "ret = 0 : No error\n");
    driver_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), kBusy);
    otherDriver.Click(IDC_BTN_CLOSE);
}

}  // namespace
