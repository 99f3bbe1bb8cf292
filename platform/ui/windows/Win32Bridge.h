#pragma once

// Between the layer's handles and Win32's; for the Win32 back end's own sources only, which
// include <windows.h> and so none of the layer's Win32-shaped headers.

// clang-format off
#include <windows.h>
// clang-format on

struct NativeWindow;

// The layer's 16-bit text is the system's wide text.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// The layer's window is the system's window handle.
inline HWND Hwnd(NativeWindow* window) {
    return reinterpret_cast<HWND>(window);
}

inline NativeWindow* Native(HWND window) {
    return reinterpret_cast<NativeWindow*>(window);
}
