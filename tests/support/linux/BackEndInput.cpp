// The Qt back end's input for the tests: key events through Qt Test.

#include "support/BackEndInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/linux/QtBridge.h"

namespace back_end_input {

void Type(NativeWindow* control, std::u16string_view text) {
    QWidget* field = ToWidget(control);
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

bool WaitUntilActive(NativeWindow* window) {
    return QTest::qWaitForWindowActive(ToWidget(window));
}

bool RunEventsUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 10000);
}

}  // namespace back_end_input
