// The Qt back end's input for the tests: key events through Qt Test.

#include "support/BackEndInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/ui/linux/QtBridge.h"

namespace back_end_input {

// Replaces whatever the field holds: Ctrl+A and Backspace empty it first, then each UTF-16 unit
// goes in as its own key click.
void Type(NativeWindow* control, std::u16string_view text) {
    QWidget* field = ToWidget(control);
    // The key events must reach the line edit inside a combo box. Only an editable box has one;
    // lineEdit() is null otherwise.
    if (auto* box = qobject_cast<QComboBox*>(field)) field = box->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const char16_t character : text) {
        // Any character, not only those with a key on a US keyboard.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(QChar(character)),
                            Qt::NoModifier);
    }
}

void Press(NativeWindow* control, Key key, Held held) {
    // The numeric value of key is the index here, so this order must follow the order of Key's
    // enumerators.
    static constexpr Qt::Key kKeys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home, Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_A,    Qt::Key_C};
    const Qt::KeyboardModifiers modifiers = held == Held::Shift     ? Qt::ShiftModifier
                                            : held == Held::Control ? Qt::ControlModifier
                                            : held == Held::ControlShift
                                                ? Qt::ControlModifier | Qt::ShiftModifier
                                                : Qt::NoModifier;
    QWidget* widget = ToWidget(control);
    widget->setFocus();
    QTest::keyClick(widget, kKeys[static_cast<int>(key)], modifiers);
}

std::u16string ClipboardText() {
    const QString text = QGuiApplication::clipboard()->text();
    // The size is passed because it counts UTF-16 units, and the copy is made while text still
    // owns the buffer.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool WaitUntilActive(NativeWindow* window) {
    return QTest::qWaitForWindowActive(ToWidget(window));
}

// Returns at once and leaves a timer looking for the dialog. Call it before the action that opens
// the dialog: a modal dialog blocks its caller, but its own event loop still fires the timer.
void AnswerSaveDialog(std::u16string path) {
    auto* look = new QTimer;
    QObject::connect(look, &QTimer::timeout, [look, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // Not deleted on the spot, as the timer is still emitting the signal that runs this
        // lambda.
        look->deleteLater();
        // An empty path stands for cancelling the dialog.
        if (path.empty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // Set, not typed: typing a path opens the field's completion list, which takes Enter.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QString::fromUtf16(path.data(), static_cast<qsizetype>(path.size())));
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    look->start(10);
}

// Events are handled between the checks of done; after 10 seconds without success the result is
// false.
bool RunEventsUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 10000);
}

}  // namespace back_end_input
