/*
 * Forwards window operations to the system through m_window. Without a window, reads give empty
 * text, a zero rectangle, FALSE or 0, and writes do nothing.
 */
#include "Wnd.h"

#include "DeviceContext.h"
#include "IconData.h"
#include "LiveRegionCalls.h"
#include "SystemCalls.h"

int CWnd::GetWindowTextW(WCHAR* buffer, int maxCount) const {
    if (maxCount <= 0) return 0;
    // Terminated up front, so the caller reads an empty string even when there is no window.
    buffer[0] = 0;
    return m_window != nullptr ? win32::GetText(m_window, buffer, maxCount) : 0;
}

void CWnd::SetWindowTextW(const WCHAR* text) {
    if (m_window == nullptr) return;
    win32::SetText(m_window, text);
    // Must follow SetText: the announcement tells of text the control already holds.
    win32::AnnounceIfLiveRegion(m_window, text);
}

BOOL CWnd::IsIconic() const {
    return m_window != nullptr && win32::IsMinimised(m_window);
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = {};
    if (m_window == nullptr) return;
    const ControlPlace client = win32::ClientRect(m_window);
    rect->right = client.width;
    rect->bottom = client.height;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_window == nullptr) return 0;
    switch (message) {
        case WM_SETICON: {
            // The layer's icon holds the system's handle, for either size.
            const HICON icon = reinterpret_cast<HICON>(lParam);
            lParam = icon == nullptr ? 0 : reinterpret_cast<LPARAM>(icon->handle);
            break;
        }
        case WM_ICONERASEBKGND: {
            CRect client;
            GetClientRect(&client);
            // Here wParam carries the layer's own device context, not the system's handle.
            reinterpret_cast<HDC>(wParam)->FillBackground(client);
            // Nonzero reports the background as erased, so default processing is skipped.
            return 1;
        }
        default:
            break;
    }
    return win32::DefaultProcessing(m_window, message, wParam, lParam);
}
