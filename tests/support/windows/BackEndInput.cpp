// The Win32 back end's input for the tests: the messages a keyboard sends a focused edit.

#include "support/BackEndInput.h"

#include <windows.h>

namespace back_end_input {

void Type(NativeWindow* control, std::u16string_view text) {
    HWND field = reinterpret_cast<HWND>(control);
    // An editable drop-down box types into its edit part.
    if (HWND edit = FindWindowExW(field, nullptr, L"Edit", nullptr)) field = edit;
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_CHAR, VK_BACK, 0);
    for (const char16_t character : text) SendMessageW(field, WM_CHAR, character, 0);
}

bool WaitUntilActive(NativeWindow* window) {
    // A dialog shows as it is created; nothing is left to wait for.
    return IsWindowVisible(reinterpret_cast<HWND>(window)) != FALSE;
}

}  // namespace back_end_input
