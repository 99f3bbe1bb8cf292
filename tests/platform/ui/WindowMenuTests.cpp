// The window menu: its standard items, opened by Alt+Space and by a right-click on the dialog's
// background, and what each item does once chosen.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "TestDialogFixture.h"

namespace {

// Goes by the widget's class, so it accepts the window menu and a text field's own menu alike; the
// items tell them apart.
bool IsMenu(QWidget* window) {
    return qobject_cast<QMenu*>(window) != nullptr;
}

struct MenuItem {
    QString text;
    bool enabled;
    // Lets whole lists of items be compared in one expectation, text and enabled state together.
    bool operator==(const MenuItem&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in MenuItem's namespace. A
// greyed item prints as "&Restore (disabled)".
void PrintTo(const MenuItem& item, std::ostream* os) {
    *os << item.text.toStdString() << (item.enabled ? "" : " (disabled)");
}

// A separator is noted as "-", whatever text its action has, so that its place in the list is
// compared too.
std::vector<MenuItem> Items(QWidget* menu) {
    std::vector<MenuItem> items;
    for (const QAction* action : menu->actions()) {
        items.push_back({action->isSeparator() ? "-" : action->text(), action->isEnabled()});
    }
    return items;
}

// Restore is greyed while the window is in its normal state.
const std::vector<MenuItem> kStandardItems = {
    {"&Restore", false},  {"&Move", true}, {"&Size", true},         {"Mi&nimize", true},
    {"Ma&ximize", false}, {"-", true},     {"&Close\tAlt+F4", true}};

// Opens the window menu, notes its items and closes it without choosing.
std::vector<MenuItem> ItemsOfTheMenuOpenedBy(const std::function<void()>& open) {
    std::vector<MenuItem> items;
    // Arranged before the menu is opened, because opening the window menu does not return until
    // that menu is closed. The items are copied first and Escape sent after, while the menu still
    // exists.
    WhenActive(IsMenu, [&](QWidget* menu) {
        items = Items(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    open();
    // A text field's own menu pops up without a run of its own: it is still to come.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !items.empty(); }, 30000));
    return items;
}

TEST_F(TestDialogTest, AltSpaceOpensTheStandardItems) {
    EXPECT_EQ(ItemsOfTheMenuOpenedBy([&] { driver_.Press(Qt::Key_Space, Qt::AltModifier); }),
              kStandardItems);
}

// Sends the event straight to the given widget, and the handler has run by the time this returns.
// The position is in that widget's coordinates, with the screen position worked out from it.
void RightClick(QWidget* window, const QPoint& position) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, window->mapToGlobal(position));
    QApplication::sendEvent(window, &event);
}

TEST_F(TestDialogTest, ARightClickOnTheBackgroundOpensIt) {
    QWidget* window = WindowOf(dialog_);
    // Two pixels in from the bottom right corner; the assertion below makes sure that no control
    // lies there.
    const QPoint background(window->width() - 2, window->height() - 2);
    ASSERT_EQ(window->childAt(background), nullptr);
    EXPECT_EQ(ItemsOfTheMenuOpenedBy([&] { RightClick(window, background); }), kStandardItems);
}

TEST_F(TestDialogTest, ARightClickOnAControlLeavesItToTheControl) {
    QWidget* window = WindowOf(dialog_);
    const QWidget* button = driver_.Control(IDC_TEST_FIRST);
    // A menu that opens wrongly is seen and closed from inside its own run, so the test ends.
    bool menuOpened = false;
    // Fires as soon as events are processed: in the run of a menu that opened wrongly, or else in
    // processEvents below. That call must stay, since the lambda refers to a local variable and
    // has to run before the test returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    // Sent to the window, not to the button, so the window itself has to notice that the point
    // lies over a control.
    RightClick(window, button->geometry().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(menuOpened);
}

struct ContextMenuKey {
    const char* name;
    int focusedControl;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool opensTheWindowMenu;  // else the focused control's own menu
};

class ContextMenuKeys : public TestDialogTest,
                        public testing::WithParamInterface<ContextMenuKey> {};

TEST_P(ContextMenuKeys, OpenTheFocusedControlsMenuOrElseTheWindowMenu) {
    const ContextMenuKey& row = GetParam();
    driver_.Control(row.focusedControl)->setFocus();
    const std::vector<MenuItem> items =
        ItemsOfTheMenuOpenedBy([&] { driver_.Press(row.key, row.modifiers); });
    // Fatal, because front() below needs at least one item.
    ASSERT_FALSE(items.empty());
    if (row.opensTheWindowMenu) {
        EXPECT_EQ(items, kStandardItems);
    } else {
        // A part of the text is enough: the item also carries its mnemonic and shortcut.
        EXPECT_TRUE(items.front().text.contains("Undo")) << items.front().text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ContextMenuKeys,
                         testing::Values(ContextMenuKey{"ShiftF10OnAButton", IDC_TEST_FIRST,
                                                        Qt::Key_F10, Qt::ShiftModifier, true},
                                         ContextMenuKey{"MenuKeyOnAButton", IDC_TEST_LAST,
                                                        Qt::Key_Menu, Qt::NoModifier, true},
                                         ContextMenuKey{"ShiftF10InAField", IDC_TEST_FIELD,
                                                        Qt::Key_F10, Qt::ShiftModifier, false},
                                         ContextMenuKey{"MenuKeyInADropDownBox", IDC_TEST_COMBO,
                                                        Qt::Key_Menu, Qt::NoModifier, false}),
                         [](const auto& info) { return info.param.name; });

// A window menu item to choose, the command it must deliver, and whether the window is minimised
// before and after.
struct Choice {
    const char* name;
    QString item;
    UINT command;
    bool minimisedBefore;
    bool minimisedAfter;
};

class WindowMenuChoice : public TestDialogTest, public testing::WithParamInterface<Choice> {};

TEST_P(WindowMenuChoice, DeliversItsCommandAndDoesWhatItSays) {
    const Choice& choice = GetParam();
    QWidget* window = WindowOf(dialog_);
    // Restore is greyed in the normal state, so it can be chosen only from a minimised window.
    if (choice.minimisedBefore) window->showMinimized();
    const QRect place = window->geometry();
    WhenActive(IsMenu, [&](QWidget* menu) {
        auto* windowMenu = qobject_cast<QMenu*>(menu);
        for (QAction* action : windowMenu->actions()) {
            // Makes the item the current one without triggering it; the Return key below does
            // that, as a user at the keyboard would.
            if (action->text() == choice.item) windowMenu->setActiveAction(action);
        }
        QTest::keyClick(windowMenu, Qt::Key_Return);
    });
    // The menu opens, takes the choice and closes within this key press, so the checks below see
    // the result.
    QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
    // Compares the whole list, so a command delivered twice fails as well.
    EXPECT_EQ(dialog_.m_systemCommands, std::vector<UINT>{choice.command});
    EXPECT_EQ(static_cast<bool>(dialog_.IsIconic()), choice.minimisedAfter);
    // Qt counts a minimised window as visible, so this holds for Minimize too and shows that no
    // choice closed the dialog.
    EXPECT_TRUE(window->isVisible());
    // Moving and sizing are the window manager's, with the pointer; none is here to take them.
    if (choice.command == SC_MOVE || choice.command == SC_SIZE) {
        EXPECT_EQ(window->geometry(), place);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WindowMenuChoice,
                         testing::Values(Choice{"Minimize", "Mi&nimize", SC_MINIMIZE, false, true},
                                         Choice{"Restore", "&Restore", SC_RESTORE, true, false},
                                         Choice{"Move", "&Move", SC_MOVE, false, false},
                                         Choice{"Size", "&Size", SC_SIZE, false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
