/*
 * Gives a window object its texts, size and default message handling by way of the Qt widget in
 * m_window. Without a widget, the text reads as empty, the client area is zero and messages return
 * 0. System commands arrive through DefWindowProc, which checks for the widget before
 * RunSystemCommand uses it.
 */
#include "Wnd.h"

#include <QWidget>
#include <QWindow>

#include "DeviceContext.h"
#include "LiveRegionAnnouncer.h"
#include "QtBridge.h"

int CWnd::GetWindowTextW(WCHAR* buffer, int maxCount) const {
    if (maxCount <= 0) return 0;
    const QString text = m_window != nullptr ? WidgetText(*m_window) : QString();
    // One place is kept for the terminating zero: a maxCount of 4 copies at most 3 UTF-16 units.
    const int length = std::min<int>(text.size(), maxCount - 1);
    std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), length, buffer);
    buffer[length] = 0;
    return length;
}

void CWnd::SetWindowTextW(const WCHAR* text) {
    if (m_window == nullptr) return;
    const QString newText = QString::fromUtf16(text);
    SetWidgetText(*m_window, newText);
    // Announced after the widget has taken the text, so a reader that then looks at the control
    // finds the new one.
    AnnounceIfLiveRegion(*m_window, newText);
}

BOOL CWnd::IsIconic() const {
    return m_window != nullptr && m_window->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = {};
    if (m_window != nullptr) {
        rect->right = m_window->width();
        rect->bottom = m_window->height();
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_window == nullptr) return 0;
    switch (message) {
        case WM_SETICON:
            // One window icon serves both sizes; the window manager scales it.
            m_window->setWindowIcon(ToQIcon(reinterpret_cast<HICON>(lParam)));
            return 0;
        case WM_ICONERASEBKGND: {
            CRect client;
            GetClientRect(&client);
            // For this message wParam carries the device context to fill; returning 1 reports the
            // background as erased.
            reinterpret_cast<HDC>(wParam)->FillBackground(client);
            return 1;
        }
        case WM_SYSCOMMAND:
            // Clears the four low bits, which the system reserves, so that 0xF012 matches SC_MOVE,
            // 0xF010.
            RunSystemCommand(static_cast<UINT>(wParam & 0xFFF0));
            return 0;
        default:
            return 0;
    }
}

void CWnd::RunSystemCommand(UINT command) {
    // Null until Qt has created a native window for the widget; moving and sizing are then
    // skipped.
    QWindow* handle = m_window->windowHandle();
    switch (command) {
        case SC_CLOSE:
            // Sent as a message rather than closing the widget directly, so the window's own
            // WM_CLOSE handling decides what happens.
            SendMessage(WM_CLOSE);
            break;
        case SC_MINIMIZE:
            m_window->showMinimized();
            break;
        case SC_RESTORE:
            m_window->showNormal();
            break;
        case SC_MOVE:
            if (handle != nullptr) handle->startSystemMove();
            break;
        case SC_SIZE:
            if (handle != nullptr) handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        default:
            break;  // no maximise box, and nothing else the window menu offers
    }
}
