#include "DialogAccessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "DialogWindow.h"
#include "GroupBoxFrame.h"

namespace {

bool IsField(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(control) != nullptr ||
           qobject_cast<const QComboBox*>(control) != nullptr;
}

// A label's text as read aloud: "&&" is an ampersand, a single "&" marks the mnemonic.
QString WithoutMnemonic(const QString& text) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        result += text[i];
    }
    return result;
}

// The label before a field on its row: its middle lies within the field's height and it ends
// before the field begins; of several, the nearest.
QLabel* LabelBefore(const QWidget* field, const std::vector<QWidget*>& controls) {
    QLabel* nearest = nullptr;
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label == nullptr || label->text().isEmpty()) continue;
        const QRect place = label->geometry();
        const int middle = place.center().y();
        if (middle < field->y() || middle > field->geometry().bottom()) continue;
        if (place.left() >= field->x()) continue;
        if (nearest == nullptr || place.left() > nearest->x()) nearest = label;
    }
    return nearest;
}

// A dialog whose controls a reader meets in template order, though they are stacked otherwise.
class DialogWindowAccessible final : public QAccessibleWidget {
public:
    explicit DialogWindowAccessible(DialogWindow* window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = Children();
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        const std::vector<QWidget*> children = Children();
        const auto found = std::ranges::find(children, child->object());
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }

private:
    std::vector<QWidget*> Children() const {
        return static_cast<DialogWindow*>(widget())->ReadingOrder();
    }
};

// An editable drop-down box named by its label, where Qt's own would be called by its value; its
// parts are its text field and its list, both named as the box.
class NamedComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    int childCount() const override { return 2; }

    QAccessibleInterface* child(int index) const override {
        QWidget* parts[] = {Combo()->view(), Combo()->lineEdit()};
        if (index < 0 || index >= 2 || parts[index] == nullptr) return nullptr;
        return QAccessible::queryAccessibleInterface(parts[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        if (child->object() == Combo()->view()) return 0;
        if (child->object() == Combo()->lineEdit()) return 1;
        return -1;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            Combo()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DialogAccessibleOf(const QString&, QObject* object) {
    if (auto* window = qobject_cast<DialogWindow*>(object)) {
        return new DialogWindowAccessible(window);
    }
    if (auto* frame = qobject_cast<GroupBoxFrame*>(object)) {
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    }
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo != nullptr && combo->isEditable() && !combo->accessibleName().isEmpty()) {
        return new NamedComboBoxAccessible(combo);
    }
    return nullptr;
}

}  // namespace

void NameFieldsByTheirLabels(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (!IsField(control)) continue;
        QLabel* label = LabelBefore(control, controls);
        if (label == nullptr) continue;
        label->setBuddy(control);
        const QString name = WithoutMnemonic(label->text());
        control->setAccessibleName(name);
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->lineEdit()->setAccessibleName(name);
            combo->view()->setAccessibleName(name);
        }
    }
}

void InstallDialogAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(DialogAccessibleOf);
        return true;
    }();
    (void)installed;
}
