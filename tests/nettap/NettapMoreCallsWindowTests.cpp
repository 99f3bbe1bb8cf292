// Nettap's window of further calls as a person meets it, and its calls as rows of the traffic
// window.

#include "nettap/NettapDlg.h"
#include "platform/ui/BackEnd.h"
#include "platform/ui/linux/QtBridge.h"
#include "slave/SimulatedSlave.h"
#include "support/MoreCallsWindowTest.h"

namespace {

using NettapMoreCallsWindow = MoreCallsWindowTest<CNettapDlg>;

// Checks the window of further calls from the outside: how it opens, how its fields are named and
// reached by Tab, and how its calls appear in the traffic window. The first two tests run checks
// shared through the fixture and need no slave of their own. The last connects to a simulated
// slave, makes one call and reads its row back from the list on screen.
TEST_F(NettapMoreCallsWindow, OpensFromTheWindowMenuByItsMnemonic) {
    CheckOpensFromTheWindowMenuByItsMnemonic();
}

TEST_F(NettapMoreCallsWindow, NamesAndFramesEveryFieldAndTabsTopToBottom) {
    CheckEveryFieldIsNamedAndFramedAndTabGoesTopToBottom();
}

TEST_F(NettapMoreCallsWindow, ItsCallsAreRowsOfTheTrafficWindowWithTheirFrames) {
    std::string error;
    const auto slave = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
    ASSERT_TRUE(slave) << error;
    ConnectTcp(slave->Port());
    dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
    dialog_.SendMessage(WM_SYSCOMMAND, IDM_MORE_CALLS);
    CTrafficDlg& traffic = MasterShellInspector::Traffic(dialog_);
    DialogDriver more(MasterShellInspector::MoreCalls(dialog_));
    more.Type(IDC_EDIT_RSI_MAX, "255");
    more.Click(IDC_BTN_REPORT_SLAVE_ID);
    // The list may show a call later than the click returns; waiting also runs the event loop that
    // lets it catch up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return traffic.ShowsEveryCall(); }, 10000));
    NativeWindow* const list = ToNative(DialogDriver(traffic).Control(IDC_LIST_TRAFFIC));
    QStringList cells;
    for (int column = 0; column < backend::ListColumnCount(list); ++column) {
        // The newest call is the last row, so rows of earlier calls do not matter.
        cells << QString::fromStdU16String(
            backend::ListCellText(list, backend::ListRowCount(list) - 1, column));
    }
    const QString row = cells.join("  ");
    EXPECT_TRUE(row.contains(" modbus_report_slave_id ")) << row.toStdString();
    EXPECT_TRUE(row.contains("ret = 10 : No error")) << row.toStdString();
    EXPECT_TRUE(row.contains("FF 11")) << row.toStdString();  // the request: unit 255, FC17
}

}  // namespace
