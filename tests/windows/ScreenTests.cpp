// The master window on a common laptop screen, 1366 x 768: it opens within the work area, and
// scrolls to every control, the last of them modbus_free, as on Linux.

#include <gtest/gtest.h>

#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "res/resource.h"

namespace {

TEST(LaptopScreen, TheMasterWindowOpensWithinTheWorkAreaAndScrollsToModbusFree) {
    if (!Environment().laptopScreen) GTEST_SKIP() << "not at the run's end (MASTERS_LAPTOP_SCREEN)";
    constexpr wchar_t kDesktop[] = L"Laptop1366x768";
    const bool moved = OnDesktopOfSize(kDesktop, 1366, 768, [&] {
        const ProgramUnderTest program(Environment().exe, Wide(Expected().caption),
                                       ProgramUnderTest::StandardHandles::Inherited, kDesktop);
        ASSERT_NE(program.Window(), nullptr) << "no master window on the laptop's desktop";
        ASSERT_LE(program.WorkAreaHeight(), 768) << "not the laptop's screen";
        EXPECT_TRUE(program.WithinWorkArea());
        // The last control lies below the client at first, and in it once the focus moves
        // there as the Tab key moves it, or the scroll bar goes to its end.
        EXPECT_TRUE(program.HasVerticalScrollBar());
        EXPECT_FALSE(program.ControlShown(IDC_BTN_FREE));
        program.Focus(IDC_BTN_FREE);
        EXPECT_TRUE(program.ControlShown(IDC_BTN_FREE));
        program.ScrollVertically(ProgramUnderTest::ScrollTo::Top);
        EXPECT_FALSE(program.ControlShown(IDC_BTN_FREE));
        program.ScrollVertically(ProgramUnderTest::ScrollTo::End);
        EXPECT_TRUE(program.ControlShown(IDC_BTN_FREE));
        program.Click(IDC_BTN_FREE);
        EXPECT_EQ(program.Text(IDC_EDIT_RETURN), L"No return value\n");
    });
    EXPECT_TRUE(moved) << "no desktop of the laptop's size";
}

}  // namespace
