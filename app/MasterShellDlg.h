#pragma once

// What both master windows show of the shell: the traffic window's and the About item of the
// window menu, the window icon, the icon painted while minimised and the icon shown while dragged.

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
    // The traffic window goes before the window that owns it.
    void OnOK() override;
    void OnCancel() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    HICON m_hIcon;
    CTrafficDlg m_trafficDlg;

private:
    friend struct MasterShellInspector;  // tests reach the traffic window
};
