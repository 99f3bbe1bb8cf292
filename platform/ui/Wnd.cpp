/*
 * Routes a window's messages and passes its other operations to the back end. SendMessage records
 * the message and calls WindowProc, which looks for a row in the message map; Invoke runs the
 * handler found, and DefWindowProc takes what has none. A handler can call Default to add the
 * default processing of the recorded message. The calls that need the back end's window check
 * m_window first, so an unbound object does nothing or returns zero or empty results, though its
 * mapped handlers still run.
 */
#include "Wnd.h"

#include <variant>

#include "BackEnd.h"
#include "DeviceContext.h"
#include "Placement.h"
#include "WinApp.h"

CWnd::~CWnd() {
    // The framework forgets a main window that goes away, so nothing reaches it afterwards.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send this window another message. Restoring the outer one afterwards lets a
    // later Default in the outer handler still see its own parameters.
    const CurrentMessage outer = m_current;
    m_current = {message, wParam, lParam};
    const LRESULT result = WindowProc(message, wParam, lParam);
    m_current = outer;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool command = message == WM_COMMAND;
    // Only WM_COMMAND is looked up by code and ID: wParam 0x103E9 gives code 1 and ID 1001. Other
    // messages use zeros, as their row builders do.
    const MessageMapEntry* entry =
        FindMessageEntry(message, command ? HIWORD(wParam) : 0, command ? LOWORD(wParam) : 0);
    return entry != nullptr ? Invoke(*entry, wParam, lParam)
                            : DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::Invoke(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam) {
    // One overload for each handler type in the variant; a type added there does not compile until
    // it has one here. Handlers that return nothing answer 0.
    struct Caller {
        CWnd* self;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT operator()(VoidHandler handler) const {
            (self->*handler)();
            return 0;
        }
        LRESULT operator()(SysCommandHandler handler) const {
            (self->*handler)(static_cast<UINT>(wParam), lParam);
            return 0;
        }
        LRESULT operator()(TimerHandler handler) const {
            (self->*handler)(static_cast<UINT_PTR>(wParam));
            return 0;
        }
        LRESULT operator()(QueryIconHandler handler) const {
            return reinterpret_cast<LRESULT>((self->*handler)());
        }
    };
    return std::visit(Caller{this, wParam, lParam}, entry.handler);
}

LRESULT CWnd::Default() {
    // Meaningful only while SendMessage is delivering a message; otherwise the recorded message is
    // number 0.
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_window == nullptr) return 0;
    if (message == WM_ICONERASEBKGND) {
        CRect client;
        GetClientRect(&client);
        // For this message wParam carries the device context to fill, as a pointer; the 1 returned
        // says the background is done.
        reinterpret_cast<HDC>(wParam)->FillBackground(client);
        return 1;
    }
    return backend::DefaultProcessing(m_window, message, wParam, lParam);
}

int CWnd::GetWindowTextW(WCHAR* buffer, int maxCount) const {
    if (maxCount <= 0) return 0;
    // Ends the text first, so an unbound window leaves an empty string rather than old contents.
    // With maxCount of 0 or less the buffer is not touched.
    buffer[0] = 0;
    return m_window != nullptr ? backend::GetText(m_window, buffer, maxCount) : 0;
}

void CWnd::SetWindowTextW(const WCHAR* text) {
    if (m_window == nullptr) return;
    backend::SetText(m_window, text);
    backend::AnnounceIfLiveRegion(m_window, text);
}

BOOL CWnd::IsIconic() const {
    return m_window != nullptr && backend::IsMinimised(m_window);
}

void CWnd::ShowWindow(int nCmdShow) {
    // Any command other than SW_HIDE shows the window.
    if (m_window != nullptr) backend::ShowWindow(m_window, nCmdShow != SW_HIDE);
}

BOOL CWnd::IsWindowVisible() const {
    return m_window != nullptr && backend::IsVisible(m_window);
}

UINT_PTR CWnd::SetTimer(UINT_PTR idEvent, UINT elapse) {
    // Zero means failure, so a caller that checks the result needs a nonzero idEvent.
    return m_window != nullptr && backend::SetTimer(m_window, idEvent, elapse) ? idEvent : 0;
}

BOOL CWnd::KillTimer(UINT_PTR idEvent) {
    return m_window != nullptr && backend::KillTimer(m_window, idEvent);
}

void CEdit::AppendLines(const WCHAR* lines, int keptLines) {
    if (m_window != nullptr) backend::AppendLines(m_window, lines, keptLines);
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = {};
    if (m_window == nullptr) return;
    const ControlPlace client = backend::ClientRect(m_window);
    // The client area starts at 0, 0, so its right and bottom edges equal its width and height.
    rect->right = client.width;
    rect->bottom = client.height;
}

void CWnd::GetWindowRect(CRect* rect) const {
    *rect = {};
    if (m_window == nullptr) return;
    const ControlPlace frame = backend::WindowFrame(m_window);
    *rect = {frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight) {
    if (m_window != nullptr) backend::MoveWindowFrame(m_window, {x, y, nWidth, nHeight});
}

void CWnd::ShowBesideOwner() {
    if (m_window == nullptr) return;
    NativeWindow* owner = backend::OwnerOf(m_window);
    // Only a hidden window is placed, and before it is shown, so one the user has moved stays put.
    // With an owner at x 100, 400 wide, and room to its right, the window opens at x 500. Without
    // an owner it is just shown.
    if (owner != nullptr && !backend::IsVisible(m_window)) {
        backend::MoveWindowFrame(
            m_window, PlaceBeside(backend::WindowFrame(owner), backend::WindowFrame(m_window),
                                  backend::WorkAreaOf(owner)));
    }
    backend::ShowWindow(m_window, true);
}
