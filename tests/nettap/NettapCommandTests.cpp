// Connect, close, free, the reads and the writes, against a real libmodbus slave on loopback,
// checking what the window shows and what the slave received; and a read's row and values in the
// traffic window beside it.

#include <string>

#include "nettap/NettapDlg.h"
#include "platform/ui/BackEnd.h"
#include "slave/SimulatedSlave.h"
#include "support/MasterShellInspector.h"
#include "support/MasterWindowSession.h"

namespace {

// ASCII text as the window's 16-bit text.
std::u16string Wide(const std::string& text) {
    // Widens char by char, which is right for ASCII only: where char is signed, a byte above 0x7F
    // would turn into a different 16-bit unit.
    return {text.begin(), text.end()};
}

// Pairs the window with a slave in the same process, so a test can act through the controls and
// then compare three things: the text shown, the requests the slave took, and the slave's own
// tables.
class NettapSessionTest : public MasterWindowSession<CNettapDlg> {
protected:
    void SetUp() override {
        MasterWindowSession::SetUp();
        std::string error;
        // Port 0 takes whichever port is free; Connect later asks the slave for the number.
        slave_ = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        ASSERT_TRUE(slave_) << error;
    }

    void CreateContext(const std::u16string& address, const std::u16string& port) {
        // The qualification is needed: this two-argument overload hides the base's CreateContext,
        // so an unqualified call would not find it.
        MasterWindowSession::CreateContext({{IDC_NETADDR, address}, {IDC_EDIT_PORT, port}});
    }

    void Connect() { ConnectTcp(slave_->Port()); }

    // Types the fields in the order given, then clicks. A field that is not listed keeps its
    // earlier text, which some tests rely on to send data set beforehand.
    void Run(int button, std::initializer_list<std::pair<int, std::u16string>> fields) {
        for (const auto& [id, text] : fields) controls_.Type(id, text);
        controls_.Click(button);
    }

    // Reads the slave's table directly rather than through the window, so a write is checked
    // without trusting a read. The address is used as an index and must lie within the table.
    std::uint16_t Register(int address) {
        std::uint16_t value = 0;
        slave_->WithMapping([&](modbus_mapping_t& m) { value = m.tab_registers[address]; });
        return value;
    }

    std::uint8_t Coil(int address) {
        std::uint8_t value = 0;
        slave_->WithMapping([&](modbus_mapping_t& m) { value = m.tab_bits[address]; });
        return value;
    }

    std::unique_ptr<SimulatedSlave> slave_;
};

TEST_F(NettapSessionTest, ConnectWithoutAContextFailsWithTheLibrarysText) {
    controls_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), u"ret = -1 : Invalid argument\n");
    // The status line shows only the error's text, so the number is checked in the dialog itself.
    EXPECT_EQ(MasterDlgInspector::Errno(dialog_), EINVAL);
}

TEST_F(NettapSessionTest, ConnectCloseAndConnectAgain) {
    Connect();
    controls_.Click(IDC_BTN_CLOSE);
    EXPECT_EQ(ReturnCode(), u"No return value\n");
    // Closing drops the connection but keeps the context, which is why the next click can connect
    // without creating one again.
    EXPECT_NE(Context(), nullptr);
    controls_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), u"ret = 0 : No error\n");
}

TEST_F(NettapSessionTest, FreeTwiceThenConnectFails) {
    Connect();
    // The second click finds no context left to free and must still show the same status and leave
    // the context null.
    for (int click = 0; click < 2; ++click) {
        controls_.Click(IDC_BTN_FREE);
        EXPECT_EQ(ReturnCode(), u"No return value\n");
        EXPECT_EQ(Context(), nullptr);
    }
    controls_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), u"ret = -1 : Invalid argument\n");
}

TEST_F(NettapSessionTest, AFailedConnectThenCloseAndFreeKeepItsNumbers) {
    CreateContext(u"127.0.0.1", u"1");  // nothing listens on port 1
    controls_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), u"ret = -1 : Connection refused\n");
    controls_.Click(IDC_BTN_CLOSE);
    controls_.Click(IDC_BTN_FREE);
    EXPECT_EQ(ReturnCode(), u"No return value\n");
    // Close and free return nothing, so the failed connect's -1 and ECONNREFUSED must still be
    // there after both clicks, although the status line has moved on.
    EXPECT_EQ(MasterDlgInspector::Ret(dialog_), -1);
    EXPECT_EQ(MasterDlgInspector::Errno(dialog_), ECONNREFUSED);
}

// One read command: its button and fields, how to fill the slave's table, the function code the
// slave should see, and the texts expected in the data field and the status line.
struct ReadCase {
    const char* name;
    int button, addrField, nbField, dataField;
    std::function<void(modbus_mapping_t&)> prepare;
    int function;
    const char16_t* length;
    const char16_t* data;
    const char16_t* status;
};

class NettapRead : public NettapSessionTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(NettapRead, ShowsTheValuesInHexadecimal) {
    const ReadCase& c = GetParam();
    Connect();
    // Sets the slave's values before the click that reads them. The rows fill their tables from
    // index 3 because the test reads from address 3.
    slave_->WithMapping(c.prepare);
    Run(c.button, {{c.addrField, u"3"}, {c.nbField, c.length}});
    EXPECT_EQ(controls_.Text(c.dataField), c.data);
    EXPECT_EQ(ReturnCode(), c.status);
    const auto requests = slave_->Requests();
    // Exactly one request shows that connecting sends none of its own and that the read is not
    // repeated, even when the slave answers with an exception.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].function, c.function);
    EXPECT_EQ(requests[0].address, 3);
}

// Bits show as one digit and registers as four lowercase hexadecimal digits, each followed by a
// blank: registers 0x1234 and 0xab give "1234 00ab ". A length of zero does reach the slave, whose
// refusal leaves the data field empty.
INSTANTIATE_TEST_SUITE_P(
    Table, NettapRead,
    testing::Values(
        ReadCase{"EightCoilsOff", IDC_BTN_READ_BITS, IDC_EDIT_RB_ADDR, IDC_EDIT_RB_NB,
                 IDC_EDIT_RB_DATA, [](modbus_mapping_t& m) { std::fill_n(m.tab_bits + 3, 8, 0); },
                 MODBUS_FC_READ_COILS, u"8", u"0 0 0 0 0 0 0 0 ", u"ret = 8 : No error\n"},
        ReadCase{"DiscreteInputs", IDC_BTN_READ_INPUT_BITS, IDC_EDIT_RIB_ADDR, IDC_EDIT_RIB_NB,
                 IDC_EDIT_RIB_DATA,
                 [](modbus_mapping_t& m) { m.tab_input_bits[3] = 1, m.tab_input_bits[4] = 0; },
                 MODBUS_FC_READ_DISCRETE_INPUTS, u"2", u"1 0 ", u"ret = 2 : No error\n"},
        ReadCase{
            "HoldingRegisters", IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_ADDR, IDC_EDIT_RR_NB,
            IDC_EDIT_RR_DATA,
            [](modbus_mapping_t& m) { m.tab_registers[3] = 0x1234, m.tab_registers[4] = 0xab; },
            MODBUS_FC_READ_HOLDING_REGISTERS, u"2", u"1234 00ab ", u"ret = 2 : No error\n"},
        ReadCase{"InputRegisterInLowercase", IDC_BTN_READ_INPUT_REGISTERS, IDC_EDIT_RIR_ADDR,
                 IDC_EDIT_RIR_NB, IDC_EDIT_RIR_DATA,
                 [](modbus_mapping_t& m) { m.tab_input_registers[3] = 0xBEEF; },
                 MODBUS_FC_READ_INPUT_REGISTERS, u"1", u"beef ", u"ret = 1 : No error\n"},
        ReadCase{"LengthZeroAsTheSlaveAnswers", IDC_BTN_READ_BITS, IDC_EDIT_RB_ADDR, IDC_EDIT_RB_NB,
                 IDC_EDIT_RB_DATA, [](modbus_mapping_t&) {}, MODBUS_FC_READ_COILS, u"0", u"",
                 u"ret = -1 : Illegal data value\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(NettapSessionTest, FullReadsFillTheDataField) {
    Connect();
    Run(IDC_BTN_READ_BITS, {{IDC_EDIT_RB_ADDR, u"0"}, {IDC_EDIT_RB_NB, u"2000"}});
    // A coil takes two characters, its digit and a blank, so 2000 coils make 4000.
    EXPECT_EQ(controls_.Text(IDC_EDIT_RB_DATA).size(), 4000u);
    EXPECT_TRUE(controls_.Text(IDC_EDIT_RB_DATA).starts_with(u"1 0 1 0 "));
    EXPECT_EQ(ReturnCode(), u"ret = 2000 : No error\n");
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"125"}});
    // A register takes four digits and a blank, so 125 registers make 625 characters. The last is
    // address 124, and 007c is 124: the slave's registers start out holding their own address.
    EXPECT_EQ(controls_.Text(IDC_EDIT_RR_DATA).size(), 625u);
    EXPECT_TRUE(controls_.Text(IDC_EDIT_RR_DATA).ends_with(u"007c "));
}

TEST_F(NettapSessionTest, TheTrafficWindowShowsAReadsFramesAndValuesAMomentAfterIt) {
    CTrafficDlg& traffic = MasterShellInspector::Traffic(dialog_);
    // Sends the menu command itself, so the traffic window is open before the first call is made.
    dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
    ASSERT_TRUE(traffic.IsOpen());
    Connect();
    slave_->WithMapping([](modbus_mapping_t& m) { m.tab_registers[3] = 0x1234; });
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"3"}, {IDC_EDIT_RR_NB, u"2"}});
    ASSERT_EQ(ReturnCode(), u"ret = 2 : No error\n");
    // The traffic window catches up while events run, after the click has returned. Without this
    // wait the rows read below might not be there yet.
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return traffic.ShowsEveryCall(); }));
    const ControlDriver shown(traffic);
    NativeWindow* const list = shown.Control(IDC_LIST_TRAFFIC);
    // The newest call is in the last row, after the creation and the connect.
    const int read = backend::ListRowCount(list) - 1;
    const auto cell = [&](int column) { return backend::ListCellText(list, read, column); };
    EXPECT_EQ(cell(1), u"modbus_read_registers");
    EXPECT_EQ(cell(4), u"ret = 2 : No error");
    EXPECT_EQ(cell(5), u"unit 255 FC3 address 3 quantity 2");
    // Transaction 1, protocol 0, six bytes to follow, unit FF, function 3, address 3, quantity 2.
    EXPECT_EQ(cell(6), u"00 01 00 00 00 06 FF 03 00 03 00 02");
    // Seven bytes follow the length: unit, function, byte count and four data bytes. Register 4
    // was not set by the test and still holds its own address, 00 04.
    EXPECT_EQ(cell(7), u"00 01 00 00 00 07 FF 03 04 12 34 00 04");
    EXPECT_TRUE(
        shown.Text(IDC_STATIC_VALUES_HEADING)
            .starts_with(u"Holding registers: PDU address 3, reference 40004, 2 registers, "));
    NativeWindow* const values = shown.Control(IDC_LIST_VALUES);
    ASSERT_EQ(backend::ListRowCount(values), 2);
    // Holding register references count from 40001, so PDU address 3 is 40004.
    EXPECT_EQ(backend::ListCellText(values, 0, 0), u"40004");
    EXPECT_EQ(backend::ListCellText(values, 0, 2), u"0x1234");
    EXPECT_EQ(backend::ListColumnHeading(values, 7), u"float32 ABCD");
    // In ABCD order the register and the one after it join as 0x12340004, which is then read as a
    // 32-bit float.
    EXPECT_EQ(backend::ListCellText(values, 0, 7), u"5.6798004e-28");
}

// A word-swapped float at 40011, one register after the start of a read at 40010: chosen from the
// keyboard, it shows in 40011's row. A failed read then leaves no values, only its failure.
TEST_F(NettapSessionTest, TheValuesShowTheWiderValueChosenAtEachRegisterAndNoneAfterAFailure) {
    CTrafficDlg& traffic = MasterShellInspector::Traffic(dialog_);
    dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
    Connect();
    slave_->WithMapping([](modbus_mapping_t& m) {
        const std::uint16_t words[] = {0x0000, 0x0FDB, 0x4049, 0x0000};
        // Fills registers 9 to 12, shown as 40010 to 40013. The float lies in registers 10 and 11
        // with its low word first: 0x0FDB and 0x4049 make 0x40490FDB, the float nearest to pi.
        std::copy(std::begin(words), std::end(words), m.tab_registers + 9);
    });
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"9"}, {IDC_EDIT_RR_NB, u"4"}});
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return traffic.ShowsEveryCall(); }));
    const ControlDriver shown(traffic);
    // A single Down key moves the choice one step to CDAB, and the float column must follow
    // without another read.
    back_end_input::Press(shown.Control(IDC_COMBO_VALUES_ORDER), back_end_input::Key::Down);
    EXPECT_EQ(shown.Text(IDC_COMBO_VALUES_ORDER), u"CDAB");
    NativeWindow* const values = shown.Control(IDC_LIST_VALUES);
    EXPECT_EQ(backend::ListColumnHeading(values, 7), u"float32 CDAB");
    ASSERT_EQ(backend::ListRowCount(values), 4);
    EXPECT_EQ(backend::ListCellText(values, 1, 0), u"40011");
    EXPECT_EQ(backend::ListCellText(values, 1, 7), u"3.1415927");
    EXPECT_EQ(backend::ListCellText(values, 3, 7), u"");  // too few registers follow 40013
    // Two registers from 65535 run past the last address. The length is allowed, so the request
    // goes out and it is the slave that refuses it.
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"65535"}, {IDC_EDIT_RR_NB, u"2"}});
    ASSERT_EQ(ReturnCode(), u"ret = -1 : Illegal data address\n");
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return traffic.ShowsEveryCall(); }));
    // The four rows of the earlier read must be gone, or they would pass for the result of the
    // failed one.
    EXPECT_EQ(backend::ListRowCount(values), 0);
    EXPECT_TRUE(shown.Text(IDC_STATIC_VALUES_HEADING)
                    .ends_with(u": not read: ret = -1 : Illegal data address"))
        << std::string(shown.Text(IDC_STATIC_VALUES_HEADING).begin(),
                       shown.Text(IDC_STATIC_VALUES_HEADING).end());
}

// A command and a length just above what libmodbus accepts for it.
struct RefusedLength {
    const char* name;
    int button, addrField, nbField, dataField;
    const char16_t* length;
};

class NettapRefusedLength : public NettapSessionTest,
                            public testing::WithParamInterface<RefusedLength> {};

TEST_P(NettapRefusedLength, FailsWithoutAskingTheSlave) {
    const RefusedLength& c = GetParam();
    Connect();
    // This valid call is also the one request counted at the end.
    Run(c.button, {{c.addrField, u"0"}, {c.nbField, u"1"}});  // a read leaves values shown
    Run(c.button, {{c.addrField, u"0"}, {c.nbField, c.length}});
    EXPECT_EQ(ReturnCode(), u"ret = -1 : Too many data\n");
    // In the write rows nothing was typed into the data field, so there it is empty from the
    // start.
    EXPECT_EQ(controls_.Text(c.dataField), u"");  // a read's earlier values are gone
    // Still only the first call's request: the library turned the second down before sending
    // anything.
    EXPECT_EQ(slave_->Requests().size(), 1u);
}

// Each length is one above a libmodbus limit: 2000 bits or 125 registers for a read, 1968 bits or
// 123 registers for a write.
INSTANTIATE_TEST_SUITE_P(
    Table, NettapRefusedLength,
    testing::Values(RefusedLength{"Coils2001", IDC_BTN_READ_BITS, IDC_EDIT_RB_ADDR, IDC_EDIT_RB_NB,
                                  IDC_EDIT_RB_DATA, u"2001"},
                    RefusedLength{"Inputs2001", IDC_BTN_READ_INPUT_BITS, IDC_EDIT_RIB_ADDR,
                                  IDC_EDIT_RIB_NB, IDC_EDIT_RIB_DATA, u"2001"},
                    RefusedLength{"Registers126", IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_ADDR,
                                  IDC_EDIT_RR_NB, IDC_EDIT_RR_DATA, u"126"},
                    RefusedLength{"InputRegisters126", IDC_BTN_READ_INPUT_REGISTERS,
                                  IDC_EDIT_RIR_ADDR, IDC_EDIT_RIR_NB, IDC_EDIT_RIR_DATA, u"126"},
                    RefusedLength{"WriteCoils1969", IDC_BTN_WRITE_BITS, IDC_EDIT_WBS_ADDR,
                                  IDC_EDIT_WBS_NB, IDC_EDIT_WBS_DATA, u"1969"},
                    RefusedLength{"WriteRegisters124", IDC_BTN_WRITE_REGISTERS, IDC_EDIT_WRS_ADDR,
                                  IDC_EDIT_WRS_NB, IDC_EDIT_WRS_DATA, u"124"}),
    [](const auto& info) { return info.param.name; });

TEST_F(NettapSessionTest, TheHighestStartAddressGoesOutAsTyped) {
    Connect();
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"65535"}, {IDC_EDIT_RR_NB, u"1"}});
    EXPECT_EQ(ReturnCode(), u"ret = -1 : Illegal data address\n");  // beyond the slave's table
    const auto requests = slave_->Requests();
    // The slave received the request, so the refusal is its own answer and not a check in the
    // window or the library.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].address, 65535);
}

// A token as typed, with the byte it should leave in the coil buffer and the word it should leave
// in the register.
struct TokenRow {
    const char* token;
    std::uint8_t coil;
    std::uint16_t word;
};

TEST_F(NettapSessionTest, StoresEachTokensLowBitsForACoilAndARegister) {
    Connect();
    // How a token parses is the run-time's, tested there; these rows show which bits of it land.
    const TokenRow rows[] = {{"ff", 0xFF, 0x00FF}, {"12345", 0x45, 0x2345}, {"-1", 0xFF, 0xFFFF}};
    // Tokens are hexadecimal: 12345 is 0x12345, whose low 8 bits are 0x45 and low 16 bits 0x2345.
    // For -1 every bit is set, giving 0xFF and 0xFFFF.
    for (const TokenRow& row : rows) {
        SCOPED_TRACE(row.token);
        Run(IDC_BTN_WRITE_REGISTER,
            {{IDC_EDIT_WR_ADDR, u"7"}, {IDC_EDIT_WR_DATA, Wide(row.token)}});
        EXPECT_EQ(ReturnCode(), u"ret = 1 : No error\n");
        EXPECT_EQ(Register(7), row.word);
        Run(IDC_BTN_WRITE_BIT, {{IDC_EDIT_WB_ADDR, u"7"}, {IDC_EDIT_WB_DATA, Wide(row.token)}});
        // The window's buffer keeps the whole low byte, but the request carries only on or off.
        // The slave therefore stores 1 for 0xFF, which is why the next check compares with
        // row.coil != 0.
        EXPECT_EQ(MasterDlgInspector::WriteBit(dialog_, 0), row.coil);
        EXPECT_EQ(Coil(7), row.coil != 0);
    }
}

TEST_F(NettapSessionTest, OnlyBlanksSeparateTokens) {
    Connect();
    // Blanks in front, in a row and at the end yield no empty tokens, so the three values land in
    // registers 0 to 2.
    Run(IDC_BTN_WRITE_REGISTERS, {{IDC_EDIT_WRS_ADDR, u"0"},
                                  {IDC_EDIT_WRS_NB, u"3"},
                                  {IDC_EDIT_WRS_DATA, u"   1   2   3   "}});
    EXPECT_EQ(ReturnCode(), u"ret = 3 : No error\n");
    EXPECT_EQ((std::vector{Register(0), Register(1), Register(2)}),
              (std::vector<std::uint16_t>{1, 2, 3}));
    // A tab cannot be typed into a field, but it can be pasted into one.
    controls_.SetText(IDC_EDIT_WRS_DATA, u"4\t5 6");
    // The data field is left out so that the pasted text stays. "4\t5" is one token that yields 4,
    // and 6 is the second; were the tab a separator, register 1 would get 5.
    Run(IDC_BTN_WRITE_REGISTERS, {{IDC_EDIT_WRS_ADDR, u"0"}, {IDC_EDIT_WRS_NB, u"2"}});
    EXPECT_EQ((std::vector{Register(0), Register(1)}), (std::vector<std::uint16_t>{4, 6}));
}

TEST_F(NettapSessionTest, ElementZeroIsSharedBySingleAndMultipleWrites) {
    Connect();
    Run(IDC_BTN_WRITE_REGISTERS,
        {{IDC_EDIT_WRS_ADDR, u"0"}, {IDC_EDIT_WRS_NB, u"1"}, {IDC_EDIT_WRS_DATA, u"12"}});
    // An empty data field stores no token, so the single write sends what the multiple write left
    // in element 0, hexadecimal 12.
    Run(IDC_BTN_WRITE_REGISTER, {{IDC_EDIT_WR_ADDR, u"9"}, {IDC_EDIT_WR_DATA, u""}});
    EXPECT_EQ(Register(9), 0x0012);
    // For a single write this field holds the value sent; for a multiple write it holds the count.
    EXPECT_EQ(slave_->Requests().back().countOrValue, 0x0012);
}

TEST_F(NettapSessionTest, TheLengthDecidesWhatIsSentAndEveryTokenIsStored) {
    Connect();
    // Three registers are sent but only two tokens typed. The third comes from element 2 of the
    // buffer, still zero because nothing in this test has been stored there yet.
    Run(IDC_BTN_WRITE_REGISTERS,
        {{IDC_EDIT_WRS_ADDR, u"20"}, {IDC_EDIT_WRS_NB, u"3"}, {IDC_EDIT_WRS_DATA, u"1 2"}});
    EXPECT_EQ((std::vector{Register(20), Register(21), Register(22)}),
              (std::vector<std::uint16_t>{1, 2, 0}));
    // The reverse case: one register is sent, yet all three tokens go into the buffer, where
    // elements 1 and 2 wait for a later, longer write.
    Run(IDC_BTN_WRITE_REGISTERS,
        {{IDC_EDIT_WRS_ADDR, u"30"}, {IDC_EDIT_WRS_NB, u"1"}, {IDC_EDIT_WRS_DATA, u"1 2 3"}});
    EXPECT_EQ(slave_->Requests().back().countOrValue, 1);
    EXPECT_EQ(MasterDlgInspector::WriteReg(dialog_, 1), 2);
    EXPECT_EQ(MasterDlgInspector::WriteReg(dialog_, 2), 3);

    // Puts 1 into the first four elements of the coil buffer. The next write replaces only element
    // 0, so coil 50 gets the new 0 and coil 51 the 1 left in element 1.
    Run(IDC_BTN_WRITE_BITS,
        {{IDC_EDIT_WBS_ADDR, u"40"}, {IDC_EDIT_WBS_NB, u"4"}, {IDC_EDIT_WBS_DATA, u"1 1 1 1"}});
    Run(IDC_BTN_WRITE_BITS,
        {{IDC_EDIT_WBS_ADDR, u"50"}, {IDC_EDIT_WBS_NB, u"2"}, {IDC_EDIT_WBS_DATA, u"0"}});
    EXPECT_EQ(ReturnCode(), u"ret = 2 : No error\n");
    EXPECT_EQ(Coil(50), 0);
    EXPECT_EQ(Coil(51), 1);
}

TEST_F(NettapSessionTest, TokensBeyondTheBufferAreDropped) {
    Connect();
    std::u16string tokens;
    for (int i = 0; i < 200; ++i) {
        // The longest token is "c7 ", three characters and the terminator, so eight bytes are
        // ample.
        char token[8];
        std::snprintf(token, sizeof token, "%x ", i);
        tokens += Wide(token);
    }
    // 123 is the most registers one write may carry. Token number i has the value i, so register
    // 122 must end up holding 122 although 77 more tokens follow the last one sent.
    Run(IDC_BTN_WRITE_REGISTERS,
        {{IDC_EDIT_WRS_ADDR, u"0"}, {IDC_EDIT_WRS_NB, u"123"}, {IDC_EDIT_WRS_DATA, tokens}});
    EXPECT_EQ(ReturnCode(), u"ret = 123 : No error\n");
    EXPECT_EQ(Register(122), 122);
    EXPECT_EQ(Register(123), 123);  // the slave's own value, not a token
}

// libmodbus opens a new socket on every connect and leaves the old one open; the slave serves
// both, so the window goes on working.
TEST_F(NettapSessionTest, ASecondConnectWithoutACloseIsServed) {
    Connect();
    controls_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), u"ret = 0 : No error\n");
    // A read after the second connect shows that the new connection carries requests, not just
    // that it opened.
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"7"}, {IDC_EDIT_RR_NB, u"1"}});
    EXPECT_EQ(ReturnCode(), u"ret = 1 : No error\n");
    EXPECT_EQ(controls_.Text(IDC_EDIT_RR_DATA), u"0007 ");
}

TEST_F(NettapSessionTest, ASlaveThatStopsFailsTheNextCallAndTheWindowStaysUsable) {
    Connect();
    Run(IDC_BTN_READ_REGISTERS, {{IDC_EDIT_RR_ADDR, u"0"}, {IDC_EDIT_RR_NB, u"2"}});
    slave_->Stop();
    // Clicked without typing, as the address and length of the read before are still in their
    // fields.
    controls_.Click(IDC_BTN_READ_REGISTERS);
    // The error depends on how the system reports the broken connection, so only the start of the
    // text is fixed. The next check makes sure that some error was given.
    EXPECT_TRUE(ReturnCode().starts_with(u"ret = -1 : "));
    EXPECT_NE(ReturnCode(), u"ret = -1 : No error\n");
    // The values of the read that worked must not remain beside the failure.
    EXPECT_EQ(controls_.Text(IDC_EDIT_RR_DATA), u"");
    controls_.Click(IDC_BTN_CLOSE);
    controls_.Click(IDC_BTN_FREE);
    // Close and free must still go through on a context whose peer has gone.
    EXPECT_EQ(ReturnCode(), u"No return value\n");
}

}  // namespace
