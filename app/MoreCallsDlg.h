#pragma once

// The window of further calls beside a master window: libmodbus's master calls the master window
// has no button for, one button each, each one call through the master window's call path on its
// current context, with one status line in the master window's format in this window's own
// Return Code field. A program's template holds its own frames: Nettap's context by host name or
// IPv6 address, Linetap's RS-485 calls; the other program's controls stay unbound here.

#include <cstdint>
#include <span>
#include <string>

#include "core/CallPath.h"
#include "core/ModbusMasterDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

// The most bytes an answer of modbus_report_slave_id can hold: its byte count is one byte.
inline constexpr std::size_t kIdentityCapacity = UINT8_MAX;

class CMoreCallsDlg : public CDialogEx {
public:
    // calls: the owner's call path, on whose current context this window works.
    CMoreCallsDlg(CWnd* owner, CallPath& calls);

    // Opens the window, or brings it forward when it is open already.
    void Open();
    void Close();
    BOOL IsOpen() const { return IsWindowVisible(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;  // the window has no OK: Enter does nothing here
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedBtnSetSlave();
    void OnBnClickedBtnNewTcpPi();
    void OnBnClickedBtnReportSlaveId();
    void OnBnClickedBtnMaskWriteRegister();
    void OnBnClickedBtnWriteAndReadRegisters();
    void OnBnClickedBtnSendRawRequest();
    void OnBnClickedBtnReceiveConfirmation();
    void OnBnClickedBtnTypedWriteRegisters();
    void OnBnClickedBtnRtuSetSerialMode();
    void OnBnClickedBtnRtuGetSerialMode();
    void OnBnClickedBtnRtuSetRts();
    void OnBnClickedBtnRtuGetRts();
    void OnBnClickedBtnRtuSetRtsDelay();
    void OnBnClickedBtnRtuGetRtsDelay();

    // Makes the call through the call path and shows its status line; its return value is
    // m_ret then (-1 for a call refused untried).
    void MakeCall(const CallRequest& request);
    // A decimal field as the master window reads its fields.
    int DecimalFieldValue(const CWnd& field);
    // A field's whole text; false when it fills the text's whole capacity and may have been cut.
    bool WholeFieldText(const CWnd& field, std::u16string* text);
    // A mode chosen from a list of names by its index; -1 when the text names none.
    int ChosenMode(const CWnd& list, std::span<const char16_t* const> names);
    // The mode a getter returned shown in its list, or the number where it names none.
    void ShowMode(CComboBox& list, std::span<const char16_t* const> names, int mode);

    CallPath& m_calls;

    // The calls' outcome, kept as the master window keeps its calls'.
    std::size_t m_converted{};
    WCHAR m_status[kStatusCapacity]{};
    WCHAR m_errText[kErrTextCapacity]{};
    WCHAR m_fieldText[kFieldTextCapacity]{};
    int m_errno{};
    int m_ret{};

    std::uint8_t m_identity[kIdentityCapacity]{};
    std::uint16_t m_writeRegs[MODBUS_MAX_WR_WRITE_REGISTERS]{};
    std::uint16_t m_readRegs[MODBUS_MAX_WR_READ_REGISTERS]{};
    std::uint8_t m_confirmation[MODBUS_MAX_ADU_LENGTH]{};

    CEdit m_editSlave;
    CEdit m_editNode;
    CEdit m_editService;
    CComboBox m_comboSerialMode;
    CComboBox m_comboRts;
    CEdit m_editRtsDelay;
    CEdit m_editIdentityMax;
    CEdit m_editIdentitySlaveId;
    CEdit m_editIdentityRun;
    CEdit m_editIdentityBytes;
    CEdit m_editIdentityData;
    CEdit m_editMaskAddr;
    CEdit m_editMaskAnd;
    CEdit m_editMaskOr;
    CEdit m_editWriteReadWriteAddr;
    CEdit m_editWriteReadWriteNb;
    CEdit m_editWriteReadWriteData;
    CEdit m_editWriteReadReadAddr;
    CEdit m_editWriteReadReadNb;
    CEdit m_editWriteReadReadData;
    CEdit m_editRawRequest;
    CEdit m_editRawConfirmation;
    CEdit m_editTypedValue;
    CEdit m_editTypedAddr;
    CComboBox m_comboValueType;
    CComboBox m_comboWordOrder;
    CEdit m_editTypedRegisters;
    CEdit m_editReturn;
};
