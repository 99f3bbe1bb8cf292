#pragma once

// The window of further calls as a person meets it, for both programs: opened from the window
// menu by its mnemonic, owned by the master window and modeless, every field named by the label
// before it and held by its titled frame, the tab stops top to bottom.

#include <QAccessible>
#include <QMenu>
#include <QTest>

#include "platform/ui/linux/DialogWindow.h"
#include "support/DialogDriver.h"
#include "support/MasterShellInspector.h"
#include "support/MasterWindowFixture.h"

template <class MasterDlg>
class MoreCallsWindowTest : public MasterWindowTest<MasterDlg> {
protected:
    DialogWindow* MoreCalls() { return WindowOf(MasterShellInspector::MoreCalls(this->dialog_)); }

    void CheckOpensFromTheWindowMenuByItsMnemonic() {
        WhenActive([](QWidget* window) { return qobject_cast<QMenu*>(window) != nullptr; },
                   [](QWidget* menu) { QTest::keyClick(menu, Qt::Key_O); });
        WindowOf(this->dialog_)->activateWindow();
        this->driver_.Press(Qt::Key_F10, Qt::ShiftModifier);
        DialogWindow* window = MoreCalls();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->windowTitle(), "More calls");
        EXPECT_EQ(window->parentWidget(), WindowOf(this->dialog_));
        EXPECT_FALSE(window->isModal());
    }

    void CheckEveryFieldIsNamedAndFramedAndTabGoesTopToBottom() {
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_MORE_CALLS);
        DialogWindow* window = MoreCalls();
        ASSERT_NE(window, nullptr);
        const DialogTemplate& dialog = *FindDialogTemplate(IDD_MORE_CALLS_DIALOG);
        QString frame;
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const DialogControl& control = dialog.controls[i];
            if (control.kind == ControlKind::GroupBox) frame = QString::fromUtf16(control.text);
            const bool field =
                control.kind == ControlKind::EditText || control.kind == ControlKind::ComboBox;
            if (!field) continue;
            QWidget* widget = window->ControlAt(i);
            const QString label = QString::fromUtf16(dialog.controls[i - 1].text);
            EXPECT_EQ(widget->accessibleName(), label) << control.id;
            QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(widget)->parent();
            const QString holder =
                control.id == IDC_EDIT_MORE_RETURN ? window->windowTitle() : frame;
            EXPECT_EQ(parent->text(QAccessible::Name), holder) << control.id;
        }
        constexpr int kRowSlack = 2;  // a row's button stands a dialog unit above its fields
        int top = 0;
        for (QWidget* stop : window->TabStops()) {
            EXPECT_GE(stop->y(), top - kRowSlack);
            top = stop->y();
        }
    }
};
