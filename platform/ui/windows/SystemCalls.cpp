// The Win32 back end of the layer: every call of the layer into Win32. <windows.h> defines many
// of the layer's own names as macros or as other types, so no other file of the layer includes it.

#include "BackEnd.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs <windows.h> before it
// clang-format on

#include <algorithm>
#include <string>
#include <vector>

#include "DialogWindowHost.h"
#include "IconData.h"
#include "LiveRegionCalls.h"
#include "ShellAutoComplete.h"

// The layer's 16-bit text is the system's wide text.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

struct PaintTarget {
    HWND window;
    PAINTSTRUCT paint;
    HDC dc;
};

namespace {

const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// The layer's window is the system's window handle.
HWND Hwnd(NativeWindow* window) {
    return reinterpret_cast<HWND>(window);
}

NativeWindow* Native(HWND window) {
    return reinterpret_cast<NativeWindow*>(window);
}

constexpr wchar_t kNetAddressClass[] = L"msctls_netaddress";

struct DialogState {
    DialogWindowHost* host = nullptr;
    std::span<const DialogLayoutEntry> layout;
    const std::function<bool(NativeWindow*)>* initialize = nullptr;
    WNDPROC systemProcedure = nullptr;
    std::vector<HWND> controls;  // in template order
    std::vector<ControlPlace> firstPlaces;
    SIZE firstSize{};
    bool ended = false;
    int result = 0;
};

DialogState* StateOf(HWND window) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Windows without the network address control (Wine has none) get a plain edit control of the
// same place and style in its stead: the edit class under the control's name.
void EnsureNetAddressClass() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    using InitFunction = BOOL(WINAPI*)();
    if (HMODULE shell = LoadLibraryW(L"shell32.dll")) {
        auto init = reinterpret_cast<InitFunction>(
            reinterpret_cast<void*>(GetProcAddress(shell, "InitNetworkAddressControl")));
        if (init != nullptr && init()) return;
    }
    WNDCLASSEXW edit{};
    edit.cbSize = sizeof edit;
    if (GetClassInfoExW(nullptr, kNetAddressClass, &edit)) return;
    if (!GetClassInfoExW(nullptr, L"Edit", &edit)) return;
    edit.hInstance = GetModuleHandleW(nullptr);
    edit.lpszClassName = kNetAddressClass;
    edit.style &= ~CS_GLOBALCLASS;
    RegisterClassExW(&edit);
}

// Places window centred on owner, within the work area of owner's monitor.
void CenterOnOwner(HWND window, HWND owner) {
    RECT box{};
    RECT over{};
    GetWindowRect(window, &box);
    GetWindowRect(owner, &over);
    const LONG width = box.right - box.left;
    const LONG height = box.bottom - box.top;
    LONG x = (over.left + over.right) / 2 - width / 2;
    LONG y = (over.top + over.bottom) / 2 - height / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& area = monitor.rcWork;
        x = std::max(area.left, std::min(x, area.right - width));
        y = std::max(area.top, std::min(y, area.bottom - height));
    }
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RecordFirstPlaces(HWND dialog, DialogState& state) {
    RECT client;
    GetClientRect(dialog, &client);
    state.firstSize = {client.right, client.bottom};
    // A dialog's first control lies on top: the stacking order is the template order.
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        RECT place;
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        state.controls.push_back(control);
        state.firstPlaces.push_back(
            {place.left, place.top, place.right - place.left, place.bottom - place.top});
    }
}

void ApplyLayout(const DialogState& state, int width, int height) {
    if (state.layout.empty()) return;
    const int gainX = width - state.firstSize.cx;
    const int gainY = height - state.firstSize.cy;
    HDWP moves = BeginDeferWindowPos(static_cast<int>(state.controls.size()));
    for (std::size_t i = 0; i < state.controls.size() && i < state.layout.size(); ++i) {
        const ControlPlace place =
            ResizedPlace(state.firstPlaces[i], state.layout[i], gainX, gainY);
        if (moves != nullptr) {
            moves = DeferWindowPos(moves, state.controls[i], nullptr, place.x, place.y, place.width,
                                   place.height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (moves != nullptr) EndDeferWindowPos(moves);
    InvalidateRect(state.controls.empty() ? nullptr : GetParent(state.controls.front()), nullptr,
                   TRUE);
}

LRESULT CALLBACK DialogWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf(window);
    const WNDPROC system = state->systemProcedure;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete state;
        return CallWindowProcW(system, window, message, wParam, lParam);
    }
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED) {
        ApplyLayout(*state, LOWORD(lParam), HIWORD(lParam));
    }
    // These carry the system's handles, which the layer's messages carry as its own types.
    const bool systemHandles = message == WM_ICONERASEBKGND || message == WM_SETICON;
    if (state->host == nullptr || systemHandles) {
        return CallWindowProcW(system, window, message, wParam, lParam);
    }
    LRESULT result = state->host->Deliver(message, wParam, lParam);
    if (message == WM_QUERYDRAGICON && result != 0) {
        result = reinterpret_cast<LRESULT>(reinterpret_cast<const IconData*>(result)->handle);
    }
    return result;
}

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* state = reinterpret_cast<DialogState*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    RecordFirstPlaces(window, *state);
    // Every later message goes through the window's host first, as the framework subclasses
    // its dialogs; the system's procedure is their default processing.
    state->systemProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogWindowProcedure)));
    const BOOL focusFirstTabStop = (*state->initialize)(Native(window)) ? TRUE : FALSE;
    // The framework opens a dialog that its initialisation left in place over its owner.
    if (HWND owner = GetWindow(window, GW_OWNER)) CenterOnOwner(window, owner);
    return focusFirstTabStop;
}

// The dialog whose keys a message takes: the modeless dialog of the window it is for, else the
// modal dialog running.
HWND DialogOfMessage(const MSG& message, HWND modal) {
    const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root != nullptr && root != modal && GetWindow(root, GW_OWNER) == modal &&
                   StateOf(root) != nullptr
               ? root
               : modal;
}

void RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

namespace backend {

int RunProgram(int /*argc*/, char* /*argv*/[], const std::function<bool()>& start,
               const std::function<int()>& finish) {
    // The thread's single-threaded COM apartment, which the shell's objects in its windows
    // (their autocomplete) need.
    const bool inApartment =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    if (start()) RunMessageLoop();
    const int exitCode = finish();
    // After the windows, which hold the apartment's objects, are gone.
    if (inApartment) CoUninitialize();
    return exitCode;
}

bool InitCommonControls(std::uint32_t classes) {
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), classes};
    return InitCommonControlsEx(&init) != FALSE;
}

void RegisterApplicationRestart() {
    // The programs take no command line; the result changes nothing in the program.
    ::RegisterApplicationRestart(nullptr, 0);
}

NativeWindow* CreateDialogWindow(unsigned templateId, NativeWindow* owner, DialogWindowHost& host,
                                 bool /*modal: RunModal shows it*/,
                                 const std::function<bool(NativeWindow*)>& initialize) {
    EnsureNetAddressClass();
    auto* state = new DialogState;
    state->host = &host;
    state->layout = DialogLayoutOf(templateId);
    state->initialize = &initialize;
    // The program's own dialog resource, so that the system computes dialog units from the
    // template's font.
    HWND window =
        CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), Hwnd(owner),
                           &DialogProcedure, reinterpret_cast<LPARAM>(state));
    if (window == nullptr) {
        delete state;
        return nullptr;
    }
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

void MarkLiveRegion(NativeWindow* control) {
    win32::MarkLiveRegion(Hwnd(control));
}

void AnnounceIfLiveRegion(NativeWindow* control, const char16_t* text) {
    win32::AnnounceIfLiveRegion(Hwnd(control), text);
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

bool AttachAutoComplete(NativeWindow* edit, AutoCompleteSource source) {
    // The shell's list shows one string per entry, the one choosing puts into the field: a note
    // has no place in it.
    const auto texts = [source = std::move(source)] {
        std::vector<std::u16string> candidates;
        for (AutoCompleteEntry& entry : source()) candidates.push_back(std::move(entry.text));
        return candidates;
    };
    return win32::AttachShellAutoComplete(Hwnd(edit), texts);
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

const IconData* LoadIconGroup(unsigned id) {
    const HICON handle = ::LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
    return handle != nullptr ? new IconData{handle} : nullptr;
}

int SystemMetric(int index) {
    return GetSystemMetrics(index);
}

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
