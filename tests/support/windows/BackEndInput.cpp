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

bool RunEventsUntil(const std::function<bool()>& done) {
    const ULONGLONG deadline = GetTickCount64() + 10000;
    for (ULONGLONG now = GetTickCount64(); !done() && now < deadline; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
        // A timer's message comes only to a loop that asks for messages.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return done();
}

}  // namespace back_end_input
