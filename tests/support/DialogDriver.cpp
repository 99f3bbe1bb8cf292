/*
 * Sends real Qt mouse and key events to a dialog's widgets, and finds and polls for the window on
 * top. Looking up, reading and typing go through ControlDriver, with texts converted between
 * QString and UTF-16; clicks, keys and focus use Qt directly. For a blocking call, WhenActive must
 * come first, since its timers then run in the event loop inside that call.
 */
#include "DialogDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "platform/ui/linux/DialogWindow.h"
#include "platform/ui/linux/QtBridge.h"
#include "support/ControlDriver.h"

DialogWindow* WindowOf(const CWnd& dialog) {
    return qobject_cast<DialogWindow*>(ToWidget(dialog.Handle()));
}

QWidget* DialogDriver::Control(int id) const {
    return ToWidget(ControlDriver(dialog_).Control(id));
}

QString DialogDriver::Text(int id) const {
    return QString::fromStdU16String(ControlDriver(dialog_).Text(id));
}

void DialogDriver::Type(int id, const QString& text) const {
    ControlDriver(dialog_).Type(id, text.toStdU16String());
}

void DialogDriver::Click(int id) const {
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(id)), Qt::LeftButton);
}

void DialogDriver::Press(int key, Qt::KeyboardModifiers modifiers) const {
    // An open popup takes the keyboard, as it does from the window system.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // The key goes to the popup's window, not to a widget, so Qt picks the receiver inside it.
        QTest::keyClick(popup->windowHandle(), static_cast<Qt::Key>(key), modifiers);
        return;
    }
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : WindowOf(dialog_), static_cast<Qt::Key>(key),
                    modifiers);
}

int DialogDriver::FocusedControlId() const {
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* stop : WindowOf(dialog_)->TabStops()) {
        // Focus may sit on a child inside a composite control, such as the line edit of an
        // editable combo box; it counts as the control's own.
        if (focus == stop || stop->isAncestorOf(focus)) return WindowOf(dialog_)->ControlId(stop);
    }
    return 0;
}

QWidget* ActiveModal() {
    // The popup is asked for first because it can be open above a modal dialog.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();  // a window that blocks no other, the master window
}

namespace {
constexpr int kPollMilliseconds = 5;
constexpr int kPollAttempts = 1000;

// Looks once, then comes back by a timer instead of waiting, so the event loop keeps running. With
// left starting at 1000 there are up to 1001 looks, 5 ms apart, so about five seconds at least
// before the failure; act runs at most once.
void Poll(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act, int left) {
    QWidget* window = ActiveModal();
    if (window != nullptr && matches(window)) {
        act(window);
        return;
    }
    if (left == 0) {
        ADD_FAILURE() << "the expected window never became active";
        return;
    }
    QTimer::singleShot(kPollMilliseconds, [matches = std::move(matches), act = std::move(act),
                                           left] { Poll(matches, act, left - 1); });
}
}  // namespace

void WhenActive(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act) {
    // Even the first look waits for the event loop, so act never runs before WhenActive has
    // returned.
    QTimer::singleShot(0, [matches = std::move(matches), act = std::move(act)] {
        Poll(matches, act, kPollAttempts);
    });
}

bool IsDialogTitled(QWidget* window, const QString& title) {
    return qobject_cast<QDialog*>(window) != nullptr && window->windowTitle() == title;
}

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
