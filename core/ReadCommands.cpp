// FC1 to FC4: read a start address and a length, make one read call, show the values read in
// hexadecimal in the frame's data field and the outcome in the Return Code field.

#include <algorithm>

#include "ModbusMasterDlg.h"
#include "ReadDisplay.h"

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunRead(LibraryFunction function, const CEdit& addrField,
                               const CEdit& nbField, CEdit& dataField,
                               Element (&destination)[Capacity], int digits) {
    WCHAR dataText[kDataTextCapacity];
    dataText[0] = 0;
    m_addr = DecimalFieldValue(addrField);
    m_nb = DecimalFieldValue(nbField);
    MakeCall(DataRequest(function, m_addr, m_nb, destination));
    if (ReturnedCount()) {
        FormatReadValues(dataText, kDataTextCapacity, destination,
                         std::min<int>(m_nb, static_cast<int>(Capacity)), digits);
    }
    dataField.SetWindowTextW(dataText);
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnReadBits() {
    RunRead(LibraryFunction::ReadBits, m_editReadBitsAddr, m_editReadBitsNb, m_editReadBitsData,
            m_readBits, kBitDigits);
}

void CModbusMasterDlg::OnBnClickedBtnReadInputBits() {
    RunRead(LibraryFunction::ReadInputBits, m_editReadInputBitsAddr, m_editReadInputBitsNb,
            m_editReadInputBitsData, m_readBits, kBitDigits);
}

void CModbusMasterDlg::OnBnClickedBtnReadRegisters() {
    RunRead(LibraryFunction::ReadRegisters, m_editReadRegsAddr, m_editReadRegsNb,
            m_editReadRegsData, m_readRegs, kRegisterDigits);
}

void CModbusMasterDlg::OnBnClickedBtnReadInputRegisters() {
    RunRead(LibraryFunction::ReadInputRegisters, m_editReadInputRegsAddr, m_editReadInputRegsNb,
            m_editReadInputRegsData, m_readRegs, kRegisterDigits);
}
