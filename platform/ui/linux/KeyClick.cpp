// The Qt back end's keys that click a button: a filter of the control's own key presses.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

#include "BackEnd.h"
#include "QtBridge.h"

namespace {

// Goes with the control, whose child it is.
class KeyClickFilter : public QObject {
public:
    KeyClickFilter(QWidget* control, QKeyCombination key, QAbstractButton* button)
        : QObject(control), key_(key), button_(button) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->keyCombination() == key_ && button_ != nullptr) {
            button_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QKeyCombination key_;
    QPointer<QAbstractButton> button_;
};

}  // namespace

namespace backend {

bool AddKeyClick(NativeWindow* control, char16_t letter, bool shift, NativeWindow* button) {
    auto* pushButton = qobject_cast<QAbstractButton*>(ToWidget(button));
    if (pushButton == nullptr) return false;
    const QKeyCombination key(shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier,
                              static_cast<Qt::Key>(Qt::Key_A + (letter - u'A')));
    new KeyClickFilter(ToWidget(control), key, pushButton);
    return true;
}

}  // namespace backend
