// FC5, FC6, FC15 and FC16: read a start address (and a length), store the blank-separated
// hexadecimal tokens of the send-data field in the send buffer, and make one write call. The
// buffers keep their values between clicks; element 0 is shared by the single and the multiple
// write of each kind.

#include "ModbusMasterDlg.h"
#include "SendTokens.h"

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunSingleWrite(LibraryFunction function, const CEdit& addrField,
                                      const CEdit& dataField, Element (&buffer)[Capacity]) {
    WCHAR dataText[kDataTextCapacity];  // the field's text fills it, terminator included
    m_addr = DecimalFieldValue(addrField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    StoreSendTokens(dataText, &buffer[0], 1);
    MakeCall(DataRequest(function, m_addr, 1, std::span(buffer).first(1)));
    ShowStatus();
}

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunMultipleWrite(LibraryFunction function, const CEdit& addrField,
                                        const CEdit& nbField, const CEdit& dataField,
                                        Element (&source)[Capacity]) {
    WCHAR dataText[kDataTextCapacity];  // the field's text fills it, terminator included
    m_addr = DecimalFieldValue(addrField);
    m_nb = DecimalFieldValue(nbField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    StoreSendTokens(dataText, source, Capacity);  // every token, whatever the length
    MakeCall(DataRequest(function, m_addr, m_nb, source));
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnWriteBit() {
    RunSingleWrite(LibraryFunction::WriteBit, m_editWriteBitAddr, m_editWriteBitData, m_writeBits);
}

void CModbusMasterDlg::OnBnClickedBtnWriteRegister() {
    RunSingleWrite(LibraryFunction::WriteRegister, m_editWriteRegAddr, m_editWriteRegData,
                   m_writeRegs);
}

void CModbusMasterDlg::OnBnClickedBtnWriteBits() {
    RunMultipleWrite(LibraryFunction::WriteBits, m_editWriteBitsAddr, m_editWriteBitsNb,
                     m_editWriteBitsData, m_writeBits);
}

void CModbusMasterDlg::OnBnClickedBtnWriteRegisters() {
    RunMultipleWrite(LibraryFunction::WriteRegisters, m_editWriteRegsAddr, m_editWriteRegsNb,
                     m_editWriteRegsData, m_writeRegs);
}
