// Linetap: its serial link fields, the creation of an RTU context, the slave ID, and the shared
// commands over a pseudo-terminal to a real libmodbus RTU slave.

#include <termios.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "LinetapWindowFixture.h"
#include "support/ResizingCheck.h"

namespace {

// The slave ID starts empty, so a new window has none to send until the user types one and sets
// it.
TEST_F(LinetapTest, OpensAtTheFirstSerialPortWithTheListsAndDefaults) {
    EXPECT_EQ(WindowOf(dialog_)->windowTitle(), "Modbus/RTU Master Sample Program");
    EXPECT_EQ(driver_.Text(IDC_NETADDR), "ttyS0");
    EXPECT_EQ(driver_.Text(IDC_COMBO_BAUD), "9600");
    EXPECT_EQ(driver_.Text(IDC_COMBO_DATABIT), "8");
    EXPECT_EQ(driver_.Text(IDC_COMBO_PARITY), "NONE");
    EXPECT_EQ(driver_.Text(IDC_COMBO_STOPBIT), "1");
    EXPECT_EQ(driver_.Text(IDC_EDIT_SLAVE), "");
    EXPECT_EQ(Items(IDC_COMBO_BAUD),
              QStringList({"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200",
                           "38400", "57600", "115200"}));
    EXPECT_EQ(Items(IDC_COMBO_DATABIT), QStringList({"5", "6", "7", "8"}));
    EXPECT_EQ(Items(IDC_COMBO_PARITY), QStringList({"NONE", "EVEN", "ODD"}));
    EXPECT_EQ(Items(IDC_COMBO_STOPBIT), QStringList({"1", "2"}));
    EXPECT_EQ(driver_.FocusedControlId(), IDC_BTN_NEW);
}

TEST_F(LinetapTest, OnlyConnectAndSetSlaveGrowWithTheWindow) {
    CheckResizing(*WindowOf(dialog_), {IDC_BTN_CONNECT, IDC_BTN_SET_SLAVE});
}

// The parameter is the baud rate as typed into the window.
class LinetapSession : public LinetapTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinetapSession, ReadsAndWritesTheSlaveOverTheLine) {
    CreateOnSlave(GetParam());
    SetSlave(QString::number(kSlaveId));
    EXPECT_EQ(ReturnCode(), "ret = 0 : No error\n");
    driver_.Click(IDC_BTN_CONNECT);
    ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");

    // Register 3 keeps its initial value, 3, so reading two registers from address 3 gives "0003
    // beef ".
    slave_->WithMapping([](modbus_mapping_t& m) { m.tab_registers[4] = 0xBEEF; });
    ReadRegisters("3", "2");
    EXPECT_EQ(driver_.Text(IDC_EDIT_RR_DATA), "0003 beef ");
    EXPECT_EQ(ReturnCode(), "ret = 2 : No error\n");

    driver_.Type(IDC_EDIT_WRS_ADDR, "10");
    driver_.Type(IDC_EDIT_WRS_NB, "2");
    // The words are hexadecimal and separated by spaces; "12" is a whole word, so register 11
    // becomes 0x0012.
    driver_.Type(IDC_EDIT_WRS_DATA, "abcd 12");
    driver_.Click(IDC_BTN_WRITE_REGISTERS);
    EXPECT_EQ(ReturnCode(), "ret = 2 : No error\n");
    slave_->WithMapping([](modbus_mapping_t& m) {
        EXPECT_EQ(m.tab_registers[10], 0xABCD);
        EXPECT_EQ(m.tab_registers[11], 0x0012);
    });
    const termios line = slave_->LineSettings();
    // QString makes this a comparison of text; two const char pointers would compare addresses.
    // Any rate but 9600 is expected to be 115200, so a new one in the suite needs its own constant
    // here.
    EXPECT_EQ(cfgetospeed(&line), QString(GetParam()) == "9600" ? B9600 : B115200);
}

INSTANTIATE_TEST_SUITE_P(Baud, LinetapSession, testing::Values("9600", "115200"));

TEST_F(LinetapTest, ASlaveIdThatNobodyAnswersTimesOutAndTheWindowStaysUsable) {
    CreateOnSlave();
    // Must differ from kSlaveId, or the slave would answer.
    SetSlave("5");
    driver_.Click(IDC_BTN_CONNECT);
    ReadRegisters("0", "1");
    EXPECT_EQ(ReturnCode(), "ret = -1 : Connection timed out\n");
    EXPECT_EQ(driver_.Text(IDC_EDIT_RR_DATA), "");
    SetSlave(QString::number(kSlaveId));
    // The address and count typed for the failed read are still in their fields, and the
    // connection is still open; only the slave ID has changed.
    driver_.Click(IDC_BTN_READ_REGISTERS);
    EXPECT_EQ(ReturnCode(), "ret = 1 : No error\n");
    EXPECT_EQ(driver_.Text(IDC_EDIT_RR_DATA), "0000 ");
}

// A known limit of libmodbus 3.1.6: it waits for a reply to a broadcast, which no slave sends.
TEST_F(LinetapTest, ABroadcastWriteReachesTheSlaveAndTimesOut) {
    CreateOnSlave();
    // 0 is the Modbus broadcast address: the slave carries out the write but sends no reply.
    SetSlave("0");
    driver_.Click(IDC_BTN_CONNECT);
    driver_.Type(IDC_EDIT_WR_ADDR, "6");
    driver_.Type(IDC_EDIT_WR_DATA, "beef");
    driver_.Click(IDC_BTN_WRITE_REGISTER);
    EXPECT_EQ(ReturnCode(), "ret = -1 : Connection timed out\n");
    std::uint16_t value = 0;
    slave_->WithMapping([&](modbus_mapping_t& m) { value = m.tab_registers[6]; });
    // The write took effect although the status line reports a failure.
    EXPECT_EQ(value, 0xBEEF);
    driver_.Click(IDC_BTN_CLOSE);
}

TEST_F(LinetapTest, SettingTheSlaveWithoutAContextFails) {
    // No context has been created in this test, so there is nothing to set the ID on.
    SetSlave("");
    EXPECT_EQ(ReturnCode(), "ret = -1 : Invalid argument\n");
}

// libmodbus would abort the process here; the window reports a failure instead.
TEST_F(LinetapTest, DataCommandsOnAContextWithoutASlaveFailWithoutCallingTheLibrary) {
    CreateOnSlave();
    driver_.Click(IDC_BTN_CONNECT);
    ReadRegisters("0", "2");
    EXPECT_EQ(ReturnCode(), "ret = -1 : Invalid argument\n");
    driver_.Type(IDC_EDIT_WB_ADDR, "0");
    driver_.Type(IDC_EDIT_WB_DATA, "1");
    driver_.Click(IDC_BTN_WRITE_BIT);
    EXPECT_EQ(ReturnCode(), "ret = -1 : Invalid argument\n");
    EXPECT_EQ(MasterDlgInspector::Errno(dialog_), EINVAL);
    // The status alone could also come from a failed exchange; the empty request list shows that
    // nothing was sent.
    EXPECT_TRUE(slave_->Requests().empty());
}

TEST_F(LinetapTest, ASecondCreationDoesNotCarryTheSlaveOver) {
    CreateOnSlave();
    SetSlave(QString::number(kSlaveId));
    // Kept here because the window knows only its newest context after the next creation.
    modbus_t* first = Context();
    CreateOnSlave();
    EXPECT_NE(Context(), first);
    EXPECT_EQ(modbus_get_slave(first), kSlaveId);  // the first is left as it was, not freed
    // libmodbus gives -1 for an RTU context whose slave has not been set.
    EXPECT_EQ(modbus_get_slave(Context()), -1);
}

// One set of typed fields, given as control ID and text, and a check of the line made from the
// slave's side after the connect.
struct LineCase {
    const char* name;
    std::vector<std::pair<int, QString>> fields;
    std::function<void(const SimulatedSlave&)> check;
};

// GoogleTest finds this by overload and prints the case's name instead of its bytes.
void PrintTo(const LineCase& line, std::ostream* os) {
    *os << line.name;
}

// A pseudo-terminal keeps its stop bits and rate but forces 8 data bits without parity, so a
// line asked for other data bits or a parity fails to connect there (see the fault table).
class LinetapLine : public LinetapTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LinetapLine, TheFieldsReachTheLineAsTyped) {
    ASSERT_NO_FATAL_FAILURE(CreateOnSlaveWith(GetParam().fields));
    driver_.Click(IDC_BTN_CONNECT);
    ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    GetParam().check(*slave_);
}

// CSTOPB is clear for one stop bit and set for two, so "1.5" is expected to run as one.
INSTANTIATE_TEST_SUITE_P(
    Table, LinetapLine,
    testing::Values(
        LineCase{"OneAndAHalfStopBitsPassOne",
                 {{IDC_COMBO_STOPBIT, "1.5"}},
                 [](const SimulatedSlave& s) { EXPECT_EQ(s.LineSettings().c_cflag & CSTOPB, 0u); }},
        LineCase{"TwoStopBits",
                 {{IDC_COMBO_STOPBIT, "2"}},
                 [](const SimulatedSlave& s) { EXPECT_NE(s.LineSettings().c_cflag & CSTOPB, 0u); }},
        // libmodbus alone would set 9600 for a rate it has no constant for.
        LineCase{"RateOutsideTheList",
                 {{IDC_COMBO_BAUD, "250000"}},
                 [](const SimulatedSlave& s) { EXPECT_EQ(s.LineRate(), 250000u); }}),
    [](const auto& info) { return info.param.name; });

// Each round creates a new context on the same port, so the close at its end is needed: a port
// still held by the round before would refuse the next connect as busy.
TEST_F(LinetapTest, EveryRateOfTheListRunsAsOffered) {
    for (const QString& rate : Items(IDC_COMBO_BAUD)) {
        CreateOnSlave(rate);
        driver_.Click(IDC_BTN_CONNECT);
        EXPECT_EQ(ReturnCode(), "ret = 0 : No error\n") << rate.toStdString();
        // Compared as a number, since termios has no constant for some rates of the list, such as
        // 14400.
        EXPECT_EQ(slave_->LineRate(), rate.toUInt());
        driver_.Click(IDC_BTN_CLOSE);
    }
}

// One field changed to a value that cannot work; the others keep their defaults.
struct RefusedCase {
    const char* name;
    int field;
    QString text;
};

class LinetapRefused : public LinetapTest, public testing::WithParamInterface<RefusedCase> {};

// The refusal comes at creation, before any connect: the status is an "errno" line and the window
// is left without a context.
TEST_P(LinetapRefused, TheLibraryRefusesTheValue) {
    CreateContext({{GetParam().field, GetParam().text}});
    EXPECT_EQ(ReturnCode(), "errno = 22 : Invalid argument\n");
    EXPECT_EQ(Context(), nullptr);
}

// The parity must arrive as a capital N, E or O, so "even" fails by its lower-case e; an empty
// rate becomes 0, which is refused too.
INSTANTIATE_TEST_SUITE_P(
    Table, LinetapRefused,
    testing::Values(RefusedCase{"EmptiedBaudPassesZero", IDC_COMBO_BAUD, ""},
                    RefusedCase{"LowerCaseParityPassesLowerCaseE", IDC_COMBO_PARITY, "even"},
                    RefusedCase{"EmptiedParityPassesCharacterZero", IDC_COMBO_PARITY, ""}),
    [](const auto& info) { return info.param.name; });

// U+0100 is the first character above FF. It empties the whole name, "tty" included, so only the
// directory prefix is left as the path.
TEST_F(LinetapTest, APortTextAboveFFLeavesTheDeviceDirectoryAlone) {
    CreateContext({{IDC_NETADDR, QString::fromUtf16(u"tty\u0100")}});
    // Creation does not open the device, so the bad path shows only at the connect.
    EXPECT_EQ(ReturnCode(), "errno = 0 : No error\n");
    driver_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), "ret = -1 : Is a directory\n");  // "/dev/" itself
}

TEST_F(LinetapTest, ALongPortNameReachesTheLibraryWhole) {
    QTemporaryDir directory;
    // The name alone is 60 characters, and the directory's path comes on top. A shortened path
    // would name no file, so a successful connect shows that all of it arrived.
    const QString link = directory.filePath(QString(60, 'p'));
    ASSERT_TRUE(QFile::link(QString::fromStdString(slave_->DevicePath()), link));
    CreateContext({{IDC_NETADDR, link}});
    driver_.Click(IDC_BTN_CONNECT);
    EXPECT_EQ(ReturnCode(), "ret = 0 : No error\n");
}

}  // namespace
