// The Win32 back end's input for the tests: the messages a keyboard sends a focused edit.

#include "support/BackEndInput.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace {

// The common dialogs' file name field, and the path the next save dialog is answered with.
constexpr int kFileNameField = 0x480;
constexpr int kFileNameBox = 0x47C;
std::u16string answer;

BOOL CALLBACK AnswerIfSaveDialog(HWND window, LPARAM answered) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (!IsWindowVisible(window) || lstrcmpW(className, L"#32770") != 0) return TRUE;
    HWND name = GetDlgItem(window, kFileNameField);
    if (name == nullptr) name = GetDlgItem(window, kFileNameBox);
    if (name == nullptr) return TRUE;
    if (answer.empty()) {
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    } else {
        SetWindowTextW(name, reinterpret_cast<const wchar_t*>(answer.c_str()));
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    *reinterpret_cast<bool*>(answered) = true;
    return FALSE;
}

void CALLBACK LookForSaveDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    bool answered = false;
    EnumThreadWindows(GetCurrentThreadId(), AnswerIfSaveDialog,
                      reinterpret_cast<LPARAM>(&answered));
    if (answered) KillTimer(nullptr, timer);
}

}  // namespace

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

void Press(NativeWindow* control, Key key, Held held) {
    static constexpr WPARAM kKeys[] = {VK_UP,    VK_DOWN, VK_HOME, VK_END,
                                       VK_PRIOR, VK_NEXT, 'A',     'C'};
    const HWND window = reinterpret_cast<HWND>(control);
    SetFocus(window);
    // The control reads Shift and Ctrl from the thread's keyboard state, as for a real key.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE pressed[256];
    std::copy(std::begin(keys), std::end(keys), pressed);
    if (held == Held::Shift || held == Held::ControlShift) pressed[VK_SHIFT] = 0x80;
    if (held == Held::Control || held == Held::ControlShift) pressed[VK_CONTROL] = 0x80;
    SetKeyboardState(pressed);
    const WPARAM code = kKeys[static_cast<int>(key)];
    SendMessageW(window, WM_KEYDOWN, code, 1);
    SendMessageW(window, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001));
    SetKeyboardState(keys);
}

std::u16string ClipboardText() {
    std::u16string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* place = static_cast<const char16_t*>(GlobalLock(data))) {
            text = place;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool WaitUntilActive(NativeWindow* window) {
    // A dialog shows as it is created; nothing is left to wait for.
    return IsWindowVisible(reinterpret_cast<HWND>(window)) != FALSE;
}

void AnswerSaveDialog(std::u16string path) {
    answer = std::move(path);
    SetTimer(nullptr, 0, 20, LookForSaveDialog);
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
