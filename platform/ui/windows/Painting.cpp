#include "BackEnd.h"
#include "IconData.h"
#include "Win32Bridge.h"

struct PaintTarget {
    HWND window;
    PAINTSTRUCT paint;
    HDC dc;
};

namespace backend {

PaintTarget* BeginPaint(NativeWindow* window) {
    auto* target = new PaintTarget{Hwnd(window), {}, nullptr};
    target->dc = ::BeginPaint(target->window, &target->paint);
    return target;
}

void EndPaint(PaintTarget* target) {
    ::EndPaint(target->window, &target->paint);
    delete target;
}

bool DrawIcon(PaintTarget* target, int x, int y, const IconData& icon) {
    return ::DrawIcon(target->dc, x, y, icon.handle) != FALSE;
}

void FillBackground(PaintTarget* target, const ControlPlace& rect) {
    const RECT area{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    FillRect(target->dc, &area, GetSysColorBrush(COLOR_3DFACE));
}

}  // namespace backend
