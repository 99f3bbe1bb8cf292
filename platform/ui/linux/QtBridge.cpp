#include "QtBridge.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "GroupBoxFrame.h"

QString WidgetText(const QWidget& widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return text->toPlainText().replace(u'\n', QStringLiteral("\r\n"));  // as the system's edit
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (auto* frame = qobject_cast<const GroupBoxFrame*>(&widget)) return frame->Title();
    return widget.windowTitle();
}

void SetWidgetText(QWidget& widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Setting the text it already shows from its start would only lay it out and paint it
        // again: Qt moves the cursor to the end and back.
        if (edit->cursorPosition() == 0 && !edit->hasSelectedText() && !edit->isModified() &&
            edit->text() == text) {
            return;
        }
        edit->setText(text);
        edit->setCursorPosition(0);  // a field shows the start of what it is given
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        combo->setEditText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) {
        lines->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* frame = qobject_cast<GroupBoxFrame*>(&widget)) {
        frame->SetTitle(text);
    } else {
        widget.setWindowTitle(text);
    }
}
