// FC5, FC6, FC15 and FC16: read a start address (and a length), store the blank-separated
// hexadecimal tokens of the send-data field in the send buffer, and make one write call. The
// buffers keep their values between clicks; element 0 is shared by the single and the multiple
// write of each kind.

#include "ModbusMasterDlg.h"
#include "SendTokens.h"

template <typename Value, typename Element>
void CModbusMasterDlg::RunSingleWrite(const CEdit& addrField, const CEdit& dataField,
                                      int (*write)(modbus_t*, int, Value), Element& element0) {
    WCHAR dataText[kDataTextCapacity];  // the field's text fills it, terminator included
    m_addr = DecimalFieldValue(addrField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    StoreSendTokens(dataText, &element0, 1);
    m_ret = DataCall([&] { return write(m_ctx, m_addr, element0); });
    ComposeReturnValueStatus(m_ret == 1);
    ShowStatus();
}

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunMultipleWrite(const CEdit& addrField, const CEdit& nbField,
                                        const CEdit& dataField,
                                        int (*write)(modbus_t*, int, int, const Element*),
                                        Element (&source)[Capacity]) {
    WCHAR dataText[kDataTextCapacity];  // the field's text fills it, terminator included
    m_addr = DecimalFieldValue(addrField);
    m_nb = DecimalFieldValue(nbField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    StoreSendTokens(dataText, source, Capacity);  // every token, whatever the length says
    m_ret = DataCall([&] { return write(m_ctx, m_addr, m_nb, source); });
    ComposeCountStatus();
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnWriteBit() {
    RunSingleWrite(m_editWriteBitAddr, m_editWriteBitData, modbus_write_bit, m_writeBits[0]);
}

void CModbusMasterDlg::OnBnClickedBtnWriteRegister() {
    RunSingleWrite(m_editWriteRegAddr, m_editWriteRegData, modbus_write_register, m_writeRegs[0]);
}

void CModbusMasterDlg::OnBnClickedBtnWriteBits() {
    RunMultipleWrite(m_editWriteBitsAddr, m_editWriteBitsNb, m_editWriteBitsData, modbus_write_bits,
                     m_writeBits);
}

void CModbusMasterDlg::OnBnClickedBtnWriteRegisters() {
    RunMultipleWrite(m_editWriteRegsAddr, m_editWriteRegsNb, m_editWriteRegsData,
                     modbus_write_registers, m_writeRegs);
}
