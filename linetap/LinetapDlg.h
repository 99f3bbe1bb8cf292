#pragma once

// Linetap's master window: the serial link fields, the creation of an RTU context and the
// slave ID.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/MasterShellDlg.h"
#include "platform/serial/SerialLine.h"
#include "platform/serial/SerialPortNames.h"
#include "platform/ui/ComboBox.h"

// Where the port field's completion finds the machine's serial ports.
using SerialPortLister = std::function<std::vector<SerialPortName>()>;

class CLinetapDlg : public CMasterShellDlg {
public:
    explicit CLinetapDlg(SerialPortLister listSerialPorts = ListSerialPorts)
        : m_listSerialPorts(std::move(listSerialPorts)) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    int ReserveLink() override;
    int ClaimLink() override;
    void ReleaseLink() override;
    void ForgetLink() override;
    int UnreadBytes() override;
    bool RepeatProgramClick(const CallRequest& request) override;

    CComboBox m_comboBaud;
    CComboBox m_comboDataBit;
    CComboBox m_comboStopBit;
    CComboBox m_comboParity;
    CEdit m_editSlave;

    // The device and settings the context in m_ctx was created with, which connect holds the
    // line to.
    std::string m_devicePath;
    SerialLineSettings m_lineAsked{};

private:
    void OnBnClickedBtnNew();
    void OnBnClickedBtnSetSlave();
    // The slave ID set as asked and shown, for the click and for its repetition alike.
    void SetSlave(const CallRequest& asked);

    SerialPortLister m_listSerialPorts;
};
