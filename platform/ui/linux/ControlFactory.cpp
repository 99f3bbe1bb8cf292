#include "ControlFactory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

#include "GroupBoxFrame.h"
#include "Icons.h"
#include "ListView.h"
#include "QtBridge.h"

namespace {

// A closed drop-down box is one line of the dialog font within the edit's border and margins.
constexpr int kClosedComboBoxChrome = 8;

// An edit part without automatic horizontal scrolling takes no more text than its width shows.
class FitsWidthValidator final : public QValidator {
public:
    explicit FitsWidthValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& text, int&) const override {
        const QMargins margins = edit_->textMargins();
        const int room = edit_->contentsRect().width() - margins.left() - margins.right();
        return edit_->fontMetrics().horizontalAdvance(text) <= room ? Acceptable : Invalid;
    }

private:
    QLineEdit* edit_;
};

QString TextOf(const DialogControl& control) {
    return control.text != nullptr ? QString::fromUtf16(control.text) : QString();
}

QWidget* CreateWidget(const DialogControl& control, QWidget* dialog) {
    switch (control.kind) {
        case ControlKind::PushButton: {
            auto* button = new QPushButton(TextOf(control), dialog);
            // Enter is the dialog's to handle; only a default push button claims it.
            button->setAutoDefault(false);
            button->setDefault((control.style & 0xF) == BS_DEFPUSHBUTTON);
            return button;
        }
        case ControlKind::EditText:
            if ((control.style & ES_MULTILINE) != 0) {
                auto* text = new QPlainTextEdit(dialog);
                text->setReadOnly((control.style & ES_READONLY) != 0);
                // A text the program keeps replacing and appending to would otherwise keep
                // every change for undo, growing without bound.
                text->setUndoRedoEnabled(false);
                text->setLineWrapMode(QPlainTextEdit::NoWrap);  // long lines scroll sideways
                text->setTabChangesFocus(true);
                return text;
            }
            return new QLineEdit(dialog);
        case ControlKind::NetAddress:
            return new QLineEdit(dialog);
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(dialog);
            if ((control.style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST) return combo;
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            if ((control.style & CBS_AUTOHSCROLL) == 0) {
                combo->lineEdit()->setValidator(new FitsWidthValidator(combo->lineEdit()));
            }
            return combo;
        }
        case ControlKind::LText: {
            auto* label = new QLabel(TextOf(control), dialog);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            return label;
        }
        case ControlKind::GroupBox:
            return new GroupBoxFrame(TextOf(control), dialog);
        case ControlKind::ListView:
            return new ListView(dialog);
        case ControlKind::Icon: {
            auto* label = new QLabel(dialog);
            const int size = GetSystemMetrics(SM_CXICON);
            label->setPixmap(ToQPixmap(LoadIconW(control.icon), size, label->devicePixelRatio()));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            return label;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const DialogControl& control, const QRect& pixels, QWidget* dialog) {
    QWidget* widget = CreateWidget(control, dialog);
    QRect geometry = pixels;
    if (control.kind == ControlKind::ComboBox) {
        // The template's height includes the dropped-down list; the closed field is one line.
        const int closedHeight = widget->fontMetrics().height() + kClosedComboBoxChrome;
        geometry.setHeight(std::min(pixels.height(), closedHeight));
    }
    if (control.kind == ControlKind::Icon) {
        // An icon control takes the icon's size, whatever the template's.
        geometry.setSize({GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)});
    }
    widget->setGeometry(geometry);
    widget->setFocusPolicy((control.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::NoFocus);
    return widget;
}
