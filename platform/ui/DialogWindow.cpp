/*
 * Builds a Qt dialog from a template and turns clicks, keys, closing, painting and menu choices
 * into messages for the owning CDialog. The constructor creates the controls in template order and
 * fills two lists, one that maps IDs to widgets and one of tab stops, which later serve lookups
 * and focus moves. Messages to the owner go through Send, which drops them once ReleaseOwner has
 * cut the link.
 */
#include "DialogWindow.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "ControlFactory.h"
#include "Dialog.h"
#include "DialogUnits.h"

namespace {

Qt::WindowFlags FlagsOf(DWORD style) {
    // CustomizeWindowHint turns off Qt's default title bar hints, so the window asks only for the
    // buttons its style names.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((style & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, FlagsOf(dialogTemplate.style)), owner_(&owner) {
    setWindowTitle(QString::fromUtf16(dialogTemplate.caption));
    // The font has to be set before the base units are measured, because the window's size and the
    // place of each control are computed from it.
    setFont(DialogFontOf(dialogTemplate.font));
    const DialogBaseUnits units = BaseUnitsOf(font());
    const QSize clientSize = ToPixels(dialogTemplate.rect, units).size();
    // Only a template with a sizing frame may be resized by the user; the others are fixed at the
    // template's size.
    if ((dialogTemplate.style & WS_THICKFRAME) != 0) {
        resize(clientSize);
    } else {
        setFixedSize(clientSize);
    }

    std::vector<QWidget*> frames;
    for (const DialogControl& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, ToPixels(control.rect, units), this);
        controls_.emplace_back(control.id, widget);
        if ((control.style & WS_TABSTOP) != 0) tabStops_.push_back(widget);
        if (control.kind == ControlKind::GroupBox) frames.push_back(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The ID is copied into the handler, which runs long after the loop variable is gone.
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = control.id] { SendCommand(id); });
        }
    }
    // Alt+Space opens the window menu wherever the focus is, a text field included.
    auto* windowMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(windowMenuKey, &QShortcut::activated, this,
            [this] { OpenWindowMenu(mapToGlobal(QPoint(0, 0))); });

    // Frames stand behind the controls they surround, whatever their place in the template.
    for (QWidget* frame : frames) frame->lower();
}

QWidget* DialogWindow::Control(int id) const {
    // If an ID occurs more than once, the first control in template order is the one found.
    for (const auto& [controlId, widget] : controls_) {
        if (controlId == id) return widget;
    }
    return nullptr;
}

int DialogWindow::ControlId(const QWidget* control) const {
    for (const auto& [controlId, widget] : controls_) {
        if (widget == control) return controlId;
    }
    return 0;
}

void DialogWindow::FocusFirstTabStop() {
    if (!tabStops_.empty()) tabStops_.front()->setFocus(Qt::TabFocusReason);
}

void DialogWindow::Send(UINT message, WPARAM wParam) {
    // Qt can still deliver events after the owner has let go of the window; they end here.
    if (owner_ != nullptr) owner_->SendMessage(message, wParam);
}

void DialogWindow::SendCommand(int id) {
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED));
}

int DialogWindow::FocusedTabStop() const {
    const QWidget* focus = focusWidget();  // this window's, whichever window is active
    for (std::size_t i = 0; i < tabStops_.size(); ++i) {
        // The focus may sit in a widget inside a tab stop, which then counts as that tab stop.
        if (focus != nullptr && (focus == tabStops_[i] || tabStops_[i]->isAncestorOf(focus))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool DialogWindow::focusNextPrevChild(bool next) {
    if (tabStops_.empty()) return false;
    const int count = static_cast<int>(tabStops_.size());
    const int current = FocusedTabStop();
    // Going back adds count - 1 instead of subtracting 1, so the remainder is never negative. With
    // 4 tab stops, back from 0 is 3 % 4 = 3 and forward from 3 is 4 % 4 = 0. Without a current
    // one, forward starts at the first and back at the last.
    const int target =
        current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
    tabStops_[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries the keypad modifier, which must not make it count as a
    // modified key.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!plain) break;
            // A focused push button takes Enter for itself, and its click sends its own ID through
            // the connection made in the constructor; anywhere else Enter means IDOK.
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else {
                SendCommand(IDOK);
            }
            return;
        case Qt::Key_Escape:
            if (!plain) break;
            SendCommand(IDCANCEL);
            return;
        default:
            break;
    }
    // This calls QWidget's handler and passes over QDialog's, which would reject the dialog on
    // Escape and click a default button on Enter without asking the owner.
    QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is a system command; what it does is the dialog's to decide.
    event->ignore();
    Send(WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWindow::paintEvent(QPaintEvent*) {
    Send(WM_PAINT);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu belongs to the bare surface of the window; a request over a child widget opens
    // nothing here.
    if (childAt(event->pos()) != nullptr) return;
    OpenWindowMenu(event->globalPos());
}

void DialogWindow::OpenWindowMenu(const QPoint& globalPosition) {
    if (owner_ == nullptr) return;
    const CMenu* systemMenu = owner_->GetSystemMenu(FALSE);
    QMenu menu(this);
    for (const CMenu::Item& item : systemMenu->Items()) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdU16String(item.text));
        // A grayed item is shown but cannot be chosen, so its command is not sent from this menu.
        action->setEnabled((item.flags & MF_GRAYED) == 0);
        // The ID travels with the action, so the choice can be sent without a search; a dismissed
        // menu yields no action and sends nothing.
        action->setData(item.id);
    }
    // The command runs after the menu has closed, as the platform delivers it.
    if (const QAction* chosen = menu.exec(globalPosition)) {
        Send(WM_SYSCOMMAND, chosen->data().toUInt());
    }
}
