// The Win32 back end's keys that click a button: the control's key messages, watched through a
// subclass of its own.

#include "BackEnd.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs <windows.h> before it
// clang-format on

namespace {

struct KeyClick {
    WPARAM letter;
    bool shift;
    HWND button;
};

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

LRESULT CALLBACK KeyClickProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR /*id*/, DWORD_PTR data) {
    const auto* click = reinterpret_cast<const KeyClick*>(data);
    if (message == WM_KEYDOWN && wParam == click->letter && Held(VK_CONTROL) &&
        Held(VK_SHIFT) == click->shift) {
        SendMessageW(click->button, BM_CLICK, 0, 0);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, KeyClickProcedure, reinterpret_cast<UINT_PTR>(click));
        delete click;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

namespace backend {

bool AddKeyClick(NativeWindow* control, char16_t letter, bool shift, NativeWindow* button) {
    auto* click = new KeyClick{letter, shift, reinterpret_cast<HWND>(button)};
    if (!SetWindowSubclass(reinterpret_cast<HWND>(control), KeyClickProcedure,
                           reinterpret_cast<UINT_PTR>(click), reinterpret_cast<DWORD_PTR>(click))) {
        delete click;
        return false;
    }
    return true;
}

}  // namespace backend
