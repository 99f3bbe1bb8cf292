// The traffic and values window beside Nettap's window: opened from the window menu, a row per
// click with the frames the slave took and sent, the values of the last read, the timeouts and
// their setters, and nothing of it while the window is closed.

#include <QMenu>
#include <QScreen>

#include "NettapWindowFixture.h"
#include "nettap/NettapDlg.h"
#include "platform/sys/OutputCapture.h"
#include "platform/ui/linux/DialogWindow.h"
#include "support/TrafficWindowTest.h"

namespace {

class NettapTrafficTest : public TrafficWindowTest<CNettapDlg, Transport::Tcp> {
protected:
    void Connect() { ConnectTcp(slave_->Port()); }

    // Joins the four fields with single blanks, in the order response seconds, response
    // microseconds, byte seconds, byte microseconds. Four empty fields therefore give a string of
    // three blanks.
    QString Timeouts() {
        return QStringList{traffic_.Text(IDC_EDIT_RESPONSE_SEC),
                           traffic_.Text(IDC_EDIT_RESPONSE_USEC), traffic_.Text(IDC_EDIT_BYTE_SEC),
                           traffic_.Text(IDC_EDIT_BYTE_USEC)}
            .join(' ');
    }

    // The two fields take effect together when the button is clicked; the outcome appears in the
    // traffic window's own return field, not in the main window's.
    void SetResponseTimeout(const QString& seconds, const QString& microseconds) {
        traffic_.Type(IDC_EDIT_RESPONSE_SEC, seconds);
        traffic_.Type(IDC_EDIT_RESPONSE_USEC, microseconds);
        traffic_.Click(IDC_BTN_SET_RESPONSE_TIMEOUT);
    }

    // Asks libmodbus for the value it holds, so a test can tell a timeout that was really set from
    // one merely shown in the fields. It needs a context, so call Connect first.
    std::pair<std::uint32_t, std::uint32_t> LibraryResponseTimeout() {
        std::uint32_t seconds = 0;
        std::uint32_t microseconds = 0;
        modbus_get_response_timeout(Context(), &seconds, &microseconds);
        return {seconds, microseconds};
    }
};

bool IsMenu(QWidget* window) {
    return qobject_cast<QMenu*>(window) != nullptr;
}

TEST_F(NettapTrafficTest, ShiftF10OpensOneModelessWindowOwnedByTheMasterWindow) {
    // The second pass chooses the item while the window is already open; the count after the loop
    // shows that it was reused and not opened twice.
    for (int choice = 0; choice < 2; ++choice) {
        WhenActive(IsMenu, [&](QWidget* menu) {
            const auto actions = menu->actions();
            ASSERT_GE(actions.size(), 2);
            auto* windowMenu = qobject_cast<QMenu*>(menu);
            // The traffic item stands last but one in the menu, just before the About item.
            windowMenu->setActiveAction(actions[actions.size() - 2]);
            QTest::keyClick(windowMenu, Qt::Key_Return);
        });
        // After the first pass the traffic window is the active one, so the main window is
        // activated again to receive Shift+F10.
        WindowOf(dialog_)->activateWindow();
        driver_.Press(Qt::Key_F10, Qt::ShiftModifier);
        QWidget* traffic = WindowOf(Traffic());
        ASSERT_NE(traffic, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(traffic));
        EXPECT_EQ(traffic->windowTitle(), "Traffic and values");
        EXPECT_EQ(traffic->parentWidget(), WindowOf(dialog_));
        EXPECT_FALSE(traffic->isModal());
    }
    EXPECT_EQ(WindowOf(dialog_)->findChildren<DialogWindow*>().size(), 1);
}

// To the master window's right where the screen has room (1920 x 1200), else within the screen
// over as little of it as may be (1366 x 768, the laptop's run of this test).
TEST_F(NettapTrafficTest, OpensBesideTheMasterWindowWithinTheScreen) {
    OpenTraffic();
    CRect master;
    CRect traffic;
    dialog_.GetWindowRect(&master);
    Traffic().GetWindowRect(&traffic);
    const QRect screen = WindowOf(dialog_)->screen()->availableGeometry();
    if (master.right + traffic.Width() <= screen.right() + 1) {
        EXPECT_EQ(traffic.left, master.right);
        EXPECT_EQ(traffic.top, master.top);
    } else {
        EXPECT_EQ(traffic.right, screen.right() + 1);
    }
    EXPECT_TRUE(
        screen.contains(QRect(traffic.left, traffic.top, traffic.Width(), traffic.Height())));
}

TEST_F(NettapTrafficTest, EveryFieldIsNamedByItsLabelAndTabGoesTopToBottom) {
    OpenTraffic();
    const std::pair<int, const char*> fields[] = {
        {IDC_EDIT_RESPONSE_SEC, "Response timeout, s:"},
        {IDC_EDIT_RESPONSE_USEC, "Response, microseconds:"},
        {IDC_EDIT_BYTE_SEC, "Byte timeout, s:"},
        {IDC_EDIT_BYTE_USEC, "Byte, microseconds:"},
        {IDC_EDIT_TIMEOUT_RETURN, "Return Code:"},
        {IDC_LIST_TRAFFIC, "Traffic:"},
        {IDC_COMBO_VALUES_TYPE, "Value type:"},
        {IDC_COMBO_VALUES_ORDER, "Word order:"},
        {IDC_LIST_VALUES, "Values:"}};
    for (const auto& [id, name] : fields) {
        EXPECT_EQ(traffic_.Control(id)->accessibleName(), name) << id;
    }
    // By their tops; a row's button stands a dialog unit above its fields.
    constexpr int kRowSlack = 2;
    int top = 0;
    for (QWidget* stop : WindowOf(Traffic())->TabStops()) {
        EXPECT_GE(stop->y(), top - kRowSlack);
        top = stop->y();
    }
}

// A read's row and values are NettapCommandTests', on both back ends.
TEST_F(NettapTrafficTest, TheLinkCallsAreRowsThatCopyWithCtrlACAndClear) {
    OpenTraffic();
    Connect();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 2);  // creation, connect
    EXPECT_TRUE(rows[0].contains(
        QString("  modbus_new_tcp  127.0.0.1:%1  ").arg(slave_->Port())))  // its link
        << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(" ms  errno = 0 : No error")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("  modbus_connect  "));
    EXPECT_TRUE(rows[1].endsWith(" ms  ret = 0 : No error")) << rows[1].toStdString();
    // Under a line naming the program, the library and the day, and the headings: the rows'
    // cells, tabs apart.
    const QStringList copied = CopiedRows().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), 4);
    const QString preamble = QString("Nettap 1.0.0.1, libmodbus %1.%2.%3, ")
                                 .arg(libmodbus_version_major)
                                 .arg(libmodbus_version_minor)
                                 .arg(libmodbus_version_micro);
    EXPECT_TRUE(copied[0].startsWith(preamble)) << copied[0].toStdString();
    EXPECT_EQ(copied[0].size(), preamble.size() + 10);  // the date, yyyy-mm-dd
    EXPECT_EQ(copied[1],
              "Time\tFunction\tArguments\tDuration\tStatus\tDecoded\tRequest\tResponse\tDiagnosis");
    EXPECT_EQ(copied[3], Cells(IDC_LIST_TRAFFIC)[1].join('\t'));
    traffic_.Click(IDC_BTN_CLEAR_TRAFFIC);
    EXPECT_EQ(Rows(), QStringList());
    // Clear drops a click watched and not yet shown, too.
    ReadRegisters("0", "5");
    traffic_.Click(IDC_BTN_CLEAR_TRAFFIC);
    EXPECT_EQ(Rows(), QStringList());
}

TEST_F(NettapTrafficTest, AnExceptionIsNamedAndAFullReadShowsItsWholeFrame) {
    OpenTraffic();
    Connect();
    slave_->ScriptNext(Fault::Exception, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    ReadRegisters("7", "2");
    EXPECT_TRUE(Rows().back().contains(
        "unit 255 FC3 address 7 quantity 2 exception 2 Illegal data address"))
        << Rows().back().toStdString();
    ExpectRowOfLastExchange(Rows().back());
    ReadRegisters("0", "125");
    ExpectRowOfLastExchange(Rows().back());  // 259 bytes, whole in their cell
    EXPECT_EQ(Cells(IDC_LIST_TRAFFIC).back()[7].size(), 259 * 3 - 1);
}

// The library prints a request before it sends it; a row's request says "not sent" of one that
// did not go out, and it names an exception only when the reply is one to the function asked.
TEST_F(NettapTrafficTest, ARowTellsOnlyWhatHappenedOnTheWire) {
    OpenTraffic();
    Connect();
    slave_->ScriptNext(Fault::WrongFunction);
    ReadRegisters("0", "2");
    EXPECT_TRUE(slave_->WaitForAnswered(1));
    EXPECT_EQ(ReturnCode(), "ret = -1 : Invalid data\n");
    const QString wrongFunction = Rows().back();
    EXPECT_TRUE(wrongFunction.contains("unit 255 FC3 address 0 quantity 2 reply FC4  00 01 "))
        << wrongFunction.toStdString();
    ExpectRowOfLastExchange(wrongFunction);
    driver_.Click(IDC_BTN_CLOSE);
    ReadRegisters("0", "2");
    ASSERT_EQ(ReturnCode(), "ret = -1 : Bad file descriptor\n");
    const QString unsent = Rows().back();
    EXPECT_TRUE(
        unsent.contains("  unit 255 FC3 address 0 quantity 2  not sent 00 02 00 00 00 06 "
                        "FF 03 00 00 00 02"))
        << unsent.toStdString();
    EXPECT_EQ(Cells(IDC_LIST_TRAFFIC).back()[7], "");  // nothing received
    EXPECT_EQ(slave_->Received(), 1);
}

// The master window's destruction takes the traffic window first, so that the traffic window's
// own end later reaches nothing freed (AddressSanitizer's check).
TEST_F(NettapTrafficTest, TheMasterWindowDestroyedWithTheTrafficWindowOpenDestroysItFirst) {
    OpenTraffic();
    Connect();
    ReadRegisters("0", "2");
    dialog_.DestroyWindow();
    EXPECT_EQ(Traffic().Handle(), nullptr);
    EXPECT_FALSE(Traffic().IsOpen());
}

// The calls behind the rows go as the rows do: a copy names the rows' calls, oldest first.
TEST_F(NettapTrafficTest, KeepsTheLastThousandRowsAndTheirCalls) {
    OpenTraffic();
    driver_.Click(IDC_BTN_FREE);
    AwaitShown();
    for (int click = 0; click < kKeptTrafficRows + 4; ++click) {
        driver_.Click(IDC_BTN_CONNECT);
        if (click % 100 == 0) AwaitShown();  // so that the oldest calls go one by one
    }
    driver_.Click(IDC_BTN_CLOSE);
    EXPECT_EQ(Rows().size(), kKeptTrafficRows);

    QApplication::clipboard()->clear();
    traffic_.Click(IDC_BTN_COPY_MBPOLL);
    const QStringList commands = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(commands.size(), kKeptTrafficRows);
    EXPECT_TRUE(commands.front().startsWith("# row 1, modbus_connect:"))
        << commands.front().toStdString();
    EXPECT_TRUE(
        commands.back().startsWith(QString("# row %1, modbus_close:").arg(kKeptTrafficRows)))
        << commands.back().toStdString();
}

TEST_F(NettapTrafficTest, WithoutAContextTheTimeoutsAreBlankAndTheirSettersFailPlainly) {
    OpenTraffic();
    // Three blanks are the separators between four empty fields.
    EXPECT_EQ(Timeouts(), "   ");
    traffic_.Click(IDC_BTN_SET_RESPONSE_TIMEOUT);
    EXPECT_EQ(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN), "ret = -1 : Invalid argument\n");
    traffic_.Click(IDC_BTN_SET_BYTE_TIMEOUT);
    EXPECT_EQ(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN), "ret = -1 : Invalid argument\n");
    Connect();
    // Half a second, or 0 s and 500000 microseconds, is libmodbus's default for both timeouts.
    EXPECT_EQ(Timeouts(), "0 500000 0 500000");  // read again for the new context
    // Freeing the context must blank the fields again, since there is no longer a context to read
    // them from.
    driver_.Click(IDC_BTN_FREE);
    EXPECT_EQ(Timeouts(), "   ");
}

struct BadTimeout {
    const char* name;
    int secondsField, microsecondsField, setter;
    QString seconds;
    QString microseconds;
};

class NettapBadTimeout : public NettapTrafficTest,
                         public testing::WithParamInterface<BadTimeout> {};

// The fields then show what the context holds, as the library gives it back.
TEST_P(NettapBadTimeout, FailsPlainlyAndChangesNothing) {
    const BadTimeout& row = GetParam();
    OpenTraffic();
    Connect();
    traffic_.Type(row.secondsField, row.seconds);
    traffic_.Type(row.microsecondsField, row.microseconds);
    traffic_.Click(row.setter);
    EXPECT_EQ(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN), "ret = -1 : Invalid argument\n");
    EXPECT_EQ(LibraryResponseTimeout(), (std::pair<std::uint32_t, std::uint32_t>{0, 500000}));
    EXPECT_EQ(Timeouts(), "0 500000 0 500000");
}

constexpr int kResponse[] = {IDC_EDIT_RESPONSE_SEC, IDC_EDIT_RESPONSE_USEC,
                             IDC_BTN_SET_RESPONSE_TIMEOUT};
constexpr int kByte[] = {IDC_EDIT_BYTE_SEC, IDC_EDIT_BYTE_USEC, IDC_BTN_SET_BYTE_TIMEOUT};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NettapBadTimeout, testing::Values(
    BadTimeout{"NegativeSeconds",           kResponse[0], kResponse[1], kResponse[2], "-1", "0"},
    BadTimeout{"NegativeMicroseconds",      kResponse[0], kResponse[1], kResponse[2], "1", "-5"},
    BadTimeout{"AMillionMicroseconds",      kResponse[0], kResponse[1], kResponse[2], "0", "1000000"},
    BadTimeout{"Zero",                      kResponse[0], kResponse[1], kResponse[2], "0", "0"},
    BadTimeout{"SecondsBeyond32Bits",       kResponse[0], kResponse[1], kResponse[2], "4294967296", "0"},
    BadTimeout{"ElevenDigitSeconds",        kResponse[0], kResponse[1], kResponse[2], "99999999999", "0"},
    BadTimeout{"ByteTimeoutAsText",         kByte[0], kByte[1], kByte[2], "abc", "0"},
    BadTimeout{"ByteTimeoutInHexadecimal",  kByte[0], kByte[1], kByte[2], "0", "0x10"},
    BadTimeout{"ByteTimeoutOfAHundredDigits", kByte[0], kByte[1], kByte[2], QString(100, QChar('1')), "0"},
    BadTimeout{"ByteTimeoutBlank",          kByte[0], kByte[1], kByte[2], "", "0"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(NettapTrafficTest, TheSettersClicksAreRowsAndTheFieldsShowWhatTheContextHolds) {
    OpenTraffic();
    Connect();
    SetResponseTimeout("0002", "0");
    EXPECT_EQ(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN), "ret = 0 : No error\n");
    EXPECT_EQ(Timeouts(), "2 0 0 500000");  // read back: the leading zeros are gone
    traffic_.Type(IDC_EDIT_BYTE_SEC, "x");
    traffic_.Click(IDC_BTN_SET_BYTE_TIMEOUT);
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 4);  // creation, connect, the two setters
    EXPECT_TRUE(rows[2].contains("  modbus_set_response_timeout  2.000000 s  "))
        << rows[2].toStdString();
    EXPECT_TRUE(rows[2].endsWith(" ms  ret = 0 : No error")) << rows[2].toStdString();
    EXPECT_TRUE(rows[3].contains("  modbus_set_byte_timeout  "));
    EXPECT_TRUE(rows[3].endsWith(" ms  ret = -1 : Invalid argument")) << rows[3].toStdString();
}

TEST_F(NettapTrafficTest, ASlaveAnsweringAfter700msNeedsTheLongerTimeoutSetHere) {
    OpenTraffic();
    Connect();
    // 700 ms is longer than the default timeout of 500 ms, so the first read gives up before the
    // answer arrives.
    slave_->ScriptNextLateBy(700);
    ReadRegisters("0", "1");
    EXPECT_EQ(ReturnCode(), "ret = -1 : Connection timed out\n");
    // Waits until the slave has dealt with the late answer, so that the second request does not
    // overlap the first.
    ASSERT_TRUE(slave_->WaitForAnswered(1));
    // 1 s leaves 300 ms to spare over the same delay of 700 ms.
    SetResponseTimeout("1", "0");
    EXPECT_EQ(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN), "ret = 0 : No error\n");
    EXPECT_EQ(LibraryResponseTimeout(), (std::pair<std::uint32_t, std::uint32_t>{1, 0}));
    slave_->ScriptNextLateBy(700);
    ReadRegisters("0", "1");
    EXPECT_EQ(ReturnCode(), "ret = 1 : No error\n");
}

TEST_F(NettapTrafficTest, ALateReplyIsCountedBeforeTheNextRead) {
    Connect();
    ExpectALateReplyCountedBeforeTheNextRead();
}

TEST_F(NettapTrafficTest, ALateReplyIsDiagnosedInItsRowAndTheSummaryLine) {
    Connect();
    ExpectALateReplyDiagnosed();
}

TEST_F(NettapTrafficTest, ABlockOutsideTheMapIsDiagnosed) {
    Connect();
    ExpectABlockOutsideTheMapDiagnosed();
}

TEST_F(NettapTrafficTest, ClosedItLeavesTheTraceOffAndAClickUntouched) {
    OpenTraffic();
    Connect();
    QTest::keyClick(WindowOf(Traffic()), Qt::Key_Escape);
    EXPECT_FALSE(Traffic().IsOpen());
    // Capturing starts after the window has closed, because the context was connected while it was
    // open. libmodbus prints its trace to the standard streams in debug mode, so an empty capture
    // shows that the mode was switched off again.
    OutputCapture output;
    ASSERT_TRUE(output.Start());
    ReadRegisters("0", "2");
    EXPECT_EQ(output.Stop(), "");  // the library printed nothing
    EXPECT_EQ(ReturnCode(), "ret = 2 : No error\n");
    // The two rows are the creation and the connect, both made while the window was open.
    EXPECT_EQ(Rows().size(), 2);  // no row for the click while closed
}

}  // namespace
