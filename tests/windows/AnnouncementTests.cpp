// What a screen reader learns of a click, through the system's accessibility events out of the
// program's process: the Return Code field's new text as a change of a live region, for each
// click, while the focus stays on the button; no other control is a live region.

#include <gtest/gtest.h>

#include "AccessibilityEvents.h"
#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "res/resource.h"

namespace {

TEST(Announcement, EachClickIsHeardAsTheReturnCodeFieldChangesWhileTheFocusStaysOnTheButton) {
    ProgramUnderTest program(Environment().exe, Wide(Expected().caption));
    ASSERT_NE(program.Window(), nullptr) << "no master window";
    AccessibilityEvents events(program.Window());
    const HWND button = ControlOf(program.Window(), IDC_BTN_NEW);
    program.Focus(IDC_BTN_NEW);
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        // The second click shows the same line again, and is heard again.
        PressSpace(button);
        events.WaitForLiveRegionChanges(click);
        EXPECT_EQ(program.Text(IDC_EDIT_RETURN), L"errno = 0 : No error\n");
        EXPECT_EQ(FocusOf(program.Window()), button);
    }
    EXPECT_EQ(events.LiveRegionChanges(ControlOf(program.Window(), IDC_EDIT_RETURN)), 2);
    EXPECT_EQ(events.LiveRegionChanges(), 2) << "another control announced a change";
}

}  // namespace
