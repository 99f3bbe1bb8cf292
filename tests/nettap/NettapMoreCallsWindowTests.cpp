// Nettap's window of further calls as a person meets it, and its calls as rows of the traffic
// window.

#include <QPlainTextEdit>

#include "nettap/NettapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/MoreCallsWindowTest.h"

namespace {

using NettapMoreCallsWindow = MoreCallsWindowTest<CNettapDlg>;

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return traffic.ShowsEveryCall(); }, 10000));
    const QString rows =
        qobject_cast<QPlainTextEdit*>(DialogDriver(traffic).Control(IDC_EDIT_TRAFFIC))
            ->toPlainText();
    const QString row = rows.split('\n', Qt::SkipEmptyParts).last();
    EXPECT_TRUE(row.contains(" modbus_report_slave_id ")) << row.toStdString();
    EXPECT_TRUE(row.contains("ret = 10 : No error")) << row.toStdString();
    EXPECT_TRUE(row.contains("FF 11")) << row.toStdString();  // the request: unit 255, FC17
}

}  // namespace
