// The dialog keys: Tab and Shift+Tab over the tab stops in template order, Enter on a focused
// push button, and every way a modal run ends.

#include <functional>
#include <vector>

#include "TestDialogFixture.h"

namespace {

TEST_F(TestDialogTest, TabWalksTheTabStopsInTemplateOrderAndWraps) {
    const std::vector<int> order = {IDC_TEST_FIRST, IDC_TEST_FIELD, IDC_TEST_COMBO, IDC_TEST_LAST,
                                    IDC_TEST_FIRST};
    // Starts with the control that has the focus on opening; four Tab presses then fill the other
    // four places, the last of them wrapping round to the first button. The label and the frame
    // are passed over.
    std::vector<int> walked = {driver_.FocusedControlId()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        driver_.Press(Qt::Key_Tab);
        walked.push_back(driver_.FocusedControlId());
    }
    EXPECT_EQ(walked, order);

    // The walk ended on the first tab stop, so one step back has to wrap to the last.
    driver_.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(driver_.FocusedControlId(), IDC_TEST_LAST);
}

TEST_F(TestDialogTest, EnterOnAFocusedPushButtonClicksItAndEndsNothing) {
    driver_.Control(IDC_TEST_FIRST)->setFocus();
    driver_.Press(Qt::Key_Return);
    EXPECT_EQ(dialog_.m_firstClicks, 1);
    EXPECT_TRUE(WindowOf(dialog_)->isVisible());
}

// One way to end a modal run, and what DoModal must then return.
struct Ending {
    const char* name;
    std::function<void(CTestDialog&, QWidget*)> end;
    INT_PTR result;
};

class ModalRun : public testing::TestWithParam<Ending> {};

TEST_P(ModalRun, EndsWithItsResultAndTakesTheWindowAway) {
    CTestDialog dialog;
    // Has to be arranged before DoModal, which does not return until the run is over: the ending
    // is carried out from inside the run.
    WhenActive(IsTestDialog, [&](QWidget* window) { GetParam().end(dialog, window); });
    EXPECT_EQ(dialog.DoModal(), GetParam().result);
    EXPECT_EQ(WindowOf(dialog), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModalRun,
    testing::Values(
        Ending{"EnterInAField",
               [](CTestDialog& dialog, QWidget*) {
                   // The template has no OK button, so IDOK here comes from the Enter key in the
                   // field itself.
                   QWidget* field = WindowOf(dialog)->Control(IDC_TEST_FIELD);
                   field->setFocus();
                   QTest::keyClick(field, Qt::Key_Return);
               },
               IDOK},
        Ending{"Escape",
               [](CTestDialog&, QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); },
               IDCANCEL},
        Ending{"CloseBox", [](CTestDialog&, QWidget* window) { window->close(); }, IDCANCEL},
        Ending{"SystemCommandClose",
               [](CTestDialog& dialog, QWidget*) { dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE); },
               IDCANCEL}),
    [](const auto& info) { return info.param.name; });

}  // namespace
