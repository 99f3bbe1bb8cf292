#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <algorithm>
#include <utility>

#include "BackEnd.h"
#include "QtBridge.h"
#include "Resources.h"

namespace {

// What choosing an entry puts into the field, apart from what the list shows of it.
constexpr int kEntryTextRole = Qt::UserRole;

// The list is the platform's, so it is named in the build's language as the system's would be.
QString ListName() {
    return ProgramResources().language == kLangJapanese ? QStringLiteral(u"候補")
                                                        : QStringLiteral(u"Suggestions");
}

QString Shown(const AutoCompleteEntry& entry) {
    const QString text = QString::fromStdU16String(entry.text);
    if (entry.note.empty()) return text;
    return text + QStringLiteral(u" \u2192 ") + QString::fromStdU16String(entry.note);
}

class EditCompleter final : public QCompleter {
public:
    EditCompleter(QLineEdit& edit, AutoCompleteSource source)
        : QCompleter(&edit), source_(std::move(source)), model_(new QStandardItemModel(this)) {
        setModel(model_);
        setCompletionRole(kEntryTextRole);
        // A person looking for "usb" finds ttyUSB0 and every USB adapter's alias.
        setCaseSensitivity(Qt::CaseInsensitive);
        setFilterMode(Qt::MatchContains);
        popup()->setAccessibleName(ListName());
        // A window of its own, which would otherwise take the application's font, not the dialog's.
        popup()->setFont(edit.font());
        // Entries are fetched as the list opens; typing into an open list only narrows it.
        connect(&edit, &QLineEdit::textEdited, this, [this] {
            if (!popup()->isVisible()) Refresh();
        });
        edit.setCompleter(this);
    }

    // Public for the field's first event, which comes before this completer watched the field.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::KeyPress && !popup()->isVisible()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Down &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                OpenList(static_cast<QLineEdit*>(widget())->text());
                return true;
            }
        }
        return QCompleter::eventFilter(watched, event);
    }

private:
    // The entries that match the text; every entry when none does, so that a field still at its
    // default shows what there is.
    void OpenList(const QString& text) {
        Refresh();
        setCompletionPrefix(text);
        if (completionCount() == 0) setCompletionPrefix(QString());
        complete();
    }

    void Refresh() {
        model_->clear();
        const QFontMetrics metrics = popup()->fontMetrics();
        int widest = 0;
        for (const AutoCompleteEntry& entry : source_()) {
            auto* item = new QStandardItem(Shown(entry));
            item->setData(QString::fromStdU16String(entry.text), kEntryTextRole);
            item->setEditable(false);
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
            model_->appendRow(item);
        }
        // The list opens as wide as the field; a long alias needs more to be read whole.
        popup()->setMinimumWidth(widest + 2 * popup()->frameWidth() +
                                 popup()->verticalScrollBar()->sizeHint().width() +
                                 2 * metrics.averageCharWidth());
    }

    AutoCompleteSource source_;
    QStandardItemModel* model_;
};

// The completion of a field until it is first needed: its list and model, a window of their own,
// are built when the field takes the focus or its first key, not while the window starts.
class PendingCompleter final : public QObject {
public:
    PendingCompleter(QLineEdit& field, AutoCompleteSource source)
        : QObject(&field), field_(field), source_(std::move(source)) {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::KeyPress) return false;
        field_.removeEventFilter(this);
        auto* completer = new EditCompleter(field_, std::move(source_));
        deleteLater();
        return type == QEvent::KeyPress && completer->eventFilter(watched, event);
    }

private:
    QLineEdit& field_;
    AutoCompleteSource source_;
};

}  // namespace

namespace backend {

bool AttachAutoComplete(NativeWindow* edit, AutoCompleteSource source) {
    auto* field = qobject_cast<QLineEdit*>(ToWidget(edit));
    if (field == nullptr) return false;
    delete field->completer();
    const QObjectList children = field->children();
    for (QObject* child : children) delete dynamic_cast<PendingCompleter*>(child);
    new PendingCompleter(*field, std::move(source));
    return true;
}

}  // namespace backend
