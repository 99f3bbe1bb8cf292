// A Nettap session copied as a C program and as mbpoll commands, made again through the same tap
// against a fresh slave in the same state: the same lines, the same requests, the same values.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    void CreateOn(int port) {
        Click(IDC_BTN_NEW, {{IDC_NETADDR, u"127.0.0.1"}, {IDC_EDIT_PORT, Decimal(port)}});
    }

    std::unique_ptr<SimulatedSlave> FreshSlave() {
        std::string error;
        auto slave = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        EXPECT_TRUE(slave) << error;
        return slave;
    }

    // A simulated slave behind a tap, for the session.
    void TapSlave() {
        slave_ = FreshSlave();
        ASSERT_TRUE(slave_);
        std::string error;
        tap_ = WireTap::ListenTcp(slave_->Port(), &error);
        ASSERT_TRUE(tap_) << error;
    }

    // What the master sent in the session, and a fresh slave behind the tap for the program.
    std::vector<std::uint8_t> ReplaySlave() {
        const std::vector<std::uint8_t> sent = tap_->TakeSent();
        replay_ = FreshSlave();
        std::string error;
        EXPECT_TRUE(replay_ && tap_->PassTo(replay_->Port(), &error)) << error;
        return sent;
    }

    std::unique_ptr<SimulatedSlave> slave_;
    std::unique_ptr<SimulatedSlave> replay_;
    std::unique_ptr<WireTap> tap_;
};

TEST_F(NettapSessionProgramTest, EveryCallMadeAgainShowsTheSameLinesAndSendsTheSameRequests) {
    ASSERT_NO_FATAL_FAILURE(TapSlave());
    const RefusingPort refusing;

    CreateOn(refusing.Port());
    Click(IDC_BTN_CONNECT);
    CreateOn(tap_->Port());
    Click(IDC_BTN_CONNECT);
    SetTimeouts();
    EveryDataCall();
    Refusals();
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = -1 : Connection refused\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Invalid argument\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Illegal data address\n"), std::string::npos);
    const std::vector<SimulatedSlave::Request> sessionRequests = slave_->Requests();

    const std::unique_ptr<CProgram> program = BuildSessionProgram();
    const std::vector<std::uint8_t> sessionSent = ReplaySlave();
    ExpectProgramMakesTheSessionAgain(*program, sessionSent, *tap_, true);
    const std::vector<SimulatedSlave::Request> replayRequests = replay_->Requests();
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

// Reading 10 registers at 0, writing 0x1234 to register 3 and reading again: copied whole, the
// three requests again and the same five lines; copied from the write on, the program sets its
// context up first; mbpoll's command for the read reads the same values.
TEST_F(NettapSessionProgramTest, ReadWriteReadCopiedWholeOrFromTheWriteOn) {
    ASSERT_NO_FATAL_FAILURE(TapSlave());
    CreateOn(tap_->Port());
    Click(IDC_BTN_CONNECT);
    ReadRegisters(0, 10);
    Click(IDC_BTN_WRITE_REGISTER, {{IDC_EDIT_WR_ADDR, u"3"}, {IDC_EDIT_WR_DATA, u"0x1234"}});
    ReadRegisters(0, 10);
    ASSERT_EQ(keeper_.records.size(), 5u);
    ASSERT_EQ(keeper_.records[4].readRegisters.at(3), 0x1234);
    const std::unique_ptr<CProgram> whole = BuildSessionProgram();
    const std::vector<std::uint8_t> sessionSent = ReplaySlave();
    ASSERT_EQ(sessionSent.size(), 3u * 12u);  // three requests of 12 bytes
    ExpectProgramMakesTheSessionAgain(*whole, sessionSent, *tap_, true);
    EXPECT_EQ(MbpollRegisters(4), ShownRegisters(4));

    const std::unique_ptr<CProgram> fromTheWrite = BuildSessionProgram(std::pair{3, 4});
    ExpectProgramShows(*fromTheWrite, Shown({0, 1, 3, 4}));
}

// The calls of the window of further calls, made again as they were made: the unit ID, the
// slave's identity, a masked write, a write and read, a raw request and its confirmation, a typed
// write.
TEST_F(NettapSessionProgramTest, TheFurtherCallsMadeAgainShowTheSameLinesAndSendTheSameRequests) {
    ASSERT_NO_FATAL_FAILURE(TapSlave());
    CreateOn(tap_->Port());
    Click(IDC_BTN_CONNECT);
    ClickInMore(IDC_BTN_MORE_SET_SLAVE, {{IDC_EDIT_MORE_SLAVE, u"17"}});
    ClickInMore(IDC_BTN_REPORT_SLAVE_ID, {{IDC_EDIT_RSI_MAX, u"255"}});
    ClickInMore(
        IDC_BTN_MASK_WRITE_REGISTER,
        {{IDC_EDIT_MASK_ADDR, u"18"}, {IDC_EDIT_MASK_AND, u"f2"}, {IDC_EDIT_MASK_OR, u"25"}});
    ClickInMore(IDC_BTN_WRITE_AND_READ_REGISTERS,
                {{IDC_EDIT_WRR_WRITE_ADDR, u"20"},
                 {IDC_EDIT_WRR_WRITE_NB, u"2"},
                 {IDC_EDIT_WRR_WRITE_DATA, u"aaaa bbbb"},
                 {IDC_EDIT_WRR_READ_ADDR, u"18"},
                 {IDC_EDIT_WRR_READ_NB, u"4"}},
                IDC_EDIT_WRR_READ_DATA);
    ClickInMore(IDC_BTN_SEND_RAW_REQUEST, {{IDC_EDIT_RAW_REQUEST, u"ff 03 00 05 00 02"}});
    ClickInMore(IDC_BTN_RECEIVE_CONFIRMATION, {});
    ClickInMore(IDC_BTN_SEND_RAW_REQUEST, {{IDC_EDIT_RAW_REQUEST, u"ff"}});
    ClickInMore(IDC_BTN_TYPED_WRITE_REGISTERS, {{IDC_EDIT_TYPED_VALUE, u"23.456"},
                                                {IDC_COMBO_VALUE_TYPE, u"float32"},
                                                {IDC_COMBO_WORD_ORDER, u"CDAB"},
                                                {IDC_EDIT_TYPED_ADDR, u"30"}});
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = 1 : No error\n"), std::string::npos);  // the masked write
    ASSERT_NE(transcript_.find("ret = 4 : No error\n0017 0013 aaaa bbbb \n"), std::string::npos)
        << transcript_;

    const std::unique_ptr<CProgram> program = BuildSessionProgram();
    const std::vector<std::uint8_t> sessionSent = ReplaySlave();
    ExpectProgramMakesTheSessionAgain(*program, sessionSent, *tap_, true);
}

// Ctrl+Shift+C in the list copies what the button copies; Save... writes it to a file named .c,
// and to any other name the rows as Ctrl+A then Ctrl+C copies them.
TEST_F(NettapSessionProgramTest, CtrlShiftCAndSaveGiveTheButtonsProgramAndTheRowsAsCopied) {
    ASSERT_NO_FATAL_FAILURE(TapSlave());
    CreateOn(tap_->Port());
    Click(IDC_BTN_CONNECT);
    ReadRegisters(0, 10);
    const std::string program = CopiedBy(IDC_BTN_COPY_PROGRAM);
    ASSERT_NE(program.find("modbus_read_registers(ctx, 0, 10, registers)"), std::string::npos);
    NativeWindow* list = traffic_.Control(IDC_LIST_TRAFFIC);
    back_end_input::Press(list, back_end_input::Key::C, back_end_input::Held::ControlShift);
    EXPECT_EQ(CopiedText(), program);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "saved-session";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    back_end_input::AnswerSaveDialog((folder / "session.c").u16string());
    traffic_.Click(IDC_BTN_SAVE_TRAFFIC);
    EXPECT_EQ(FileText(folder / "session.c"), program);
    back_end_input::AnswerSaveDialog((folder / "rows.txt").u16string());
    traffic_.Click(IDC_BTN_SAVE_TRAFFIC);
    back_end_input::Press(list, back_end_input::Key::A, back_end_input::Held::Control);
    back_end_input::Press(list, back_end_input::Key::C, back_end_input::Held::Control);
    const std::string rows = FileText(folder / "rows.txt");
    EXPECT_EQ(rows, CopiedText());
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 5);  // the preamble, headings, 3 rows
    std::filesystem::remove_all(folder);
}

// Failures only the scripted slave gives over TCP: an exception and a time-out; then a repeat of
// five reads 20 ms apart whose third fails, made again as one loop.
TEST_F(NettapSessionProgramTest, FailuresAndARepeatThatFailsOnceMadeAgainFailAlike) {
    const std::pair<Fault, int> script[] = {
        {Fault::None, 0},
        {Fault::Exception, MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE},
        {Fault::Silence, 0},
        {Fault::None, 0},
        {Fault::None, 0},
        {Fault::None, 0},
        {Fault::Exception, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS}};
    std::string error;
    std::vector<std::unique_ptr<ScriptedSlave>> slaves;
    const auto scripted = [&] {
        auto slave = ScriptedSlave::Open(Transport::Tcp, 1, &error);
        EXPECT_TRUE(slave) << error;
        for (const auto& [fault, exception] : script) slave->ScriptNext(fault, exception);
        slaves.push_back(std::move(slave));
        return slaves.back()->Port();
    };
    std::unique_ptr<WireTap> tap = WireTap::ListenTcp(scripted(), &error);
    ASSERT_TRUE(tap) << error;
    CreateOn(tap->Port());
    Click(IDC_BTN_CONNECT);
    SetTimeouts();
    for (int read = 0; read < 4; ++read) ReadRegisters(0, 3);
    ASSERT_NO_FATAL_FAILURE(Repeat(20, 5));
    CloseAndFree();
    ASSERT_NE(transcript_.find("ret = -1 : Slave device or server failure\n"), std::string::npos);
    ASSERT_NE(transcript_.find("ret = -1 : Connection timed out\n"), std::string::npos);
    ASSERT_EQ(keeper_.records.at(10).status, u"ret = -1 : Illegal data address\n");
    const std::vector<std::uint8_t> sessionSent = tap->TakeSent();

    const std::string source = CopiedBy(IDC_BTN_COPY_PROGRAM);
    ASSERT_NE(source.find("for (int i = 0; i < 5; i++)"), std::string::npos) << source;
    const CProgram program(source);
    ASSERT_TRUE(program.Built()) << program.Diagnostics() << "\n" << source;
    ASSERT_TRUE(tap->PassTo(scripted(), &error)) << error;
    ExpectProgramMakesTheSessionAgain(program, sessionSent, *tap, true);
}

}  // namespace
