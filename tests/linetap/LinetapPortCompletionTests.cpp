// Linetap's port field offers the machine's serial ports as completion, over a folder that
// stands in for /dev with a pseudo-terminal to a real libmodbus RTU slave behind its ports.

#include <QAbstractItemView>
#include <QApplication>

#include "linetap/LinetapDlg.h"
#include "platform/ui/Resources.h"
#include "slave/SimulatedSlave.h"
#include "support/DeviceFolder.h"
#include "support/MasterWindowFixture.h"

namespace {

// The slave is opened with this ID, and the tests type the same one into the window before they
// connect.
constexpr int kSlaveId = 17;
constexpr char kAlias[] = "serial/by-id/usb-Test_Adapter_0001-if00-port0";

// Linetap looking for its ports in the test's folder instead of /dev.
class LinetapOnDeviceFolder : public CLinetapDlg {
public:
    // The lambda reads devices_ when it is called, not when it is made, so the folder can be set
    // after construction, but must be set before the ports are first listed.
    LinetapOnDeviceFolder()
        : CLinetapDlg([this] { return ListSerialPortsIn(devices_->Places()); }) {}

    DeviceFolder* devices_ = nullptr;
};

class LinetapPortCompletionTest : public MasterWindowTest<LinetapOnDeviceFolder> {
protected:
    // The folder gets its links and the dialog its pointer to the folder before the base SetUp
    // runs, so nothing there can meet a null devices_.
    void SetUp() override {
        std::string error;
        slave_ = SimulatedSlave::OpenRtu(kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
        devices_.AddLink("ttyUSB0", slave_->DevicePath());
        // The target is relative to the link's own folder: two levels up from serial/by-id is the
        // folder that holds ttyUSB0, itself a link to the slave's pseudo-terminal.
        devices_.AddLink(kAlias, "../../ttyUSB0");
        dialog_.devices_ = &devices_;
        MasterWindowTest::SetUp();
    }

    // Null when no popup is open or the open one is not an item view, which is how the tests tell
    // that the list has closed.
    QAbstractItemView* List() const {
        return qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
    }

    // The rows as displayed, in list order; empty when no list is open.
    QStringList Shown() const {
        QStringList rows;
        if (QAbstractItemView* list = List()) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                rows << list->model()->index(row, 0).data().toString();
            }
        }
        return rows;
    }

    QString AliasPath() const { return QString::fromStdString(devices_.Path(kAlias)); }

    void FocusPortField() { driver_.Control(IDC_NETADDR)->setFocus(); }

    DeviceFolder devices_;
    std::unique_ptr<SimulatedSlave> slave_;
};

TEST_F(LinetapPortCompletionTest, APickedAliasCreatesAndConnectsToTheSlaveBehindIt) {
    driver_.Type(IDC_NETADDR, "adapter");
    // The lower-case text finds "Adapter" in the middle of the alias, so matching ignores case and
    // is not tied to the start. The plain ttyUSB0 entry does not match and is left out.
    ASSERT_EQ(Shown(), QStringList({AliasPath() + " \u2192 ttyUSB0"}));
    driver_.Press(Qt::Key_Down);
    driver_.Press(Qt::Key_Return);
    EXPECT_EQ(List(), nullptr);
    EXPECT_TRUE(WindowOf(dialog_)->isVisible());  // Enter picked the entry, not the dialog's OK
    // The field receives the path alone, without the arrow and target that the row shows.
    EXPECT_EQ(driver_.Text(IDC_NETADDR), AliasPath());

    driver_.Click(IDC_BTN_NEW);
    EXPECT_EQ(ReturnCode(), "errno = 0 : No error\n");
    driver_.Type(IDC_EDIT_SLAVE, QString::number(kSlaveId));
    driver_.Click(IDC_BTN_SET_SLAVE);
    driver_.Click(IDC_BTN_CONNECT);
    ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    // Written on the slave's side, so the "1234 " read below can only have come over the line
    // behind the alias.
    slave_->WithMapping([](modbus_mapping_t& m) { m.tab_registers[0] = 0x1234; });
    driver_.Type(IDC_EDIT_RR_ADDR, "0");
    driver_.Type(IDC_EDIT_RR_NB, "1");
    driver_.Click(IDC_BTN_READ_REGISTERS);
    EXPECT_EQ(ReturnCode(), "ret = 1 : No error\n");
    EXPECT_EQ(driver_.Text(IDC_EDIT_RR_DATA), "1234 ");
}

TEST_F(LinetapPortCompletionTest, DownOnTheDefaultOffersEveryPortAndEscapeKeepsTheText) {
    FocusPortField();
    driver_.Press(Qt::Key_Down);
    // The field holds "ttyS0", which neither entry contains, so Down lists the ports without
    // filtering by the text.
    EXPECT_EQ(Shown(), QStringList({AliasPath() + " \u2192 ttyUSB0", "ttyUSB0"}));
    driver_.Press(Qt::Key_Escape);
    EXPECT_EQ(List(), nullptr);
    EXPECT_TRUE(WindowOf(dialog_)->isVisible());  // Escape closed the list, not the dialog
    EXPECT_EQ(driver_.Text(IDC_NETADDR), "ttyS0");
}

TEST_F(LinetapPortCompletionTest, TypingNarrowsTheListAndAnyTextStays) {
    driver_.Type(IDC_NETADDR, "USB0");
    // The alias's row also ends in "ttyUSB0" but is not offered: the target after the arrow does
    // not count for the match.
    EXPECT_EQ(Shown(), QStringList({"ttyUSB0"}));
    driver_.Type(IDC_NETADDR, "ttyAMA0");
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(driver_.Text(IDC_NETADDR), "ttyAMA0");
}

TEST_F(LinetapPortCompletionTest, EachOpeningAsksForThePortsAfresh) {
    FocusPortField();
    driver_.Press(Qt::Key_Down);
    driver_.Press(Qt::Key_Escape);
    // Added while the list is closed, so a list kept from the first opening would lack it.
    devices_.AddLink("ttyACM0", slave_->DevicePath());
    driver_.Press(Qt::Key_Down);
    EXPECT_EQ(Shown(), QStringList({AliasPath() + " \u2192 ttyUSB0", "ttyUSB0", "ttyACM0"}));
    driver_.Press(Qt::Key_Escape);
}

// A click reads 99 characters of the field; a longer path would name another device.
TEST_F(LinetapPortCompletionTest, AnAliasLongerThanAClickReadsIsNotOffered) {
    // The A and B runs fill the full path up to exactly 99 and 100 characters: with a prefix of 40
    // they are 59 and 60 long. The prefix must stay at 96 or less, or fewer than the three A's
    // checked below would remain.
    const std::string longestReadWhole = devices_.Path("serial/by-id/usb-");
    devices_.AddLink("serial/by-id/usb-" + std::string(99 - longestReadWhole.size(), 'A'),
                     "../../ttyUSB0");
    devices_.AddLink("serial/by-id/usb-" + std::string(100 - longestReadWhole.size(), 'B'),
                     "../../ttyUSB0");
    driver_.Type(IDC_NETADDR, "usb-");
    const QStringList shown = Shown();
    // The 99-character alias and the fixture's are offered; the 100-character one is not.
    ASSERT_EQ(shown.size(), 2);  // with the fixture's own alias, after this one
    EXPECT_TRUE(shown.first().startsWith(QString::fromStdString(longestReadWhole) + "AAA"));
    driver_.Press(Qt::Key_Down);
    driver_.Press(Qt::Key_Return);
    EXPECT_EQ(driver_.Text(IDC_NETADDR).size(), 99);
    driver_.Click(IDC_BTN_NEW);
    driver_.Type(IDC_EDIT_SLAVE, QString::number(kSlaveId));
    driver_.Click(IDC_BTN_SET_SLAVE);
    driver_.Click(IDC_BTN_CONNECT);
    // A path cut short anywhere would name no device, so the connect shows that all 99 characters
    // arrived.
    EXPECT_EQ(ReturnCode(), "ret = 0 : No error\n");
}

TEST_F(LinetapPortCompletionTest, TheListIsNamedInTheBuildsLanguageAndWideEnoughToRead) {
    FocusPortField();
    driver_.Press(Qt::Key_Down);
    QAbstractItemView* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(),
              ProgramResources().language == kLangJapanese ? u"候補" : u"Suggestions");
    // The first row, a full path with its target, is longer than the other, so a list that fits it
    // fits both.
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(Shown().first()));
    driver_.Press(Qt::Key_Escape);
}

}  // namespace
