#pragma once

// Linetap's master window: the serial link fields, the creation of an RTU context and the
// slave ID.

#include "app/MasterShellDlg.h"
#include "platform/serial/SerialLine.h"
#include "platform/ui/ComboBox.h"

class CLinetapDlg : public CMasterShellDlg {
public:
    CLinetapDlg() = default;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    int ClaimLink() override;
    void ReleaseLink() override;

    CComboBox m_comboBaud;
    CComboBox m_comboDataBit;
    CComboBox m_comboStopBit;
    CComboBox m_comboParity;
    CEdit m_editSlave;

    // The settings the context in m_ctx was created with, which connect holds the line to.
    SerialLineSettings m_lineAsked{};

private:
    void OnBnClickedBtnNew();
    void OnBnClickedBtnSetSlave();
};
