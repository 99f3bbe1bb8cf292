#include "ModbusMasterDlg.h"

#include "platform/crt/Conversion.h"
#include "platform/ui/LiveRegion.h"
#include "res/resource.h"

CModbusMasterDlg::CModbusMasterDlg() : CDialogEx(IDD_MASTER_DIALOG) {}

// The handlers and ShowStatus work through these CEdit members, so a new field needs its binding
// here before any of them can use it.
void CModbusMasterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NETADDR, m_editNetAddr);
    DDX_Control(pDX, IDC_EDIT_RB_ADDR, m_editReadBitsAddr);
    DDX_Control(pDX, IDC_EDIT_RB_NB, m_editReadBitsNb);
    DDX_Control(pDX, IDC_EDIT_RB_DATA, m_editReadBitsData);
    DDX_Control(pDX, IDC_EDIT_RIB_ADDR, m_editReadInputBitsAddr);
    DDX_Control(pDX, IDC_EDIT_RIB_NB, m_editReadInputBitsNb);
    DDX_Control(pDX, IDC_EDIT_RIB_DATA, m_editReadInputBitsData);
    DDX_Control(pDX, IDC_EDIT_RR_ADDR, m_editReadRegsAddr);
    DDX_Control(pDX, IDC_EDIT_RR_NB, m_editReadRegsNb);
    DDX_Control(pDX, IDC_EDIT_RR_DATA, m_editReadRegsData);
    DDX_Control(pDX, IDC_EDIT_RIR_ADDR, m_editReadInputRegsAddr);
    DDX_Control(pDX, IDC_EDIT_RIR_NB, m_editReadInputRegsNb);
    DDX_Control(pDX, IDC_EDIT_RIR_DATA, m_editReadInputRegsData);
    DDX_Control(pDX, IDC_EDIT_WB_ADDR, m_editWriteBitAddr);
    DDX_Control(pDX, IDC_EDIT_WB_DATA, m_editWriteBitData);
    DDX_Control(pDX, IDC_EDIT_WR_ADDR, m_editWriteRegAddr);
    DDX_Control(pDX, IDC_EDIT_WR_DATA, m_editWriteRegData);
    DDX_Control(pDX, IDC_EDIT_WBS_ADDR, m_editWriteBitsAddr);
    DDX_Control(pDX, IDC_EDIT_WBS_NB, m_editWriteBitsNb);
    DDX_Control(pDX, IDC_EDIT_WBS_DATA, m_editWriteBitsData);
    DDX_Control(pDX, IDC_EDIT_WRS_ADDR, m_editWriteRegsAddr);
    DDX_Control(pDX, IDC_EDIT_WRS_NB, m_editWriteRegsNb);
    DDX_Control(pDX, IDC_EDIT_WRS_DATA, m_editWriteRegsData);
    DDX_Control(pDX, IDC_EDIT_RETURN, m_editReturn);
}

BOOL CModbusMasterDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // Each click's answer is spoken as it comes, while the focus stays on the button.
    MarkAsLiveRegion(m_editReturn);
    return TRUE;
}

const MessageMap* CModbusMasterDlg::GetMessageMap() const {
    using T = CModbusMasterDlg;
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_BTN_CONNECT, &T::OnBnClickedBtnConnect),
        message_map::Clicked(IDC_BTN_READ_BITS, &T::OnBnClickedBtnReadBits),
        message_map::Clicked(IDC_BTN_READ_INPUT_BITS, &T::OnBnClickedBtnReadInputBits),
        message_map::Clicked(IDC_BTN_READ_REGISTERS, &T::OnBnClickedBtnReadRegisters),
        message_map::Clicked(IDC_BTN_READ_INPUT_REGISTERS, &T::OnBnClickedBtnReadInputRegisters),
        message_map::Clicked(IDC_BTN_WRITE_BIT, &T::OnBnClickedBtnWriteBit),
        message_map::Clicked(IDC_BTN_WRITE_REGISTER, &T::OnBnClickedBtnWriteRegister),
        message_map::Clicked(IDC_BTN_WRITE_BITS, &T::OnBnClickedBtnWriteBits),
        message_map::Clicked(IDC_BTN_WRITE_REGISTERS, &T::OnBnClickedBtnWriteRegisters),
        message_map::Clicked(IDC_BTN_CLOSE, &T::OnBnClickedBtnClose),
        message_map::Clicked(IDC_BTN_FREE, &T::OnBnClickedBtnFree),
    };
    // The base class is named explicitly: a plain GetMessageMap() would be a virtual call back
    // into this function while its static is still being initialised.
    static const MessageMap map{CDialogEx::GetMessageMap(), entries};
    return &map;
}

int CModbusMasterDlg::DecimalFieldValue(const CWnd& field) {
    return ::DecimalFieldValue(field, m_fieldText);
}

void CModbusMasterDlg::MakeCall(const CallRequest& request) {
    m_calls.Make(request, {m_ret, m_errno, m_errText, m_status, m_converted});
}

// Shows whatever was composed last, so a handler that skips composing would repeat the previous
// command's line.
void CModbusMasterDlg::ShowStatus() {
    m_editReturn.SetWindowTextW(m_status);
}

bool CModbusMasterDlg::RepeatClick(const CallRequest& request) {
    return RunRead(request) || RepeatWrite(request) || RepeatProgramClick(request);
}
