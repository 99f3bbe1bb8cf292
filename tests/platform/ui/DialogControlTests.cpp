// The layer's controls on whichever back end the build has, reached through its seam: a window
// text reads back as set, typed text reads back, a click reaches the dialog's message map, a
// drop-down box's list, the window menu, the close command, and the dialog's timers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TestDialog.h"
#include "support/BackEndInput.h"
#include "support/ControlDriver.h"

namespace {

// Gives a test a fresh dialog that is already open and active, so that typed keys and clicks have
// a window to go to. A fatal failure in SetUp keeps the test body from running on a dialog that
// did not open.
class DialogControls : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        ASSERT_TRUE(back_end_input::WaitUntilActive(dialog_.Handle()));
    }

    // Declared ahead of the driver, which is built from it: members are constructed in this order.
    CTestDialog dialog_;
    ControlDriver controls_{dialog_};
};

struct TextPlace {
    const char* name;
    CWnd& (*window)(CTestDialog&);
};

class WindowText : public DialogControls, public testing::WithParamInterface<TextPlace> {};

TEST_P(WindowText, ReadsBackAsSet) {
    CWnd& window = GetParam().window(dialog_);
    const WCHAR text[] = u"Neu gesetzt 設定";
    window.SetWindowTextW(text);
    WCHAR readBack[32] = {};
    // The array counts its terminator, the returned length does not: 15 units in the array, 14
    // expected.
    EXPECT_EQ(window.GetWindowTextW(readBack, 32), static_cast<int>(std::size(text)) - 1);
    EXPECT_EQ(std::u16string(readBack), text);
    // Cut to the buffer, terminator included.
    EXPECT_EQ(window.GetWindowTextW(readBack, 4), 3);
    // A buffer of 4 leaves three units for text, since the fourth holds the terminator.
    EXPECT_EQ(std::u16string(readBack), u"Neu");
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowText,
    testing::Values(TextPlace{"Field", [](CTestDialog& d) -> CWnd& { return d.m_field; }},
                    TextPlace{"ComboBox", [](CTestDialog& d) -> CWnd& { return d.m_combo; }},
                    TextPlace{"PushButton", [](CTestDialog& d) -> CWnd& { return d.m_first; }},
                    TextPlace{"Label", [](CTestDialog& d) -> CWnd& { return d.m_label; }},
                    TextPlace{"Frame", [](CTestDialog& d) -> CWnd& { return d.m_frame; }},
                    TextPlace{"Caption", [](CTestDialog& d) -> CWnd& { return d; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(DialogControls, TypedTextIsTheFieldsText) {
    // Leaves text behind, so that the second call shows typing replaces what was there instead of
    // adding to it.
    controls_.Type(IDC_TEST_FIELD, u"erst");
    controls_.Type(IDC_TEST_FIELD, u"getippt 入力");
    WCHAR text[32] = {};
    dialog_.m_field.GetWindowTextW(text, 32);
    EXPECT_EQ(std::u16string(text), u"getippt 入力");
}

TEST_F(DialogControls, AClickReachesTheDialogsMessageMap) {
    controls_.Click(IDC_TEST_FIRST);
    controls_.Click(IDC_TEST_FIRST);
    EXPECT_EQ(dialog_.m_firstClicks, 2);
}

TEST_F(DialogControls, ADropDownBoxShowsTheItemSelected) {
    EXPECT_EQ(dialog_.m_combo.AddString(u"eins"), 0);
    EXPECT_EQ(dialog_.m_combo.AddString(u"zwei"), 1);
    EXPECT_EQ(dialog_.m_combo.SetCurSel(1), 1);
    EXPECT_EQ(controls_.Text(IDC_TEST_COMBO), u"zwei");
    // Two items have the indexes 0 and 1, so 2 is refused with -1 and the earlier selection stays.
    EXPECT_EQ(dialog_.m_combo.SetCurSel(2), -1);
    EXPECT_EQ(controls_.Text(IDC_TEST_COMBO), u"zwei");
}

TEST_F(DialogControls, ItemsAppendedToTheWindowMenuGoIntoIt) {
    CMenu* menu = dialog_.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->AppendMenuW(MF_SEPARATOR));
    EXPECT_TRUE(menu->AppendMenuW(MF_STRING, 0x0110, u"Extra"));
    // Two are the separator and Extra: the standard items are not counted here.
    ASSERT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items().back().text, u"Extra");
}

TEST_F(DialogControls, TheCloseCommandIsTheDialogsCancel) {
    dialog_.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    // OnSysCommand notes the command before Default() passes it on; the single cancel shows that
    // it then arrived at OnCancel, once.
    EXPECT_EQ(dialog_.m_systemCommands, std::vector<UINT>{SC_CLOSE});
    EXPECT_EQ(dialog_.m_cancels, 1);
}

TEST_F(DialogControls, ATimerBringsItsIdUntilKilled) {
    const auto fired = [&](UINT_PTR id) {
        return std::count(dialog_.m_timers.begin(), dialog_.m_timers.end(), id);
    };
    EXPECT_EQ(dialog_.SetTimer(7, 1), 7u);
    // Two firings, not one, show that the timer repeats.
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return fired(7) >= 2; }));
    EXPECT_TRUE(dialog_.KillTimer(7));
    // Empties the record so that the count for 7 below covers just the time after the kill.
    dialog_.m_timers.clear();
    // Another timer runs on; the one killed brings nothing meanwhile.
    EXPECT_EQ(dialog_.SetTimer(8, 1), 8u);
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return fired(8) >= 3; }));
    EXPECT_EQ(fired(7), 0);
    EXPECT_TRUE(dialog_.KillTimer(8));
    EXPECT_FALSE(dialog_.KillTimer(7));  // none left with that ID
}

// A back end takes owned windows with their owner's: a dialog's owned windows go first, whichever
// object goes first, so that no owned dialog reaches its window freed (AddressSanitizer's check).
TEST(OwnedDialog, ItsWindowGoesBeforeItsOwnersWhicheverObjectGoesFirst) {
    const auto open = [](CTestDialog& dialog) {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(back_end_input::WaitUntilActive(dialog.Handle()));
    };
    {
        CTestDialog owner;
        ASSERT_NO_FATAL_FAILURE(open(owner));
        CTestDialog owned(&owner);
        ASSERT_NO_FATAL_FAILURE(open(owned));
        owner.DestroyWindow();  // as the owner's window is closed, both objects alive
        EXPECT_EQ(owned.Handle(), nullptr);
        EXPECT_EQ(owned.m_field.Handle(), nullptr);
    }
    {
        auto owner = std::make_unique<CTestDialog>();
        ASSERT_NO_FATAL_FAILURE(open(*owner));
        CTestDialog owned(owner.get());
        ASSERT_NO_FATAL_FAILURE(open(owned));
        owner.reset();
        EXPECT_EQ(owned.Handle(), nullptr);
    }
    {
        CTestDialog owner;
        ASSERT_NO_FATAL_FAILURE(open(owner));
        auto owned = std::make_unique<CTestDialog>(&owner);
        ASSERT_NO_FATAL_FAILURE(open(*owned));
        owned.reset();
        owner.DestroyWindow();
    }
}

TEST(DialogWithoutWindow, HasNoControlsAndNoWindowMenu) {
    CTestDialog dialog;
    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), nullptr);
    // 0 is the failure result; with a window the same call gives back the timer's ID.
    EXPECT_EQ(dialog.SetTimer(1, 1), 0u);
    // Starts with a character so that the final check sees a terminator written by the call, not
    // one already there.
    WCHAR text[8] = {u'x'};
    EXPECT_EQ(dialog.m_field.GetWindowTextW(text, 8), 0);
    EXPECT_EQ(text[0], 0);
}

}  // namespace
