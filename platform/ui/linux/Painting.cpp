#include "BackEnd.h"
#include "IconData.h"
#include "PaintTarget.h"
#include "QtBridge.h"

namespace backend {

PaintTarget* BeginPaint(NativeWindow* window) {
    return new PaintTarget(ToWidget(window));
}

void EndPaint(PaintTarget* target) {
    // Destroying the target destroys its QPainter, which ends the painting on the widget.
    delete target;
}

bool DrawIcon(PaintTarget* target, int x, int y, const IconData& icon) {
    target->painter.drawPixmap(
        QRect(x, y, kIconSize, kIconSize),
        ToQPixmap(&icon, kIconSize, target->painter.device()->devicePixelRatio()));
    return true;
}

void FillBackground(PaintTarget* target, const ControlPlace& rect) {
    target->painter.fillRect(rect.x, rect.y, rect.width, rect.height,
                             target->window->palette().window());
}

}  // namespace backend
