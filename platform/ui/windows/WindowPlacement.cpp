// The Win32 back end's window places on the screen, for placing a window beside its owner.

#include <windows.h>

#include "BackEnd.h"

namespace {

// A NativeWindow* is the HWND value itself under another type, so it is cast back and never
// dereferenced here.
HWND Hwnd(NativeWindow* window) {
    return reinterpret_cast<HWND>(window);
}

ControlPlace ToPlace(const RECT& rect) {
    // RECT's right and bottom lie one past the edge: left 100 and right 500 give a width of 400.
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

namespace backend {

ControlPlace WindowFrame(NativeWindow* window) {
    RECT frame{};
    GetWindowRect(Hwnd(window), &frame);
    return ToPlace(frame);
}

void MoveWindowFrame(NativeWindow* window, const ControlPlace& frame) {
    // SWP_NOZORDER makes Windows ignore the null insert-after handle.
    SetWindowPos(Hwnd(window), nullptr, frame.x, frame.y, frame.width, frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

NativeWindow* OwnerOf(NativeWindow* window) {
    return reinterpret_cast<NativeWindow*>(GetWindow(Hwnd(window), GW_OWNER));
}

ControlPlace WorkAreaOf(NativeWindow* window) {
    MONITORINFO monitor{};
    // GetMonitorInfoW needs cbSize set first; if it fails, the primary screen's whole size stands
    // in.
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(Hwnd(window), MONITOR_DEFAULTTONEAREST), &monitor)) {
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return ToPlace(monitor.rcWork);
}

}  // namespace backend
