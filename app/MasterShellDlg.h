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
    // newContextFunction: the library function the creation button calls.
    explicit CMasterShellDlg(const char* newContextFunction);

    // The shell steps of the window's opening; the program's own steps follow them.
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    // A click that calls the library, while the traffic window is open, becomes its row.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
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

    // After a read that returned its count, its values for the traffic window.
    void TakeReadValues(int readButtonId);

    const char* m_newContextFunction;
};
