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
#include "ListViewAccessible.h"

namespace {

bool IsField(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(control) != nullptr ||
           qobject_cast<const QComboBox*>(control) != nullptr ||
           qobject_cast<const QAbstractItemView*>(control) != nullptr;  // a list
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

// The titled frame of the reading order whose rectangle holds the control, where a reader finds
// it; none for a control outside every titled frame, whose place is the dialog.
GroupBoxFrame* FrameHolding(const QWidget* control, const std::vector<QWidget*>& readingOrder) {
    for (QWidget* candidate : readingOrder) {
        auto* frame = qobject_cast<GroupBoxFrame*>(candidate);
        if (frame != nullptr && frame != control &&
            frame->geometry().contains(control->geometry())) {
            return frame;
        }
    }
    return nullptr;
}

const DialogWindow* DialogOf(const QWidget* widget) {
    const auto* window = qobject_cast<const DialogWindow*>(widget);
    return window != nullptr ? window : qobject_cast<const DialogWindow*>(widget->parentWidget());
}

// What a reader meets inside a dialog or a titled frame: of the dialog's reading order, what
// this container holds.
std::vector<QWidget*> ContentsOf(const QWidget* container) {
    const DialogWindow* window = DialogOf(container);
    if (window == nullptr) return {};
    const auto* frame = qobject_cast<const GroupBoxFrame*>(container);
    const std::vector<QWidget*> order = window->ReadingOrder();
    std::vector<QWidget*> contents;
    for (QWidget* control : order) {
        if (FrameHolding(control, order) == frame) contents.push_back(control);
    }
    return contents;
}

// A dialog or a titled frame, whose children are its contents though the controls are all the
// dialog's own widgets, stacked otherwise.
class ContainerAccessible final : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* container, QAccessible::Role role)
        : QAccessibleWidget(container, role) {}

    int childCount() const override { return static_cast<int>(ContentsOf(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = ContentsOf(widget());
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        const std::vector<QWidget*> children = ContentsOf(widget());
        const auto found = std::ranges::find(children, child->object());
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }
};

// The parent a reader is given for a control: its frame, else its dialog.
QAccessibleInterface* ReadingParentOf(QWidget* control) {
    const DialogWindow* window = DialogOf(control);
    QWidget* frame = window != nullptr ? FrameHolding(control, window->ReadingOrder()) : nullptr;
    return QAccessible::queryAccessibleInterface(frame != nullptr ? frame
                                                                  : control->parentWidget());
}

// A control as Qt's own interface has it, but for where it stands: Qt would give its widget
// parent, the dialog, where a reader is to find it in its frame.
class PlacedControlAccessible final : public QAccessibleInterface {
public:
    explicit PlacedControlAccessible(QAccessibleInterface* own) : own_(own) {}

    bool isValid() const override { return own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return own_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
    QAccessibleInterface* parent() const override {
        return ReadingParentOf(static_cast<QWidget*>(own_->object()));
    }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return own_->indexOfChild(child);
    }
    QString text(QAccessible::Text kind) const override { return own_->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override {
        own_->setText(kind, text);
    }
    QRect rect() const override { return own_->rect(); }
    QAccessible::Role role() const override { return own_->role(); }
    QAccessible::State state() const override { return own_->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return own_->interface_cast(type);
    }

private:
    // Qt's, kept by Qt's cache with this one and gone with the control, as this one is.
    QAccessibleInterface* own_;
};

// An editable drop-down box named by its label, where Qt's own would be called by its value; its
// parts are its text field and its list, both named as the box.
class NamedComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QAccessibleInterface* parent() const override { return ReadingParentOf(Combo()); }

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

// True while Qt's own interface of a control is asked for, which this factory leaves to Qt.
bool askingQt = false;

QAccessibleInterface* DialogAccessibleOf(const QString&, QObject* object) {
    if (askingQt) return nullptr;
    if (auto* window = qobject_cast<DialogWindow*>(object)) {
        return new ContainerAccessible(window, QAccessible::Dialog);
    }
    if (auto* frame = qobject_cast<GroupBoxFrame*>(object)) {
        return new ContainerAccessible(frame, QAccessible::Grouping);
    }
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo != nullptr && combo->isEditable() && !combo->accessibleName().isEmpty()) {
        return new NamedComboBoxAccessible(combo);
    }
    auto* control = qobject_cast<QWidget*>(object);
    if (control != nullptr && qobject_cast<DialogWindow*>(control->parentWidget()) != nullptr) {
        // Qt keeps this one with its own for the same control and answers with the one it was
        // given last; both go when the control goes.
        askingQt = true;
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(control);
        askingQt = false;
        if (own != nullptr) return new PlacedControlAccessible(own);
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
            if (combo->lineEdit() != nullptr) combo->lineEdit()->setAccessibleName(name);
            combo->view()->setAccessibleName(name);
        }
    }
}

void InstallDialogAccessibility() {
    static const bool installed = [] {
        // The lists' first: Qt asks the factory installed last first, and this one places the
        // controls, lists too, where a reader finds them.
        InstallListViewAccessibility();
        QAccessible::installFactory(DialogAccessibleOf);
        return true;
    }();
    (void)installed;
}
