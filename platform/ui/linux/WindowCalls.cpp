// The Qt back end's windows, controls and their texts, for the layer's classes.

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QPlainTextEdit>
#include <algorithm>
#include <climits>

#include "BackEnd.h"
#include "DialogWindow.h"
#include "IconData.h"
#include "QtBridge.h"
#include "Resources.h"

namespace {
// Null when the window is some other kind of widget. The timer and window-menu calls test for
// that; RunModal, EndDialog, ReleaseHost and Control use the result directly, so they must be
// given a dialog.
DialogWindow* DialogOf(NativeWindow* window) {
    return qobject_cast<DialogWindow*>(ToWidget(window));
}
}  // namespace

namespace backend {

// Returns null for an unknown template id. Modality is set first, then initialize fills the
// controls, and the window shows only after that, so it never appears half filled. The caller ends
// the window's life with DestroyWindow.
NativeWindow* CreateDialogWindow(unsigned templateId, NativeWindow* owner, DialogWindowHost& host,
                                 bool modal, const std::function<bool(NativeWindow*)>& initialize) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr) return nullptr;
    auto* window = new DialogWindow(host, *dialogTemplate, ToWidget(owner));
    if (modal) window->MakeModal();
    // True asks for the default focus; on false the focus stays where initialize left it.
    if (initialize(ToNative(window))) window->FocusFirstTabStop();
    window->TakeFirstSize();
    // A modal dialog shows even if its template lacks WS_VISIBLE; a modeless one without that
    // style stays hidden until ShowWindow.
    if ((dialogTemplate->style & WS_VISIBLE) != 0 || modal) {
        window->show();
        window->activateWindow();
    }
    return ToNative(window);
}

int RunModal(NativeWindow* dialog, NativeWindow* /*owner: blocked as a modal window's*/) {
    return DialogOf(dialog)->RunModal();
}

void EndDialog(NativeWindow* dialog, int result) {
    DialogOf(dialog)->done(result);
}

void ReleaseHost(NativeWindow* dialog) {
    DialogOf(dialog)->ReleaseHost();
}

void DestroyWindow(NativeWindow* window) {
    // Qt deletes child widgets along with their parent, so handles to the window's controls must
    // not be used afterwards.
    delete ToWidget(window);
}

void ShowWindow(NativeWindow* window, bool shown) {
    QWidget* widget = ToWidget(window);
    if (!shown) {
        widget->hide();
        return;
    }
    // show() does nothing for a window that is already visible, so raising and activating bring it
    // forward in that case too.
    widget->show();
    widget->raise();
    widget->activateWindow();
}

bool IsVisible(NativeWindow* window) {
    return ToWidget(window)->isVisible();
}

bool SetTimer(NativeWindow* dialog, std::uintptr_t id, unsigned elapse) {
    DialogWindow* window = DialogOf(dialog);
    if (window == nullptr) return false;
    // The interval is passed on as an int: without the limit, an elapse of 0xFFFFFFFF would turn
    // into -1 instead of 2147483647.
    window->StartTimer(id, static_cast<int>(std::min<unsigned>(elapse, INT_MAX)));
    return true;
}

bool KillTimer(NativeWindow* dialog, std::uintptr_t id) {
    DialogWindow* window = DialogOf(dialog);
    return window != nullptr && window->StopTimer(id);
}

bool AppendWindowMenuItem(NativeWindow* window, unsigned flags, std::uintptr_t id,
                          std::u16string_view text) {
    DialogWindow* dialog = DialogOf(window);
    if (dialog == nullptr) return false;
    dialog->AppendWindowMenuItem(flags, static_cast<UINT>(id),
                                 QString::fromUtf16(text.data(), std::ssize(text)));
    return true;
}

NativeWindow* Control(NativeWindow* dialog, int id) {
    return ToNative(DialogOf(dialog)->Control(id));
}

// Capacity counts the terminating zero: "Hello" with a capacity of 5 gives "Hell" and returns 4.
// With a capacity of zero or less the buffer is not touched.
int GetText(NativeWindow* window, char16_t* buffer, int capacity) {
    if (capacity <= 0) return 0;
    const QString text = WidgetText(*ToWidget(window));
    const int length = std::min<int>(text.size(), capacity - 1);
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), length, buffer);
    buffer[length] = 0;
    return length;
}

void SetText(NativeWindow* window, const char16_t* text) {
    SetWidgetText(*ToWidget(window), QString::fromUtf16(text));
}

void AppendLines(NativeWindow* edit, std::u16string_view lines, int keptLines) {
    auto* text = qobject_cast<QPlainTextEdit*>(ToWidget(edit));
    // Other kinds of control are left unchanged.
    if (text == nullptr) return;
    // The document drops its first lines beyond the limit as it takes each new one.
    text->setMaximumBlockCount(keptLines);
    // The edit separates its lines with a bare line feed; WidgetText puts the carriage returns
    // back when the text is read.
    const QString added = QString::fromUtf16(lines.data(), std::ssize(lines))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty text already has its first line, which the first line added fills.
    if (text->document()->isEmpty()) {
        text->setPlainText(added);
    } else {
        // appendPlainText starts a new line itself, so the added text needs no leading break, and
        // a trailing one would leave an empty last line. With keptLines 3, adding "d" to a, b, c
        // leaves b, c, d.
        text->appendPlainText(added);
    }
}

void Click(NativeWindow* button) {
    // click() acts as a user's press does, so a disabled button ignores it.
    if (auto* pushButton = qobject_cast<QAbstractButton*>(ToWidget(button))) pushButton->click();
}

bool IsMinimised(NativeWindow* window) {
    return ToWidget(window)->isMinimized();
}

ControlPlace ClientRect(NativeWindow* window) {
    return {0, 0, ToWidget(window)->width(), ToWidget(window)->height()};
}

int AddComboString(NativeWindow* combo, const char16_t* text) {
    auto* box = qobject_cast<QComboBox*>(ToWidget(combo));
    if (box == nullptr) return -1;
    box->addItem(QString::fromUtf16(text));
    // New items go to the end, so the count less one is the new item's index: 0 for the first.
    return box->count() - 1;
}

int ComboSelection(NativeWindow* combo) {
    auto* box = qobject_cast<QComboBox*>(ToWidget(combo));
    return box != nullptr ? box->currentIndex() : -1;
}

int SetComboSelection(NativeWindow* combo, int index) {
    auto* box = qobject_cast<QComboBox*>(ToWidget(combo));
    // An index outside the list, -1 included, leaves the current selection as it is.
    if (box == nullptr || index < 0 || index >= box->count()) return -1;
    box->setCurrentIndex(index);
    return index;
}

std::intptr_t DefaultProcessing(NativeWindow* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    switch (message) {
        case WM_SETICON: {
            // One window icon serves both sizes, at the size of a large icon on this screen;
            // the window manager scales it.
            QWidget* widget = ToWidget(window);
            widget->setWindowIcon(QIcon(
                ToQPixmap(reinterpret_cast<HICON>(lParam), kIconSize, widget->devicePixelRatio())));
            return 0;
        }
        case WM_SYSCOMMAND:
            if (DialogWindow* dialog = DialogOf(window)) {
                dialog->RunSystemCommand(static_cast<UINT>(wParam & 0xFFF0));
            }
            return 0;
        default:
            return 0;
    }
}

}  // namespace backend
