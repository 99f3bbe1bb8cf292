// The Qt back end's keys that click a button: a shortcut of the control alone.

#include <QAbstractButton>
#include <QShortcut>

#include "BackEnd.h"
#include "QtBridge.h"

namespace backend {

bool AddKeyClick(NativeWindow* control, char16_t letter, bool shift, NativeWindow* button) {
    auto* pushButton = qobject_cast<QAbstractButton*>(ToWidget(button));
    if (pushButton == nullptr) return false;
    const QKeyCombination key(shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier,
                              static_cast<Qt::Key>(Qt::Key_A + (letter - u'A')));
    auto* shortcut = new QShortcut(QKeySequence(key), ToWidget(control));
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, pushButton, &QAbstractButton::click);
    return true;
}

}  // namespace backend
