#include "Wnd.h"

#include <QWidget>
#include <QWindow>

#include "DeviceContext.h"
#include "QtBridge.h"
#include "WinApp.h"

CWnd::~CWnd() {
    // The framework forgets a main window that goes away, so nothing reaches it afterwards.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

int CWnd::GetWindowTextW(WCHAR* buffer, int maxCount) const {
    if (maxCount <= 0) return 0;
    const QString text = m_window != nullptr ? WidgetText(*m_window) : QString();
    const int length = std::min<int>(text.size(), maxCount - 1);
    std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), length, buffer);
    buffer[length] = 0;
    return length;
}

void CWnd::SetWindowTextW(const WCHAR* text) {
    if (m_window != nullptr) SetWidgetText(*m_window, QString::fromUtf16(text));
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

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const CurrentMessage outer = m_current;
    m_current = {message, wParam, lParam};
    const bool command = message == WM_COMMAND;
    const MessageMapEntry* entry =
        FindMessageEntry(message, command ? HIWORD(wParam) : 0, command ? LOWORD(wParam) : 0);
    const LRESULT result =
        entry != nullptr ? Invoke(*entry, wParam, lParam) : DefWindowProc(message, wParam, lParam);
    m_current = outer;
    return result;
}

LRESULT CWnd::Invoke(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam) {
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
        LRESULT operator()(QueryIconHandler handler) const {
            return reinterpret_cast<LRESULT>((self->*handler)());
        }
    };
    return std::visit(Caller{this, wParam, lParam}, entry.handler);
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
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
            reinterpret_cast<HDC>(wParam)->FillBackground(client);
            return 1;
        }
        case WM_SYSCOMMAND:
            RunSystemCommand(static_cast<UINT>(wParam & 0xFFF0));
            return 0;
        default:
            return 0;
    }
}

void CWnd::RunSystemCommand(UINT command) {
    QWindow* handle = m_window->windowHandle();
    switch (command) {
        case SC_CLOSE:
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
