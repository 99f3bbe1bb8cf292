// Linetap's window of further calls as a person meets it.

#include "linetap/LinetapDlg.h"
#include "support/MoreCallsWindowTest.h"

namespace {

using LinetapMoreCallsWindow = MoreCallsWindowTest<CLinetapDlg>;

TEST_F(LinetapMoreCallsWindow, OpensFromTheWindowMenuByItsMnemonic) {
    CheckOpensFromTheWindowMenuByItsMnemonic();
}

TEST_F(LinetapMoreCallsWindow, NamesAndFramesEveryFieldAndTabsTopToBottom) {
    CheckEveryFieldIsNamedAndFramedAndTabGoesTopToBottom();
}

}  // namespace
