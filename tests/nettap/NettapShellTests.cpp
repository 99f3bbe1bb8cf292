// The shell of Nettap's window: the About item of its window menu and the About box, the icon
// while minimised, and the start-up that runs the window and ends the program.

#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "NettapWindowFixture.h"
#include "app/MasterShellDlg.h"
#include "app/SettingsKeys.h"
#include "nettap/NettapApp.h"
#include "platform/ui/Paint.h"
#include "platform/ui/linux/DialogWindow.h"
#include "platform/ui/linux/QtBridge.h"
#include "res/resource.h"

namespace {

// Drives the real window through key presses, clicks and messages, then checks what it shows and
// returns. A modal window holds the call that opens it, so each test hands WhenActive its handler
// first, and the handler closes the window to let that call return. Flags set inside the handlers
// are checked afterwards, so that a window that never came up fails the test.
constexpr char kAboutTitle[] = "About Nettap";

bool IsAboutBox(QWidget* window) {
    return IsDialogTitled(window, kAboutTitle);
}
bool IsMenu(QWidget* window) {
    return qobject_cast<QMenu*>(window) != nullptr;
}

TEST_F(NettapWindowTest, WindowMenuEndsWithASeparatorThenTheMoreCallsTrafficAndAboutItems) {
    const auto& items = dialog_.GetSystemMenu(FALSE)->Items();
    // The size is unsigned: with fewer than four items, size() - 4 would wrap round to a huge
    // index, so the test stops here first.
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[items.size() - 4].flags, MF_SEPARATOR);
    EXPECT_EQ(items[items.size() - 3].id, IDM_MORE_CALLS);
    EXPECT_EQ(items[items.size() - 3].text, u"M&ore calls...");
    EXPECT_EQ(items[items.size() - 2].id, IDM_TRAFFIC);
    EXPECT_EQ(items[items.size() - 2].text, u"&Traffic and values...");
    EXPECT_EQ(items.back().id, IDM_ABOUTBOX);
    EXPECT_EQ(items.back().text, u"&About Nettap...");
}

TEST_F(NettapWindowTest, AltSpaceOpensTheWindowMenuWhoseAboutItemOpensTheAboutBox) {
    driver_.Type(IDC_EDIT_RR_ADDR, "17");
    bool aboutShown = false;
    WhenActive(IsMenu, [&](QWidget* menu) {
        const auto actions = menu->actions();
        EXPECT_EQ(actions.back()->text(), "&About Nettap...");
        // Must be set up before Return picks the item below, as the About box then runs inside
        // that key press.
        WhenActive(IsAboutBox, [&](QWidget* about) {
            aboutShown = true;
            EXPECT_TRUE(about->isModal());
            QTest::keyClick(about, Qt::Key_Return);
        });
        auto* windowMenu = qobject_cast<QMenu*>(menu);
        windowMenu->setActiveAction(actions.back());
        QTest::keyClick(windowMenu, Qt::Key_Return);
    });
    driver_.Press(Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(aboutShown);
    // The trip through menu and box leaves the typed address alone and makes no library call: no
    // return code, no context.
    EXPECT_EQ(driver_.Text(IDC_EDIT_RR_ADDR), "17");
    EXPECT_EQ(ReturnCode(), "");
    EXPECT_EQ(Context(), nullptr);
}

// One way of closing the box. The name becomes part of the test's name, so it must be unique and
// of letters, digits or underscores.
struct AboutClosing {
    const char* name;
    std::function<void(QWidget*)> close;
};

class NettapAboutBox : public NettapWindowTest, public testing::WithParamInterface<AboutClosing> {};

TEST_P(NettapAboutBox, EverySystemCommandFrom10To1FOpensItAndItCloses) {
    // Windows keeps the low four bits of a system command for itself, so both ends of the range
    // must count as one command: 0x001F & 0xFFF0 is 0x0010.
    for (UINT command : {0x0010u, 0x001Fu}) {
        bool closed = false;
        WhenActive(IsAboutBox, [&](QWidget* about) {
            GetParam().close(about);
            closed = true;
        });
        dialog_.SendMessage(WM_SYSCOMMAND, command);
        EXPECT_TRUE(closed) << command;
    }
    // The key or click that closes the box must not reach the main window and close that too.
    EXPECT_TRUE(WindowOf(dialog_)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NettapAboutBox,
    testing::Values(
        AboutClosing{"OkButton",
                     [](QWidget* about) {
                         QTest::mouseClick(about->findChild<QPushButton*>(), Qt::LeftButton);
                     }},
        AboutClosing{"Enter", [](QWidget* about) { QTest::keyClick(about, Qt::Key_Enter); }},
        AboutClosing{"Escape", [](QWidget* about) { QTest::keyClick(about, Qt::Key_Escape); }},
        AboutClosing{"CloseBox", [](QWidget* about) { about->close(); }}),
    [](const auto& info) { return info.param.name; });

TEST(NettapCenteredIcon, CentresWithTheRoundingTheWindowPaintsWith) {
    // The results fit (size - icon + 1) / 2 in whole numbers: 69 / 2 gives 34, 19 / 2 gives 9 and
    // -31 / 2 gives -15.
    EXPECT_EQ(CenteredIconOrigin(100, 32), 34);
    EXPECT_EQ(CenteredIconOrigin(50, 32), 9);
    EXPECT_EQ(CenteredIconOrigin(0, 32), -15);  // truncated towards zero, not -16
}

TEST_F(NettapWindowTest, PaintsTheIconCentredWhileMinimised) {
    QWidget* window = WindowOf(dialog_);
    window->showMinimized();
    window->resize(100, 50);
    ASSERT_TRUE(dialog_.IsIconic());
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::black);
    window->render(&image);
    // The icon's yellow bus line spans x 4..27 and y 14..17 of its 32 x 32 image.
    EXPECT_EQ(image.pixelColor(34 + 16, 9 + 15), QColor(0xff, 0xc8, 0x3d));
    // One pixel left of the icon's origin at x 34 is still background, so an icon drawn too far
    // left or stretched would show.
    EXPECT_EQ(image.pixelColor(34 - 1, 9 + 15), window->palette().window().color());
    EXPECT_EQ(reinterpret_cast<HICON>(dialog_.SendMessage(WM_QUERYDRAGICON)),
              LoadIconW(IDR_MAINFRAME));
}

TEST(NettapStartUp, RunsTheWindowModallyThenEndsWithoutAMessageLoop) {
    CNettapApp app;
    EXPECT_EQ(app.m_dwRestartManagerSupportFlags, AFX_RESTART_MANAGER_SUPPORT_RESTART);
    bool mainWindowWasSet = false;
    WhenActive(
        [](QWidget* window) { return IsDialogTitled(window, "Modbus/TCP Master Sample Program"); },
        [&](QWidget* window) {
            // Checked while the dialog runs, since the pointer is null again once InitInstance has
            // returned.
            mainWindowWasSet =
                AfxGetMainWnd() != nullptr && ToWidget(AfxGetMainWnd()->Handle()) == window;
            QTest::keyClick(window, Qt::Key_Escape);
        });
    // Returns only after the handler's Escape has closed the dialog. FALSE tells MFC to end the
    // program without entering its message loop.
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(mainWindowWasSet);
    EXPECT_EQ(app.m_pMainWnd, nullptr);  // the window is gone, and so is the pointer to it
    EXPECT_EQ(std::u16string(app.m_pszRegistryKey), kEnglishSettingsKey);  // the build's language
}

}  // namespace
