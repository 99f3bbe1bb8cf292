#include "KeyboardMenus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace {

// Sees every context-menu event of the application, whichever control's own menu it opens.
class KeyboardMenuWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            HighlightFirstItemOfNextMenu();
        }
        return false;
    }
};

}  // namespace

void HighlightKeyboardMenus() {
    static const bool installed = [] {
        qApp->installEventFilter(new KeyboardMenuWatch(qApp));
        return true;
    }();
    (void)installed;
}

void HighlightFirstItemOfNextMenu() {
    // A menu shows before its own event loop runs, or before the control's handler returns to
    // the application's: the first thing either loop does is this.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->activeAction() != nullptr) return;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                menu->setActiveAction(action);
                return;
            }
        }
    });
}
