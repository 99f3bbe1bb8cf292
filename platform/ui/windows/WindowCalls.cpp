#include <string>

#include "BackEnd.h"
#include "DialogWindow.h"
#include "IconData.h"

namespace {

// The dialog whose keys a message takes: the modeless dialog of the window it is for, else the
// modal dialog running.
HWND DialogOfMessage(const MSG& message, HWND modal) {
    const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root != nullptr && root != modal && GetWindow(root, GW_OWNER) == modal &&
                   StateOf(root) != nullptr
               ? root
               : modal;
}

}  // namespace

namespace backend {

NativeWindow* CreateDialogWindow(unsigned templateId, NativeWindow* owner, DialogWindowHost& host,
                                 bool /*modal: RunModal shows it*/,
                                 const std::function<bool(NativeWindow*)>& initialize) {
    const HWND window = CreateTemplateDialog(templateId, Hwnd(owner), host, initialize);
    if (window == nullptr) return nullptr;
    // The focus shows from the start, however the program was started, not only once a key has
    // been pressed.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    return Native(window);
}

int RunModal(NativeWindow* dialogWindow, NativeWindow* ownerWindow) {
    const HWND dialog = Hwnd(dialogWindow);
    const HWND owner = Hwnd(ownerWindow);
    DialogState* state = StateOf(dialog);
    if (state == nullptr) return -1;
    if (owner != nullptr) EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    MSG message;
    while (!state->ended) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!IsDialogMessageW(DialogOfMessage(message, dialog), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner takes input again before this window goes, so that it becomes the active one.
    if (owner != nullptr) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    return state->result;
}

void EndDialog(NativeWindow* dialog, int result) {
    DialogState* state = StateOf(Hwnd(dialog));
    if (state == nullptr) return;
    state->ended = true;
    state->result = result;
    PostMessageW(Hwnd(dialog), WM_NULL, 0, 0);  // wakes the modal loop
}

void ReleaseHost(NativeWindow* dialog) {
    if (DialogState* state = StateOf(Hwnd(dialog))) state->host = nullptr;
}

void DestroyWindow(NativeWindow* window) {
    ::DestroyWindow(Hwnd(window));
}

void ShowWindow(NativeWindow* window, bool shown) {
    ::ShowWindow(Hwnd(window), shown ? SW_SHOW : SW_HIDE);
    if (shown) SetForegroundWindow(Hwnd(window));
}

bool IsVisible(NativeWindow* window) {
    return IsWindowVisible(Hwnd(window)) != FALSE;
}

bool SetTimer(NativeWindow* dialog, std::uintptr_t id, unsigned elapse) {
    return ::SetTimer(Hwnd(dialog), id, elapse, nullptr) != 0;
}

bool KillTimer(NativeWindow* dialog, std::uintptr_t id) {
    return ::KillTimer(Hwnd(dialog), id) != FALSE;
}

bool AppendWindowMenuItem(NativeWindow* window, unsigned flags, std::uintptr_t id,
                          std::u16string_view text) {
    HMENU menu = GetSystemMenu(Hwnd(window), FALSE);
    const std::u16string terminated(text);
    return menu != nullptr && AppendMenuW(menu, flags, id, Wide(terminated.c_str())) != FALSE;
}

NativeWindow* Control(NativeWindow* dialog, int id) {
    return Native(GetDlgItem(Hwnd(dialog), id));
}

int GetText(NativeWindow* window, char16_t* buffer, int capacity) {
    if (capacity <= 0) return 0;
    buffer[0] = 0;
    return GetWindowTextW(Hwnd(window), reinterpret_cast<wchar_t*>(buffer), capacity);
}

void SetText(NativeWindow* window, const char16_t* text) {
    SetWindowTextW(Hwnd(window), Wide(text));
}

void AppendLines(NativeWindow* edit, std::u16string_view lines, int keptLines) {
    const HWND text = Hwnd(edit);
    SendMessageW(text, EM_SETLIMITTEXT, 0, 0);  // as much text as the system allows
    std::u16string added = GetWindowTextLengthW(text) > 0 ? u"\r\n" : u"";
    added += lines;
    const LRESULT end = GetWindowTextLengthW(text);
    SendMessageW(text, EM_SETSEL, end, end);
    SendMessageW(text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Wide(added.c_str())));
    const LRESULT surplus = SendMessageW(text, EM_GETLINECOUNT, 0, 0) - keptLines;
    if (surplus > 0) {
        const LRESULT firstKept = SendMessageW(text, EM_LINEINDEX, surplus, 0);
        SendMessageW(text, EM_SETSEL, 0, firstKept);
        SendMessageW(text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    }
}

void Click(NativeWindow* button) {
    SendMessageW(Hwnd(button), BM_CLICK, 0, 0);
}

bool IsMinimised(NativeWindow* window) {
    return IsIconic(Hwnd(window)) != FALSE;
}

ControlPlace ClientRect(NativeWindow* window) {
    RECT client{};
    GetClientRect(Hwnd(window), &client);
    return {0, 0, client.right, client.bottom};
}

int AddComboString(NativeWindow* combo, const char16_t* text) {
    const LRESULT index =
        SendMessageW(Hwnd(combo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text)));
    return index < 0 ? -1 : static_cast<int>(index);
}

int SetComboSelection(NativeWindow* combo, int index) {
    return SendMessageW(Hwnd(combo), CB_SETCURSEL, index, 0) == CB_ERR ? -1 : index;
}

std::intptr_t DefaultProcessing(NativeWindow* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    const HWND handle = Hwnd(window);
    if (message == WM_SETICON) {
        // The layer's icon holds the system's handle, for either size.
        const auto* icon = reinterpret_cast<const IconData*>(lParam);
        lParam = icon == nullptr ? 0 : reinterpret_cast<LPARAM>(icon->handle);
    }
    if (DialogState* state = StateOf(handle); state != nullptr && state->systemProcedure) {
        return CallWindowProcW(state->systemProcedure, handle, message, wParam, lParam);
    }
    return SendMessageW(handle, message, wParam, lParam);
}

}  // namespace backend
