#include "PlainQtControls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "platform/ui/linux/DialogUnits.h"
#include "res/resource.h"

namespace {

// A titled etched frame in the plainest way: a sunken box and a label over its top edge.
// QGroupBox would paint the same frame at several times the cost on every repaint inside it.
QWidget* PlainGroupBox(const QString& title, const QRect& place, QDialog& dialog) {
    const QFontMetrics metrics = dialog.fontMetrics();
    auto* frame = new QFrame(&dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(place.adjusted(0, metrics.height() / 2, 0, 0));
    auto* label = new QLabel(title, &dialog);
    label->setAutoFillBackground(true);
    label->move(place.x() + metrics.averageCharWidth(), place.y());
    label->adjustSize();
    return frame;
}

QWidget* PlainWidget(const DialogControl& control, const QRect& place, QDialog& dialog) {
    const QString text = control.text != nullptr ? QString::fromUtf16(control.text) : QString();
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::GroupBox:
            return PlainGroupBox(text, place, dialog);
        case ControlKind::PushButton: {
            auto* button = new QPushButton(text, &dialog);
            button->setAutoDefault(false);  // as in the master window: a click leaves no default
            widget = button;
            break;
        }
        case ControlKind::LText:
        case ControlKind::Icon:
            widget = new QLabel(text, &dialog);
            break;
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(&dialog);
            combo->setEditable(true);
            // The template's height includes the dropped-down list.
            combo->move(place.topLeft());
            combo->resize(place.width(), std::min(place.height(), combo->sizeHint().height()));
            return combo;
        }
        case ControlKind::EditText:
        case ControlKind::NetAddress:
            widget = new QLineEdit(&dialog);
            break;
        case ControlKind::ListView:
            widget = new QTableView(&dialog);
            break;
    }
    widget->setGeometry(place);
    return widget;
}

}  // namespace

std::map<int, QWidget*> BuildPlainControls(QDialog& dialog) {
    const DialogTemplate& master = *FindDialogTemplate(IDD_MASTER_DIALOG);
    dialog.setWindowTitle(QString::fromUtf16(master.caption));
    dialog.setFont(DialogFontOf(master.font));
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());
    dialog.resize(ToPixels(master.rect, units).size());
    std::map<int, QWidget*> controls;
    for (const DialogControl& control : master.controls) {
        controls[control.id] = PlainWidget(control, ToPixels(control.rect, units), dialog);
    }
    return controls;
}
