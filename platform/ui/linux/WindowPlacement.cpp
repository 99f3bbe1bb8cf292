// The Qt back end's window places on the screen, for placing a window beside its owner.

#include <QScreen>
#include <QWidget>

#include "BackEnd.h"
#include "QtBridge.h"

namespace {

QMargins FrameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame the window manager gives the window; before it first shows, none is known yet, and
// it will get the one its owner has.
QMargins ExpectedFrameMargins(const QWidget& window) {
    if (!window.isVisible() && window.parentWidget() != nullptr) {
        return FrameMarginsOf(*window.parentWidget()->window());
    }
    return FrameMarginsOf(window);
}

ControlPlace ToPlace(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

namespace backend {

ControlPlace WindowFrame(NativeWindow* window) {
    const QWidget& widget = *ToWidget(window);
    return ToPlace(widget.geometry().marginsAdded(ExpectedFrameMargins(widget)));
}

void MoveWindowFrame(NativeWindow* window, const ControlPlace& frame) {
    QWidget& widget = *ToWidget(window);
    const QMargins margins = ExpectedFrameMargins(widget);
    const QSize size(frame.width - margins.left() - margins.right(),
                     frame.height - margins.top() - margins.bottom());
    if (size != widget.size()) widget.resize(size);
    // A window's position is its frame's.
    widget.move(frame.x, frame.y);
}

NativeWindow* OwnerOf(NativeWindow* window) {
    QWidget* parent = ToWidget(window)->parentWidget();
    return parent != nullptr ? ToNative(parent->window()) : nullptr;
}

ControlPlace WorkAreaOf(NativeWindow* window) {
    return ToPlace(ToWidget(window)->screen()->availableGeometry());
}

}  // namespace backend
