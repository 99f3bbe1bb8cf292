#pragma once

// Nettap's master window: the IP address and port fields and the creation of a TCP context.

#include "app/MasterShellDlg.h"

class CNettapDlg : public CMasterShellDlg {
protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    CEdit m_editPort;

private:
    void OnBnClickedBtnNew();
};
