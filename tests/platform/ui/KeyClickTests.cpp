// A key of a control that clicks a button of its dialog, on whichever back end the build has:
// Ctrl+Shift with the letter in the control clicks it, the same letter with Ctrl alone or in
// another control does not.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "platform/ui/KeyClick.h"
#include "support/BackEndInput.h"

namespace {

TEST(KeyClick, CtrlShiftLetterInTheControlClicksTheButton) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(back_end_input::WaitUntilActive(dialog.Handle()));
    ASSERT_TRUE(SetKeyClick(dialog, IDC_TEST_FIELD, u'C', TRUE, IDC_TEST_FIRST));
    back_end_input::Press(dialog.m_field.Handle(), back_end_input::Key::C,
                          back_end_input::Held::ControlShift);
    EXPECT_EQ(dialog.m_firstClicks, 1);
    back_end_input::Press(dialog.m_field.Handle(), back_end_input::Key::C,
                          back_end_input::Held::Control);
    back_end_input::Press(dialog.m_combo.Handle(), back_end_input::Key::C,
                          back_end_input::Held::ControlShift);
    EXPECT_EQ(dialog.m_firstClicks, 1);
    EXPECT_FALSE(SetKeyClick(dialog, IDC_TEST_FIELD, u'C', TRUE, 999));
}

}  // namespace
