#pragma once

// What both master windows show of the shell: the items of the window menu for the window of
// further calls, the traffic window and the About box, the window icon, the icon painted while
// minimised and the icon shown while dragged.

#include "MoreCallsDlg.h"
#include "TrafficDlg.h"
#include "core/ModbusMasterDlg.h"

// Where an icon of iconExtent pixels is centred on a client extent, as the minimised window
// paints it: half the difference, rounded up, truncating towards zero.
int CenteredIconOrigin(int clientExtent, int iconExtent);

class CMasterShellDlg : public CModbusMasterDlg {
protected:
    CMasterShellDlg();

    // The shell steps of the window's opening; the program's own steps follow them.
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    // The windows beside it go before the window that owns them.
    void OnOK() override;
    void OnCancel() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    HICON m_hIcon;
    CTrafficDlg m_trafficDlg;
    CMoreCallsDlg m_moreCallsDlg;

private:
    friend struct MasterShellInspector;  // tests reach the windows beside

    void CloseWindowsBeside();
};
