// Commands through the real window against the simulated slave: over TCP on loopback for
// Nettap, over RTU through a Wine COM port linked to the slave's pseudo-terminal for Linetap,
// also picked from the list its port field offers. The status lines are the Linux builds' for
// the same clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FakeSerialComm.h"
#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "platform/serial/SerialPortNames.h"
#include "res/resource.h"

namespace {

// Fields and the text each is given.
using Fields = std::initializer_list<std::pair<int, const wchar_t*>>;

struct Step {
    const char* name;
    int button;
    Fields fields;
    const wchar_t* status;
    int dataField = 0;  // a read's field, and what it shows
    const wchar_t* data = nullptr;
};

// The simulated slave's tables start as: coils 1 0 1 0 ..., discrete inputs 1 0 0 1 0 0 ...,
// holding register i = i, input register i = 0xA000 + i.
const Step kDataCalls[] = {
    {"ReadCoils",
     IDC_BTN_READ_BITS,
     {{IDC_EDIT_RB_ADDR, L"0"}, {IDC_EDIT_RB_NB, L"4"}},
     L"ret = 4 : No error\n",
     IDC_EDIT_RB_DATA,
     L"1 0 1 0 "},
    {"ReadDiscreteInputs",
     IDC_BTN_READ_INPUT_BITS,
     {{IDC_EDIT_RIB_ADDR, L"0"}, {IDC_EDIT_RIB_NB, L"4"}},
     L"ret = 4 : No error\n",
     IDC_EDIT_RIB_DATA,
     L"1 0 0 1 "},
    {"ReadHoldingRegisters",
     IDC_BTN_READ_REGISTERS,
     {{IDC_EDIT_RR_ADDR, L"3"}, {IDC_EDIT_RR_NB, L"2"}},
     L"ret = 2 : No error\n",
     IDC_EDIT_RR_DATA,
     L"0003 0004 "},
    {"ReadInputRegisters",
     IDC_BTN_READ_INPUT_REGISTERS,
     {{IDC_EDIT_RIR_ADDR, L"0"}, {IDC_EDIT_RIR_NB, L"1"}},
     L"ret = 1 : No error\n",
     IDC_EDIT_RIR_DATA,
     L"a000 "},
    {"WriteSingleCoil",
     IDC_BTN_WRITE_BIT,
     {{IDC_EDIT_WB_ADDR, L"7"}, {IDC_EDIT_WB_DATA, L"1"}},
     L"ret = 1 : No error\n"},
    {"WriteSingleRegister",
     IDC_BTN_WRITE_REGISTER,
     {{IDC_EDIT_WR_ADDR, L"9"}, {IDC_EDIT_WR_DATA, L"12"}},
     L"ret = 1 : No error\n"},
    {"WriteMultipleCoils",
     IDC_BTN_WRITE_BITS,
     {{IDC_EDIT_WBS_ADDR, L"40"}, {IDC_EDIT_WBS_NB, L"4"}, {IDC_EDIT_WBS_DATA, L"1 0 1 1"}},
     L"ret = 4 : No error\n"},
    {"WriteMultipleRegisters",
     IDC_BTN_WRITE_REGISTERS,
     {{IDC_EDIT_WRS_ADDR, L"20"}, {IDC_EDIT_WRS_NB, L"2"}, {IDC_EDIT_WRS_DATA, L"1 2"}},
     L"ret = 2 : No error\n"},
    // Reading back what the writes stored.
    {"ReadBackRegisters",
     IDC_BTN_READ_REGISTERS,
     {{IDC_EDIT_RR_ADDR, L"20"}, {IDC_EDIT_RR_NB, L"2"}},
     L"ret = 2 : No error\n",
     IDC_EDIT_RR_DATA,
     L"0001 0002 "},
};

// The ports the system lists whose names start with prefix, in the order they are offered.
std::vector<std::wstring> PortsStartingWith(const std::wstring& prefix) {
    std::vector<std::wstring> names;
    for (const SerialPortName& port : ListSerialPorts()) {
        const std::wstring name = Wide(port.name);
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

const Step kClose = {"Close", IDC_BTN_CLOSE, {}, L"No return value\n"};
const Step kFree = {"Free", IDC_BTN_FREE, {}, L"No return value\n"};
const Step kConnect = {"Connect", IDC_BTN_CONNECT, {}, L"ret = 0 : No error\n"};
// libmodbus leaves errno alone when the socket or handle it writes to is gone; the status line
// names the cause all the same, as on Linux.
const Step kReadAfterClose = {"ReadAfterClose",
                              IDC_BTN_READ_REGISTERS,
                              {{IDC_EDIT_RR_ADDR, L"3"}, {IDC_EDIT_RR_NB, L"2"}},
                              L"ret = -1 : Bad file descriptor\n",
                              IDC_EDIT_RR_DATA,
                              L""};

class SessionTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<ProgramUnderTest>(Environment().exe, Wide(Expected().caption));
        ASSERT_NE(program_->Window(), nullptr) << "no master window";
    }

    void Run(const Step& step) {
        SCOPED_TRACE(step.name);
        for (const auto& [id, text] : step.fields) program_->Type(id, text);
        program_->Click(step.button);
        EXPECT_EQ(program_->Text(IDC_EDIT_RETURN), step.status);
        if (step.dataField != 0) {
            EXPECT_EQ(program_->Text(step.dataField), step.data);
        }
    }

    void RunSession(const Step& create, std::initializer_list<Step> before) {
        Run(create);
        for (const Step& step : before) Run(step);
        Run(kConnect);
        for (const Step& step : kDataCalls) Run(step);
        Run(kClose);
        Run(kReadAfterClose);
        Run(kFree);
        // After free, the context is gone: the library refuses the call.
        Run({"ConnectAfterFree", IDC_BTN_CONNECT, {}, L"ret = -1 : Invalid argument\n"});
    }

    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(SessionTest, OverTcpOnLoopback) {
    if (!Environment().build.starts_with("nettap")) GTEST_SKIP() << "Nettap's link";
    RunSession({"NewTcp",
                IDC_BTN_NEW,
                {{IDC_NETADDR, L"127.0.0.1"}, {IDC_EDIT_PORT, Environment().tcpPort.c_str()}},
                L"errno = 0 : No error\n"},
               {});
}

TEST_F(SessionTest, TcpConnectToAClosedPortIsRefused) {
    if (!Environment().build.starts_with("nettap")) GTEST_SKIP() << "Nettap's link";
    Run({"NewTcp",
         IDC_BTN_NEW,
         {{IDC_NETADDR, L"127.0.0.1"}, {IDC_EDIT_PORT, L"1"}},
         L"errno = 0 : No error\n"});
    Run({"Connect", IDC_BTN_CONNECT, {}, L"ret = -1 : Connection refused\n"});
    // A fresh failure after a failure: the text is this call's, not the one before.
    Run(kReadAfterClose);
}

TEST_F(SessionTest, OverRtuThroughAComPort) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's link";
    EXPECT_EQ(program_->Text(IDC_NETADDR), L"COM1");  // the first serial port
    RunSession(
        {"NewRtu",
         IDC_BTN_NEW,
         {{IDC_NETADDR, Environment().comPort.c_str()}},
         L"errno = 0 : No error\n"},
        {{"SetSlave", IDC_BTN_SET_SLAVE, {{IDC_EDIT_SLAVE, L"1"}}, L"ret = 0 : No error\n"}});
}

// libmodbus would drop the open handle at a second connect, unclosed, and the port would stay
// taken until the program ended: the second connect is refused, and one close gives it back.
TEST_F(SessionTest, RtuConnectTwiceThenCloseOnceFreesThePort) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's link";
    Run({"NewRtu",
         IDC_BTN_NEW,
         {{IDC_NETADDR, Environment().comPort.c_str()}},
         L"errno = 0 : No error\n"});
    Run(kConnect);
    Run({"ConnectAgain",
         IDC_BTN_CONNECT,
         {},
         L"ret = -1 : Transport endpoint is already connected\n"});
    Run(kClose);
    Run(kConnect);
    Run(kClose);
    Run(kFree);
}

// A user clears the port field, types the start of a port's name, and picks the slave's port
// from the list the field offers, with the keyboard, among ports the system lists beside it.
TEST_F(SessionTest, OverRtuThroughAPortChosenFromTheList) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's link";
    const std::wstring& slavePort = Environment().comPort;
    const FakeSerialComm ports({{L"\\Device\\MastersTest10", L"COM10"},
                                {L"\\Device\\MastersTest3", L"COM3"},
                                {L"\\Device\\MastersTestSlave", slavePort}});
    ASSERT_TRUE(ports.Written());
    const std::vector<std::wstring> offered = PortsStartingWith(L"CO");
    ASSERT_EQ(std::ranges::count(offered, slavePort), 1);

    program_->Type(IDC_NETADDR, L"");
    program_->Focus(IDC_NETADDR);
    program_->TypeKeys(IDC_NETADDR, L"CO");
    ASSERT_EQ(program_->WaitForText(IDC_NETADDR, L"CO"), L"CO");
    const HWND list = program_->WaitForWindow(L"");
    ASSERT_NE(list, nullptr) << "typing opens no list";
    EXPECT_EQ(ListEntries(list), static_cast<int>(offered.size()));
    // Down goes through the list, each entry's text shown in the field on the way. The shell
    // orders its list by text (COM10 before COM3), whatever order the candidates come in.
    std::wstring shown = L"CO";
    for (std::size_t press = 0; press < offered.size() && shown != slavePort; ++press) {
        program_->PressKey(IDC_NETADDR, ProgramUnderTest::Key::Down);
        shown = program_->WaitForTextOtherThan(IDC_NETADDR, shown);
        EXPECT_EQ(std::ranges::count(offered, shown), 1) << "not a port offered";
    }
    ASSERT_EQ(shown, slavePort);
    program_->PressKey(IDC_NETADDR, ProgramUnderTest::Key::Enter);
    EXPECT_TRUE(program_->WaitUntilHidden(list)) << "Enter leaves the list open";
    ASSERT_TRUE(IsShown(program_->Window())) << "Enter closed the window";
    EXPECT_EQ(program_->Text(IDC_NETADDR), slavePort);

    Run({"NewRtu", IDC_BTN_NEW, {}, L"errno = 0 : No error\n"});
    Run({"SetSlave", IDC_BTN_SET_SLAVE, {{IDC_EDIT_SLAVE, L"1"}}, L"ret = 0 : No error\n"});
    Run(kConnect);
    Run(kDataCalls[2]);  // holding registers
    Run(kClose);
    Run(kFree);
}

// The list opens on typing or on the Down key, with the ports whose names start with the text as
// the system lists them at that moment; Esc shuts it and leaves the text as typed and the window
// open.
TEST_F(SessionTest, ThePortListOpensOnTypingOrDownAndShutsOnEsc) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's port field";
    const FakeSerialComm ports(
        {{L"\\Device\\MastersTest3", L"COM3"}, {L"\\Device\\MastersTest10", L"COM10"}});
    ASSERT_TRUE(ports.Written());
    const struct {
        const char* name;
        const wchar_t* typed;
        bool down;
        const wchar_t* pluggedIn;  // a port that comes before the list opens
    } kOpenings[] = {
        {"DownOnAnEmptyField", L"", true, nullptr},
        {"TypingAPrefix", L"COM1", false, nullptr},
        {"TypingItAgainAfterAnAdapterCameIn", L"COM1", false, L"COM11"},
        {"DownOnAnEmptyFieldAgain", L"", true, L"COM7"},
    };
    for (const auto& [name, typed, down, pluggedIn] : kOpenings) {
        SCOPED_TRACE(name);
        std::optional<FakeSerialComm> adapter;
        if (pluggedIn != nullptr) {
            adapter.emplace(
                std::vector{SerialCommValue{L"\\Device\\MastersTestAdapter", pluggedIn}});
            ASSERT_TRUE(adapter->Written());
        }
        program_->Type(IDC_NETADDR, L"");
        program_->Focus(IDC_NETADDR);
        program_->TypeKeys(IDC_NETADDR, typed);
        // The list follows each character: it is read once the last one is in.
        ASSERT_EQ(program_->WaitForText(IDC_NETADDR, typed), typed);
        if (down) program_->PressKey(IDC_NETADDR, ProgramUnderTest::Key::Down);
        const HWND list = program_->WaitForWindow(L"");
        ASSERT_NE(list, nullptr) << "no list";
        EXPECT_EQ(ListEntries(list), static_cast<int>(PortsStartingWith(typed).size()));
        program_->PressKey(IDC_NETADDR, ProgramUnderTest::Key::Escape);
        EXPECT_TRUE(program_->WaitUntilHidden(list)) << "Esc leaves the list open";
        ASSERT_TRUE(IsShown(program_->Window())) << "Esc closed the window";
        EXPECT_EQ(program_->Text(IDC_NETADDR), typed);
    }
}

// Settings libmodbus would change without a word on Windows: the connect is undone, and the port
// is free again for the next context.
TEST_F(SessionTest, RtuConnectAtSettingsTheLibraryWouldChangeIsRefused) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's link";
    const struct {
        const char* name;
        Fields settings;
    } kRefused[] = {
        {"RateOutsideTheLibrarysList", {{IDC_COMBO_BAUD, L"128000"}}},
        {"NineDataBits", {{IDC_COMBO_DATABIT, L"9"}}},
        {"ThreeStopBits", {{IDC_COMBO_STOPBIT, L"3"}}},
    };
    const Fields kLineAsLibmodbusSetsIt = {{IDC_NETADDR, Environment().comPort.c_str()},
                                           {IDC_COMBO_BAUD, L"9600"},
                                           {IDC_COMBO_DATABIT, L"8"},
                                           {IDC_COMBO_STOPBIT, L"1"}};
    for (const auto& [name, settings] : kRefused) {
        SCOPED_TRACE(name);
        for (const auto& [id, text] : kLineAsLibmodbusSetsIt) program_->Type(id, text);
        Run({"NewRtu", IDC_BTN_NEW, settings, L"errno = 0 : No error\n"});
        Run({"Connect", IDC_BTN_CONNECT, {}, L"ret = -1 : Invalid argument\n"});
        Run(kFree);
    }
    Run({"NewRtu", IDC_BTN_NEW, kLineAsLibmodbusSetsIt, L"errno = 0 : No error\n"});
    Run(kConnect);
    Run(kClose);
    Run(kFree);
}

TEST_F(SessionTest, RtuConnectToAMissingPortFailsPlainly) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's link";
    Run({"NewRtu", IDC_BTN_NEW, {{IDC_NETADDR, L"COM200"}}, L"errno = 0 : No error\n"});
    // As Linux words a device that is not there.
    Run({"Connect", IDC_BTN_CONNECT, {}, L"ret = -1 : No such file or directory\n"});
}

}  // namespace
