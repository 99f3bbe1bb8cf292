/*
 * Wraps the master dialog's message handling so that each library-calling click can be recorded by
 * the traffic window. WindowProc recognises such a click, brackets the inherited dispatch with
 * BeginClick and EndClick, then hands over the values a read left in the inherited buffers. The
 * rest is window dressing: system menu items, icons and painting while minimised. The traffic
 * window holds a reference to the inherited context pointer, and both ways of ending the dialog
 * close and destroy it first.
 */
#include "MasterShellDlg.h"

#include <algorithm>

#include "AboutDlg.h"
#include "LibraryFunctions.h"
#include "platform/ui/Paint.h"
#include "res/resource.h"

namespace {
constexpr int kMenuTextCapacity = 256;
}

// A client extent of 100 and an icon of 32 give 69 / 2 = 34; an extent of 101 gives 70 / 2 = 35.
// An extent of 20 gives -11 / 2 = -5, so the icon overhangs the edge.
int CenteredIconOrigin(int clientExtent, int iconExtent) {
    return (clientExtent - iconExtent + 1) / 2;
}

CMasterShellDlg::CMasterShellDlg(const char* newContextFunction)
    : m_hIcon(LoadIconW(IDR_MAINFRAME)),
      m_trafficDlg(this, m_ctx),
      m_newContextFunction(newContextFunction) {}

BOOL CMasterShellDlg::OnInitDialog() {
    CModbusMasterDlg::OnInitDialog();

    // FALSE asks for this window's own copy of the system menu, which may be changed without
    // affecting other windows.
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        WCHAR trafficMenu[kMenuTextCapacity];
        WCHAR aboutMenu[kMenuTextCapacity];
        // The About text is loaded first because it decides whether anything is added: without it
        // there is no separator and no traffic item either. A missing traffic text drops just that
        // item.
        if (LoadStringW(IDS_ABOUTBOX, aboutMenu, kMenuTextCapacity) > 0) {
            systemMenu->AppendMenuW(MF_SEPARATOR);
            if (LoadStringW(IDS_TRAFFIC, trafficMenu, kMenuTextCapacity) > 0) {
                systemMenu->AppendMenuW(MF_STRING, IDM_TRAFFIC, trafficMenu);
            }
            systemMenu->AppendMenuW(MF_STRING, IDM_ABOUTBOX, aboutMenu);
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    return TRUE;
}

const MessageMap* CMasterShellDlg::GetMessageMap() const {
    using T = CMasterShellDlg;
    static const MessageMapEntry entries[] = {
        message_map::SysCommand(&T::OnSysCommand),
        message_map::Message(WM_PAINT, &T::OnPaint),
        message_map::QueryDragIcon(&T::OnQueryDragIcon),
    };
    static const MessageMap map{CModbusMasterDlg::GetMessageMap(), entries};
    return &map;
}

LRESULT CMasterShellDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    // For WM_COMMAND the low word of wParam is the control id and the high word the notification
    // code, so edit-field notifications never count as clicks.
    const char* function = message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED
                               ? LibraryFunctionOf(id, m_newContextFunction)
                               : nullptr;
    // With the traffic window closed, a click runs exactly as it would without it.
    if (function == nullptr || !m_trafficDlg.IsOpen()) {
        return CModbusMasterDlg::WindowProc(message, wParam, lParam);
    }
    m_trafficDlg.BeginClick();
    // The button's handler runs inside this call, so m_status is read only afterwards, when it
    // describes this click.
    const LRESULT result = CModbusMasterDlg::WindowProc(message, wParam, lParam);
    m_trafficDlg.EndClick(function, m_status);
    TakeReadValues(id);
    return result;
}

void CMasterShellDlg::TakeReadValues(int readButtonId) {
    // Without this check a failed read would pass on values left in the buffers by an earlier one.
    if (!ReturnedCount()) return;
    // The requested quantity is capped at the array's size, so the span cannot run past the
    // buffer.
    const auto bits = std::span<const std::uint8_t>(m_readBits)
                          .first(std::min<std::size_t>(m_nb, std::size(m_readBits)));
    const auto registers = std::span<const std::uint16_t>(m_readRegs)
                               .first(std::min<std::size_t>(m_nb, std::size(m_readRegs)));
    switch (readButtonId) {
        case IDC_BTN_READ_BITS:
            m_trafficDlg.TakeBits(ReadTable::Coils, m_addr, bits);
            break;
        case IDC_BTN_READ_INPUT_BITS:
            m_trafficDlg.TakeBits(ReadTable::DiscreteInputs, m_addr, bits);
            break;
        case IDC_BTN_READ_REGISTERS:
            m_trafficDlg.TakeRegisters(ReadTable::HoldingRegisters, m_addr, registers);
            break;
        case IDC_BTN_READ_INPUT_REGISTERS:
            m_trafficDlg.TakeRegisters(ReadTable::InputRegisters, m_addr, registers);
            break;
        default:
            break;
    }
}

void CMasterShellDlg::OnOK() {
    // Close comes first because it still uses the window and the context: it shows pending rows
    // and turns the trace off.
    m_trafficDlg.Close();
    m_trafficDlg.DestroyWindow();
    CModbusMasterDlg::OnOK();
}

void CMasterShellDlg::OnCancel() {
    m_trafficDlg.Close();
    m_trafficDlg.DestroyWindow();
    CModbusMasterDlg::OnCancel();
}

void CMasterShellDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
    // Windows uses the low four bits of a system command itself, so they are masked off before
    // comparing: 0xF063 becomes 0xF060. The menu ids must therefore have those bits clear.
    if ((nID & 0xFFF0) == IDM_TRAFFIC) {
        m_trafficDlg.Open();
    } else if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        // Moving, sizing and closing also arrive here, and would stop working if not passed on.
        Default();
    }
}

void CMasterShellDlg::OnPaint() {
    if (!IsIconic()) {
        CDialogEx::OnPaint();
        return;
    }
    // Constructing the paint context validates the update region; without it Windows would keep
    // sending WM_PAINT.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    CRect rect;
    GetClientRect(&rect);
    const int x = CenteredIconOrigin(rect.Width(), GetSystemMetrics(SM_CXICON));
    const int y = CenteredIconOrigin(rect.Height(), GetSystemMetrics(SM_CYICON));
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CMasterShellDlg::OnQueryDragIcon() {
    return m_hIcon;
}
