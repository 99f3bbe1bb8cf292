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

void PressWithControl(NativeWindow* control, char16_t letter, bool shift) {
    HWND field = reinterpret_cast<HWND>(control);
    SetFocus(field);
    // The keys held as the thread's own keyboard state, which GetKeyState reads.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(held));
    held[VK_CONTROL] = 0x80;
    held[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(held);
    SendMessageW(field, WM_KEYDOWN, letter, 0);
    SendMessageW(field, WM_KEYUP, letter, 0);
    SetKeyboardState(keys);
}

bool WaitUntilActive(NativeWindow* window) {
    // A dialog shows as it is created; nothing is left to wait for.
    return IsWindowVisible(reinterpret_cast<HWND>(window)) != FALSE;
}

void AnswerSaveDialog(std::u16string path) {
    answer = std::move(path);
    SetTimer(nullptr, 0, 20, LookForSaveDialog);
}

std::u16string ClipboardText() {
    std::u16string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* place = static_cast<const char16_t*>(GlobalLock(memory))) {
            text = place;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    // As a paste into the layer's own text would read it: lines ending in "\n".
    std::erase(text, u'\r');
    return text;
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
