/*
 * Builds a Qt dialog from a dialog template and reports what happens in it to its host as Windows
 * messages. Clicks, choices in drop-down boxes, keys, timers, painting and the window menu end in
 * a call to the host's Deliver, which is skipped while the host pointer is null. The constructor
 * creates the controls in template order and records the place of each; PlaceControls works from
 * those records whenever the window is resized or a scroll bar moves. Closing, and a choice in the
 * window menu, merely send WM_SYSCOMMAND; the window itself acts when RunSystemCommand is called.
 */
#include "DialogWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>

#include "ControlFactory.h"
#include "DialogAccessibility.h"
#include "DialogUnits.h"
#include "FocusCues.h"
#include "GroupBoxFrame.h"
#include "KeyboardMenus.h"

namespace {

// A window with WS_EX_APPWINDOW is a top-level window of its own, which a taskbar lists; any
// other dialog is a dialog of the window that owns it.
bool IsApplicationWindow(const DialogTemplate& dialogTemplate) {
    return (dialogTemplate.exStyle & WS_EX_APPWINDOW) != 0;
}

Qt::WindowFlags FlagsOf(const DialogTemplate& dialogTemplate) {
    // CustomizeWindowHint turns off Qt's default decorations, so a system menu, a close box or a
    // minimise box appears only where the template's style asks for it below.
    Qt::WindowFlags flags = (IsApplicationWindow(dialogTemplate) ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((dialogTemplate.style & WS_SYSMENU) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((dialogTemplate.style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// What a window manager's frame adds to a window, allowed for before the frame exists: a title
// bar above and a border around.
constexpr QSize kFrameAllowance(16, 48);

// Every control but a frame without a title, which holds nothing a reader would say.
bool IsInReadingOrder(const QWidget* control) {
    const auto* frame = qobject_cast<const GroupBoxFrame*>(control);
    return frame == nullptr || !frame->Title().isEmpty();
}

// Scrolls by the least that brings the span [start, end) into [0, room), its start first.
void ScrollSpanIntoRoom(QScrollBar& bar, int start, int end, int room) {
    // With a room of 200, a span [250, 290) gives min(90, 250) = 90 and ends at the room's edge;
    // [-30, 10) gives min(0, -30) = -30 and scrolls back. A span longer than the room, such as
    // [50, 400), gives min(200, 50) = 50, so its start is what shows.
    const int shift = std::min(std::max(0, end - room), start);
    // The bar holds the value within its range, and its valueChanged signal makes PlaceControls
    // move the controls.
    bar.setValue(bar.value() + shift);
}

// One entry of the window menu in both languages; a separator has null texts, which
// QString::fromUtf16 turns into a null string.
struct StandardItem {
    UINT flags;
    UINT command;
    const WCHAR* english;
    const WCHAR* japanese;
};

// The window menu as English and Japanese Windows write it.
constexpr StandardItem kStandardItems[] = {
    {MF_STRING, SC_RESTORE, u"&Restore", u"元のサイズに戻す(&R)"},
    {MF_STRING, SC_MOVE, u"&Move", u"移動(&M)"},
    {MF_STRING, SC_SIZE, u"&Size", u"サイズ変更(&S)"},
    {MF_STRING, SC_MINIMIZE, u"Mi&nimize", u"最小化(&N)"},
    {MF_STRING | MF_GRAYED, SC_MAXIMIZE, u"Ma&ximize", u"最大化(&X)"},
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_STRING, SC_CLOSE, u"&Close\tAlt+F4", u"閉じる(&C)\tAlt+F4"},
};

DialogLayoutEntry LayoutOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    // A template may have fewer layout entries than controls; the controls past the last entry get
    // a default one.
    return index < dialogTemplate.layout.entries.size() ? dialogTemplate.layout.entries[index]
                                                        : DialogLayoutEntry{};
}

}  // namespace

DialogWindow::DialogWindow(DialogWindowHost& host, const DialogTemplate& dialogTemplate,
                           QWidget* parent)
    : QDialog(parent, FlagsOf(dialogTemplate)),
      host_(&host),
      applicationWindow_(IsApplicationWindow(dialogTemplate)),
      horizontalBar_(new QScrollBar(Qt::Horizontal, this)),
      verticalBar_(new QScrollBar(Qt::Vertical, this)) {
    InstallDialogAccessibility();
    HighlightKeyboardMenus();
    setWindowTitle(QString::fromUtf16(dialogTemplate.caption));
    // Set before the units are taken, because they are measured from this font. The controls
    // inherit it too, and CreateControl measures a closed drop-down box by it.
    setFont(DialogFontOf(dialogTemplate.font));
    const DialogBaseUnits units = BaseUnitsOf(font());
    // At 7 pixels to four horizontal units, a template 200 units wide becomes 350 pixels wide.
    const QSize clientSize = ToPixels(dialogTemplate.rect, units).size();
    if ((dialogTemplate.style & WS_THICKFRAME) != 0) {
        resize(clientSize);
    } else {
        // This makes the minimum and maximum sizes equal, by which FitIntoScreen knows a window it
        // must leave alone.
        setFixedSize(clientSize);
    }

    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const DialogControl& control = dialogTemplate.controls[i];
        QWidget* widget = CreateControl(control, ToPixels(control.rect, units), this);
        // The widget's own geometry is kept, not the template's rectangle, since CreateControl
        // shortens drop-down boxes and gives icons their system size. PlaceControls starts from
        // this place every time.
        controls_.push_back({control.id, widget, widget->geometry(), LayoutOf(dialogTemplate, i)});
        // Tab moves through this list in template order, not through Qt's own focus chain.
        if ((control.style & WS_TABSTOP) != 0) tabStops_.push_back(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = control.id] { SendCommand(id); });
        }
        // A choice the user makes, not one the program sets.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::activated, this,
                    [this, id = control.id] { SendCommand(id, CBN_SELCHANGE); });
        }
    }
    std::vector<QWidget*> widgets;
    for (const PlacedControl& control : controls_) widgets.push_back(control.widget);
    // Labels are matched to fields by their geometry, so this has to wait until all the controls
    // exist and have their places.
    NameFieldsByTheirLabels(widgets);
    StackControls();
    for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
        // Hidden explicitly, so that showing the dialog does not show the bars. Other methods ask
        // isHidden(), which gives a bar's own state even while the dialog itself is not on screen.
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        // StackControls has just raised the controls above the bars, so the bars are raised after
        // it.
        bar->raise();
        connect(bar, &QScrollBar::valueChanged, this, &DialogWindow::PlaceControls);
    }
    const bool japanese = ProgramResources().language == kLangJapanese;
    for (const StandardItem& item : kStandardItems) {
        AppendWindowMenuItem(item.flags, item.command,
                             QString::fromUtf16(japanese ? item.japanese : item.english));
    }
    // Alt+Space opens the window menu wherever the focus is, a text field included.
    auto* windowMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(windowMenuKey, &QShortcut::activated, this, [this] {
        // Has to come first, because OpenWindowMenu returns only once the menu has closed.
        HighlightFirstItemOfNextMenu();
        OpenWindowMenu(mapToGlobal(QPoint(0, 0)));
    });
    ShowFocusCues(*this);
}

void DialogWindow::StackControls() {
    // A control earlier in the template lies above a later one, and frames lie behind every
    // control, whatever their place in the template.
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
        // The last widget raised ends on top, so walking backwards leaves the template's first
        // control uppermost.
        control->widget->raise();
    }
    for (const PlacedControl& control : controls_) {
        // Each frame goes beneath those lowered before it, so among frames too the earlier lies
        // above the later.
        if (qobject_cast<const GroupBoxFrame*>(control.widget) != nullptr) control.widget->lower();
    }
}

void DialogWindow::MakeModal() {
    if (!applicationWindow_) setWindowModality(Qt::ApplicationModal);
}

int DialogWindow::RunModal() {
    // exec() would make the window modal. An application window instead waits in a loop of its
    // own, which ends when the dialog finishes and leaves other windows usable.
    if (!applicationWindow_) return exec();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    activateWindow();
    loop.exec();
    return result();
}

void DialogWindow::resizeEvent(QResizeEvent*) {
    PlaceControls();
}

void DialogWindow::PlaceControls() {
    // Without a valid first size there is nothing to compare with, and the controls stay where
    // CreateControl put them.
    if (!firstSize_.isValid()) return;
    // Below the first size in either direction a scroll bar takes its edge, which leaves less
    // room in the other direction too.
    const int barHeight = horizontalBar_->sizeHint().height();
    const int barWidth = verticalBar_->sizeHint().width();
    bool scrollX = width() < firstSize_.width();
    const bool scrollY = height() - (scrollX ? barHeight : 0) < firstSize_.height();
    // Width is tested again because the vertical bar may have used it up: with a first size of 400
    // by 300 and bars of 16, a window of 410 by 290 needs the vertical bar, which leaves 394 of
    // the 400 and so brings in the horizontal one.
    scrollX = scrollX || width() - (scrollY ? barWidth : 0) < firstSize_.width();
    const QSize room(width() - (scrollY ? barWidth : 0), height() - (scrollX ? barHeight : 0));
    {
        // A new range can change a bar's value, and the signal for that would enter this method
        // again with the bars half set.
        const QSignalBlocker blockX(horizontalBar_);
        const QSignalBlocker blockY(verticalBar_);
        // A first width of 400 in a room of 384 gives the range 0 to 16; with room enough the
        // range is 0 to 0, which also returns the value to 0.
        horizontalBar_->setRange(0, std::max(0, firstSize_.width() - room.width()));
        horizontalBar_->setPageStep(room.width());
        horizontalBar_->setGeometry(0, room.height(), room.width(), barHeight);
        horizontalBar_->setVisible(scrollX);
        verticalBar_->setRange(0, std::max(0, firstSize_.height() - room.height()));
        verticalBar_->setPageStep(room.height());
        verticalBar_->setGeometry(room.width(), 0, barWidth, room.height());
        verticalBar_->setVisible(scrollY);
    }
    const QPoint scrolled(scrollX ? horizontalBar_->value() : 0,
                          scrollY ? verticalBar_->value() : 0);
    // Negative while the room is smaller than the first size: 384 - 400 = -16. ResizedPlace is
    // given it as it is.
    const int gainX = room.width() - firstSize_.width();
    const int gainY = room.height() - firstSize_.height();
    for (const PlacedControl& control : controls_) {
        const QRect first = control.templatePlace.translated(-scrolled);
        const ControlPlace place = ResizedPlace(
            {first.x(), first.y(), first.width(), first.height()}, control.layout, gainX, gainY);
        control.widget->setGeometry(place.x, place.y, place.width, place.height);
    }
}

void DialogWindow::showEvent(QShowEvent*) {
    FitIntoScreen();
}

void DialogWindow::FitIntoScreen() {
    // Once, before the window first shows; a window of fixed size keeps it.
    if (fittedIntoScreen_ || minimumSize() == maximumSize()) return;
    // Show events come again after the window has been hidden, and by then the size is the user's.
    fittedIntoScreen_ = true;
    const QSize room = screen()->availableGeometry().size() - kFrameAllowance;
    QSize fitted = size().boundedTo(room);
    if (fitted == size()) return;
    // The scroll bar one direction needs is given room, so the other needs none if it fits.
    if (fitted.height() < height()) fitted.rwidth() += verticalBar_->sizeHint().width();
    // A window of 800 by 900 in a room of 1350 by 720 is cut to 800 by 720 and, with a bar of 16,
    // widened to 816. That is not below 800, so no height is added here.
    if (fitted.width() < width()) fitted.rheight() += horizontalBar_->sizeHint().height();
    // Bounded once more, since the allowance for a bar may have passed the room's edge.
    resize(fitted.boundedTo(room));
}

void DialogWindow::wheelEvent(QWheelEvent* event) {
    // With no vertical bar shown, the wheel scrolls sideways.
    QScrollBar* bar = !verticalBar_->isHidden() ? verticalBar_ : horizontalBar_;
    if (!bar->isHidden()) {
        QCoreApplication::sendEvent(bar, event);
    } else {
        event->ignore();
    }
}

// The accessibility interfaces ask for this list anew at each call, so a scroll bar joins or
// leaves it as PlaceControls shows or hides the bar.
std::vector<QWidget*> DialogWindow::ReadingOrder() const {
    std::vector<QWidget*> order;
    for (const PlacedControl& control : controls_) {
        if (IsInReadingOrder(control.widget)) order.push_back(control.widget);
    }
    for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
        if (!bar->isHidden()) order.push_back(bar);
    }
    return order;
}

// Of controls that share an id the first in the template is found; an unknown id gives null.
QWidget* DialogWindow::Control(int id) const {
    for (const PlacedControl& control : controls_) {
        if (control.id == id) return control.widget;
    }
    return nullptr;
}

// Matches the control's own widget alone: a child inside it, such as a drop-down box's text field,
// gives 0.
int DialogWindow::ControlId(const QWidget* widget) const {
    for (const PlacedControl& control : controls_) {
        if (control.widget == widget) return control.id;
    }
    return 0;
}

void DialogWindow::FocusFirstTabStop() {
    if (!tabStops_.empty()) tabStops_.front()->setFocus(Qt::TabFocusReason);
}

void DialogWindow::Send(UINT message, WPARAM wParam) {
    if (host_ != nullptr) host_->Deliver(message, wParam, 0);
}

void DialogWindow::SendCommand(int id, UINT code) {
    // The id goes into the low 16 bits and the code into the high ones: id 100 with code 1 is
    // 0x10064.
    Send(WM_COMMAND, MAKEWPARAM(id, code));
}

int DialogWindow::FocusedTabStop() const {
    const QWidget* focus = focusWidget();  // this window's, whichever window is active
    for (std::size_t i = 0; i < tabStops_.size(); ++i) {
        // Focus on a child widget within a tab stop counts as focus on that tab stop.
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
    // Going back adds count - 1 rather than subtracting 1, so the remainder is never negative: of
    // 5 stops, 0 leads back to (0 + 4) % 5 = 4, and 4 leads on to 0. With no stop focused, Tab
    // starts at the first and Shift+Tab at the last.
    const int target =
        current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
    tabStops_[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ScrollIntoView(tabStops_[target]);
    return true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries KeypadModifier, which must not make it count as a
    // modified key.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!plain) break;
            // A focused push button is clicked and so sends its own id; with the focus elsewhere
            // Enter means IDOK, whichever button is the default.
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
        case Qt::Key_Menu:
            if (!plain) break;
            OpenContextMenuOfFocus();
            return;
        case Qt::Key_F10:
            if (event->modifiers() != Qt::ShiftModifier) break;
            OpenContextMenuOfFocus();
            return;
        default:
            break;
    }
    // QWidget's handler, not QDialog's, whose own treatment of Enter and Escape clicks a button or
    // rejects the dialog without asking the host.
    QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is a system command; what it does is the dialog's to decide.
    event->ignore();
    Send(WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWindow::StartTimer(std::uintptr_t id, int milliseconds) {
    // There is one timer to an id, so starting a running id again restarts it with the new
    // interval.
    timers_[id].start(milliseconds, this);
}

bool DialogWindow::StopTimer(std::uintptr_t id) {
    return timers_.erase(id) > 0;  // a timer stops as it goes
}

void DialogWindow::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : timers_) {
        // The event carries Qt's timer number, not the host's id, so the id is found by search.
        if (timer.timerId() == event->timerId()) {
            if (host_ != nullptr) host_->Deliver(WM_TIMER, id, 0);
            // Leaves at once, because the host may start or stop timers while it handles the
            // message, which can invalidate the loop's place in timers_.
            return;
        }
    }
    QDialog::timerEvent(event);
}

void DialogWindow::paintEvent(QPaintEvent*) {
    // Sent from within the paint event, since Qt allows painting on a widget only during it.
    Send(WM_PAINT);
}

void DialogWindow::OpenContextMenuOfFocus() {
    // The focused control opens its own menu; one without a menu passes the event on to the
    // dialog, which opens the window menu.
    QWidget* focus = focusWidget() != nullptr ? focusWidget() : this;
    const QPoint inside = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, focus->mapToGlobal(inside));
    QCoreApplication::sendEvent(focus, &event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        OpenWindowMenu(mapToGlobal(QPoint(0, 0)));
        return;
    }
    // Over a control the mouse opens no window menu. childAt passes over widgets transparent to
    // the mouse, as CreateControl makes text labels and icons, so a click on those counts as one
    // on the dialog.
    if (childAt(event->pos()) != nullptr) return;
    OpenWindowMenu(event->globalPos());
}

void DialogWindow::ScrollIntoView(const QWidget* control) {
    const QRect place = control->geometry();
    if (!horizontalBar_->isHidden()) {
        // The geometry is the control's present, scrolled place, as the span must be.
        // QRect::right() is the last pixel inside, hence the 1 added for an exclusive end.
        ScrollSpanIntoRoom(*horizontalBar_, place.left(), place.right() + 1,
                           horizontalBar_->width());
    }
    if (!verticalBar_->isHidden()) {
        ScrollSpanIntoRoom(*verticalBar_, place.top(), place.bottom() + 1, verticalBar_->height());
    }
}

bool DialogWindow::SystemCommandAvailable(UINT command) const {
    switch (command) {
        case SC_RESTORE:
            return isMinimized() || isMaximized();
        case SC_MAXIMIZE:
            // FlagsOf gives no maximise button, so with those flags this is false.
            return (windowFlags() & Qt::WindowMaximizeButtonHint) != 0 && !isMaximized();
        default:
            return true;
    }
}

void DialogWindow::AppendWindowMenuItem(UINT flags, UINT id, const QString& text) {
    // The menu is built from this list at each opening, so an item added later shows the next
    // time, below the standard ones.
    windowMenu_.push_back({flags, id, text});
}

void DialogWindow::OpenWindowMenu(const QPoint& globalPosition) {
    if (host_ == nullptr) return;
    QMenu menu(this);
    for (const MenuItem& item : windowMenu_) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.text);
        // An item is enabled only if its own flags and the window's present state both allow it.
        action->setEnabled((item.flags & MF_GRAYED) == 0 && SystemCommandAvailable(item.id));
        action->setData(item.id);
    }
    // The command runs after the menu has closed, as the platform delivers it.
    if (const QAction* chosen = menu.exec(globalPosition)) {
        // The action belongs to the menu, so its command is read while the menu still exists; a
        // menu dismissed without a choice returns null and sends nothing.
        Send(WM_SYSCOMMAND, chosen->data().toUInt());
    }
}

void DialogWindow::RunSystemCommand(UINT command) {
    // Null until the native window exists; moving and resizing then do nothing.
    QWindow* handle = windowHandle();
    switch (command) {
        case SC_CLOSE:
            // Closing is only requested here; the host decides what WM_CLOSE does.
            Send(WM_CLOSE);
            break;
        case SC_MINIMIZE:
            showMinimized();
            break;
        case SC_RESTORE:
            showNormal();
            break;
        case SC_MOVE:
            if (handle != nullptr) handle->startSystemMove();
            break;
        case SC_SIZE:
            // The window manager takes over the resizing, as if the bottom right corner were
            // dragged.
            if (handle != nullptr) handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        default:
            break;  // no maximise box, and nothing else the window menu offers
    }
}
