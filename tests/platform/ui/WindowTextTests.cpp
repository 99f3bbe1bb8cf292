// A window text set through the layer shows where each kind of window shows its text (that it
// reads back as set is DialogControlTests', on every back end).

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "TestDialogFixture.h"
#include "platform/ui/linux/GroupBoxFrame.h"
#include "platform/ui/linux/QtBridge.h"

namespace {

// Pairs a window of the dialog with a function that reads the text from the Qt widget behind it.
// The cast in that function must fit the widget's class, as qobject_cast gives null for another.
struct TextPlace {
    const char* name;
    CWnd& (*window)(CTestDialog&);
    std::function<QString(QWidget*)> shown;
};

class WindowTextShown : public TestDialogTest, public testing::WithParamInterface<TextPlace> {};

TEST_P(WindowTextShown, ShowsWhatIsSet) {
    CWnd& window = GetParam().window(dialog_);
    const WCHAR text[] = u"Neu gesetzt 設定";
    window.SetWindowTextW(text);
    // Set through the layer but read from Qt, so a text that the layer merely remembered would
    // fail here. The umlaut-free German and the Japanese part must both come through unchanged.
    EXPECT_EQ(GetParam().shown(ToWidget(window.Handle())), QString::fromUtf16(text));
}

// The Caption row passes the dialog itself as the window, and its text is the title of the
// top-level widget.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowTextShown,
    testing::Values(TextPlace{
                        "ComboBox", [](CTestDialog& d) -> CWnd& { return d.m_combo; },
                        [](QWidget* w) { return qobject_cast<QComboBox*>(w)->currentText(); }},
                    TextPlace{"PushButton", [](CTestDialog& d) -> CWnd& { return d.m_first; },
                              [](QWidget* w) { return qobject_cast<QPushButton*>(w)->text(); }},
                    TextPlace{"Label", [](CTestDialog& d) -> CWnd& { return d.m_label; },
                              [](QWidget* w) { return qobject_cast<QLabel*>(w)->text(); }},
                    TextPlace{"Frame", [](CTestDialog& d) -> CWnd& { return d.m_frame; },
                              [](QWidget* w) { return qobject_cast<GroupBoxFrame*>(w)->Title(); }},
                    TextPlace{"Caption", [](CTestDialog& d) -> CWnd& { return d; },
                              [](QWidget* w) { return w->windowTitle(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
