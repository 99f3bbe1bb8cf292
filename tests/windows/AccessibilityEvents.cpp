/*
 * Records accessibility events from the process that owns a window, so tests can count live region
 * announcements. The hook delivers them through the message queue of the thread that created the
 * listener, so that thread has to pump messages before the counts can rise. The helpers at the end
 * find controls, read focus and press a key in a window that may belong to another thread.
 */
#include "AccessibilityEvents.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace {

struct HeardEvent {
    DWORD event;
    HWND window;
};

// The hook's procedure has no context of its own: one listener at a time.
std::vector<HeardEvent> heard;

// Events about carets, scroll bars and other parts of a window are passed over.
void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_CLIENT) heard.push_back({event, window});
}

}  // namespace

// Clearing the list first keeps an earlier listener's events out of this one's counts.
AccessibilityEvents::AccessibilityEvents(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    heard.clear();
    hook_ = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, Hear,
                            processId, 0, WINEVENT_OUTOFCONTEXT);
}

AccessibilityEvents::~AccessibilityEvents() {
    if (hook_ != nullptr) UnhookWinEvent(static_cast<HWINEVENTHOOK>(hook_));
}

void AccessibilityEvents::WaitForLiveRegionChanges(int count) {
    // The events come as messages to this thread; bounded generously for a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (hook_ != nullptr && LiveRegionChanges() < count &&
           std::chrono::steady_clock::now() < deadline) {
        // Wakes at least every 100 ms, so the deadline is checked even when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
}

int AccessibilityEvents::LiveRegionChanges(HWND window) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [window](const auto& event) {
        return event.event == EVENT_OBJECT_LIVEREGIONCHANGED && event.window == window;
    }));
}

int AccessibilityEvents::LiveRegionChanges() const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](const auto& event) {
        return event.event == EVENT_OBJECT_LIVEREGIONCHANGED;
    }));
}

HWND ControlOf(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

// Asks the window's own thread, as GetFocus sees only the caller's; the size must be set before
// the call.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Posted, so the key takes effect once the control's thread handles its messages. Bit 0 is a
// repeat count of one; the key-up adds bits 30 and 31, for a key that was down and is being
// released.
void PressSpace(HWND control) {
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_SPACE, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(control, WM_KEYDOWN, VK_SPACE, scanCode | 1);
    PostMessageW(control, WM_KEYUP, VK_SPACE, scanCode | 0xC0000001);
}
