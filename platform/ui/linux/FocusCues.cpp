#include "FocusCues.h"

#include <QApplication>
#include <QWidget>

void ShowFocusCues(QWidget& window) {
    // Qt shows the cues of a window only after Tab or a shortcut moved its focus, and the style
    // takes them away again when the focus comes another way, as when the window is activated;
    // each change of focus, once all have seen it, puts them back.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&window](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == &window) {
            window.setAttribute(Qt::WA_KeyboardFocusChange);
        }
    });
}
