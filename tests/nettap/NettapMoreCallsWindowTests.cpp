// Nettap's window of further calls as a person meets it.

#include "nettap/NettapDlg.h"
#include "support/MoreCallsWindowTest.h"

namespace {

using NettapMoreCallsWindow = MoreCallsWindowTest<CNettapDlg>;

TEST_F(NettapMoreCallsWindow, OpensFromTheWindowMenuByItsMnemonic) {
    CheckOpensFromTheWindowMenuByItsMnemonic();
}

TEST_F(NettapMoreCallsWindow, NamesAndFramesEveryFieldAndTabsTopToBottom) {
    CheckEveryFieldIsNamedAndFramedAndTabGoesTopToBottom();
}

}  // namespace
