/*
 * Adds the shell's part to the master dialog: extra window menu items, the icons, and painting
 * while minimised. OnInitDialog appends the menu items, and OnSysCommand later receives their ids
 * and opens the matching window. The further calls and traffic windows share the master's call
 * path, and both are destroyed before the dialog itself ends, whether by OK or Cancel.
 */
#include "MasterShellDlg.h"

#include "AboutDlg.h"
#include "platform/ui/Paint.h"
#include "res/resource.h"

namespace {
constexpr int kMenuTextCapacity = 256;
}

// A client extent of 101 and an icon of 32 give 70 / 2 = 35, where the exact half is 34.5. With 30
// and 32 the result is -1 / 2 = 0.
int CenteredIconOrigin(int clientExtent, int iconExtent) {
    return (clientExtent - iconExtent + 1) / 2;
}

CMasterShellDlg::CMasterShellDlg()
    : m_hIcon(LoadIconW(IDR_MAINFRAME)),
      m_trafficDlg(this, m_calls),
      m_moreCallsDlg(this, m_calls) {}

BOOL CMasterShellDlg::OnInitDialog() {
    CModbusMasterDlg::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        WCHAR moreCallsMenu[kMenuTextCapacity];
        WCHAR trafficMenu[kMenuTextCapacity];
        WCHAR aboutMenu[kMenuTextCapacity];
        // The About text decides for the whole group: if it cannot be loaded, neither the
        // separator nor the other two items are added.
        if (LoadStringW(IDS_ABOUTBOX, aboutMenu, kMenuTextCapacity) > 0) {
            systemMenu->AppendMenuW(MF_SEPARATOR);
            if (LoadStringW(IDS_MORE_CALLS, moreCallsMenu, kMenuTextCapacity) > 0) {
                systemMenu->AppendMenuW(MF_STRING, IDM_MORE_CALLS, moreCallsMenu);
            }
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

void CMasterShellDlg::OnOK() {
    // The base class ends the dialog, so the windows it owns have to be gone before that call.
    CloseWindowsBeside();
    CModbusMasterDlg::OnOK();
}

void CMasterShellDlg::OnCancel() {
    CloseWindowsBeside();
    CModbusMasterDlg::OnCancel();
}

void CMasterShellDlg::CloseWindowsBeside() {
    m_moreCallsDlg.Close();
    m_moreCallsDlg.DestroyWindow();
    m_trafficDlg.Close();
    m_trafficDlg.DestroyWindow();
}

void CMasterShellDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
    // Windows uses the low four bits of a system command for itself, so they are masked off before
    // comparing.
    if ((nID & 0xFFF0) == IDM_MORE_CALLS) {
        m_moreCallsDlg.Open();
    } else if ((nID & 0xFFF0) == IDM_TRAFFIC) {
        m_trafficDlg.Open();
    } else if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        // Moving, sizing and closing arrive here as system commands too, and would stop working if
        // they were not passed on.
        Default();
    }
}

void CMasterShellDlg::OnPaint() {
    if (!IsIconic()) {
        CDialogEx::OnPaint();
        return;
    }
    // Constructing the paint DC also validates the window; without it WM_PAINT would keep coming.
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
