#include "DialogWindow.h"

#include <algorithm>

#include "BackEnd.h"
#include "ControlFactory.h"
#include "IconData.h"

namespace {

const auto kDialogResource = MAKEINTRESOURCEW(5);  // RT_DIALOG, whichever the build's character set

// The work area of the monitor the window is on, or is nearest to.
bool WorkAreaOf(HWND window, RECT& area) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return false;
    }
    area = monitor.rcWork;
    return true;
}

// Places window centred on owner.
void CenterOnOwner(HWND window, HWND owner) {
    RECT box{};
    RECT over{};
    GetWindowRect(window, &box);
    GetWindowRect(owner, &over);
    const LONG x = (over.left + over.right) / 2 - (box.right - box.left) / 2;
    const LONG y = (over.top + over.bottom) / 2 - (box.bottom - box.top) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A window that can be resized takes the size of its first client, but no more than the work
// area, with room given for the scroll bar one direction needs then, so that the other needs
// none if it fits; then it is moved into the area, its top left corner first.
void FitIntoWorkArea(HWND window, SIZE firstClient) {
    RECT area{};
    RECT box{};
    if (!WorkAreaOf(window, area) || !GetWindowRect(window, &box)) return;
    const LONG roomWidth = area.right - area.left;
    const LONG roomHeight = area.bottom - area.top;
    LONG width = box.right - box.left;
    LONG height = box.bottom - box.top;
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if ((style & WS_THICKFRAME) != 0) {
        RECT wanted{0, 0, firstClient.cx, firstClient.cy};
        AdjustWindowRectEx(&wanted, static_cast<DWORD>(style) & ~(WS_VSCROLL | WS_HSCROLL), FALSE,
                           static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
        width = wanted.right - wanted.left;
        height = wanted.bottom - wanted.top;
        const bool shorter = height > roomHeight;
        const bool narrower = width > roomWidth;
        if (shorter) width += GetSystemMetrics(SM_CXVSCROLL);
        if (narrower) height += GetSystemMetrics(SM_CYHSCROLL);
        width = std::min(width, roomWidth);
        height = std::min(height, roomHeight);
    }
    const LONG x = std::max(area.left, std::min(box.left, area.right - width));
    const LONG y = std::max(area.top, std::min(box.top, area.bottom - height));
    SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client size the template gives, in dialog units converted as the system converts them. The
// window itself may be smaller by now: the system cuts a new window to the screen.
SIZE TemplateClientSize(HWND dialog, unsigned templateId) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), kDialogResource);
    const auto* words = found != nullptr
                            ? static_cast<const WORD*>(LockResource(LoadResource(module, found)))
                            : nullptr;
    if (words == nullptr) return {};
    // DLGTEMPLATEEX (dlgVer 1, signature 0xFFFF) or DLGTEMPLATE; both end their header with
    // x, y, cx, cy.
    const bool extended = words[0] == 1 && words[1] == 0xFFFF;
    const auto* size = reinterpret_cast<const short*>(words + (extended ? 11 : 7));
    RECT client{0, 0, size[0], size[1]};
    MapDialogRect(dialog, &client);
    return {client.right, client.bottom};
}

void RecordFirstPlaces(HWND dialog, DialogState& state) {
    state.firstSize = TemplateClientSize(dialog, state.templateId);
    if (state.firstSize.cx == 0) {
        RECT client;
        GetClientRect(dialog, &client);
        state.firstSize = {client.right, client.bottom};
    }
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

// Each control at its first place, moved by the scroll, then resized by the record for the room
// gained over the first size.
void ApplyLayout(const DialogState& state, SIZE room) {
    const int gainX = room.cx - state.firstSize.cx;
    const int gainY = room.cy - state.firstSize.cy;
    HDWP moves = BeginDeferWindowPos(static_cast<int>(state.controls.size()));
    for (std::size_t i = 0; i < state.controls.size(); ++i) {
        ControlPlace first = state.firstPlaces[i];
        first.x -= state.scrolled.x;
        first.y -= state.scrolled.y;
        const DialogLayoutEntry share =
            i < state.layout.size() ? state.layout[i] : DialogLayoutEntry{};
        const ControlPlace place = ResizedPlace(first, share, gainX, gainY);
        if (moves != nullptr) {
            moves = DeferWindowPos(moves, state.controls[i], nullptr, place.x, place.y, place.width,
                                   place.height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (moves != nullptr) EndDeferWindowPos(moves);
    InvalidateRect(state.controls.empty() ? nullptr : GetParent(state.controls.front()), nullptr,
                   TRUE);
}

void SetScrollBar(HWND dialog, int bar, bool shown, int content, int room, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = shown ? content - 1 : 0;
    info.nPage = shown ? static_cast<UINT>(room) : 0;
    info.nPos = position;
    SetScrollInfo(dialog, bar, &info, TRUE);
    ShowScrollBar(dialog, bar, shown ? TRUE : FALSE);
}

// Below the first size in either direction a scroll bar takes its edge, which leaves less room
// in the other direction too; the controls keep their first places, scrolled.
void PlaceControls(HWND dialog, DialogState& state) {
    if (state.placing) return;
    state.placing = true;
    RECT client;
    GetClientRect(dialog, &client);
    const LONG style = GetWindowLongW(dialog, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The client as it would be without the scroll bars it has.
    const int width = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int height = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    const SIZE first = state.firstSize;
    bool scrollX = width < first.cx;
    const bool scrollY = height - (scrollX ? barHeight : 0) < first.cy;
    scrollX = scrollX || width - (scrollY ? barWidth : 0) < first.cx;
    const SIZE room{width - (scrollY ? barWidth : 0), height - (scrollX ? barHeight : 0)};
    state.scrolled.x = scrollX ? std::clamp<LONG>(state.scrolled.x, 0, first.cx - room.cx) : 0;
    state.scrolled.y = scrollY ? std::clamp<LONG>(state.scrolled.y, 0, first.cy - room.cy) : 0;
    SetScrollBar(dialog, SB_HORZ, scrollX, first.cx, room.cx, state.scrolled.x);
    SetScrollBar(dialog, SB_VERT, scrollY, first.cy, room.cy, state.scrolled.y);
    ApplyLayout(state, room);
    state.placing = false;
}

// A scroll bar's request, in steps of a line of the template's font or of a page.
void Scroll(HWND dialog, DialogState& state, int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(dialog, bar, &info)) return;
    RECT line{0, 0, 8, 8};  // dialog units
    MapDialogRect(dialog, &line);
    const int step = bar == SB_VERT ? line.bottom : line.right;
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= step;
            break;
        case SB_LINEDOWN:
            position += step;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = 0;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    (bar == SB_VERT ? state.scrolled.y : state.scrolled.x) = position;
    PlaceControls(dialog, state);
}

// Scrolls by the least that brings the control into the client, its top left corner first.
void ScrollIntoView(HWND dialog, DialogState& state, HWND control) {
    if (control == nullptr || GetParent(control) != dialog) return;
    RECT client;
    RECT place;
    GetClientRect(dialog, &client);
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    const auto shift = [](LONG start, LONG end, LONG room) -> LONG {
        if (start < 0 || end - start > room) return start;
        return end > room ? end - room : 0;
    };
    const LONG dx = shift(place.left, place.right, client.right);
    const LONG dy = shift(place.top, place.bottom, client.bottom);
    if (dx == 0 && dy == 0) return;
    state.scrolled.x += dx;
    state.scrolled.y += dy;
    PlaceControls(dialog, state);
}

LRESULT CALLBACK DialogWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf(window);
    const WNDPROC system = state->systemProcedure;
    switch (message) {
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system));
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete state;
            return CallWindowProcW(system, window, message, wParam, lParam);
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) PlaceControls(window, *state);
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lParam == 0) {  // the window's own bars, not a scroll bar control
                Scroll(window, *state, message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
                return 0;
            }
            break;
        case WM_MOUSEWHEEL:
            if ((GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL) != 0) {
                const int request = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN;
                for (int i = 0; i < 3; ++i) Scroll(window, *state, SB_VERT, request);
                return 0;
            }
            break;
        case WM_NEXTDLGCTL: {
            // The dialog keys move the focus with this message: the control it reaches shows.
            const LRESULT result = CallWindowProcW(system, window, message, wParam, lParam);
            ScrollIntoView(window, *state, GetFocus());
            return result;
        }
        default:
            break;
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
    // The framework opens a dialog that its initialisation left in place over its owner; every
    // dialog opens within the work area.
    if (HWND owner = GetWindow(window, GW_OWNER)) CenterOnOwner(window, owner);
    FitIntoWorkArea(window, state->firstSize);
    PlaceControls(window, *state);
    return focusFirstTabStop;
}

}  // namespace

DialogState* StateOf(HWND window) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND CreateTemplateDialog(unsigned templateId, HWND owner, DialogWindowHost& host,
                          const std::function<bool(NativeWindow*)>& initialize) {
    EnsureNetAddressClass();
    auto* state = new DialogState;
    state->templateId = templateId;
    state->host = &host;
    state->layout = DialogLayoutOf(templateId);
    state->initialize = &initialize;
    // The program's own dialog resource, so that the system computes dialog units from the
    // template's font.
    HWND window = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner,
                                     &DialogProcedure, reinterpret_cast<LPARAM>(state));
    if (window == nullptr) delete state;
    return window;
}
