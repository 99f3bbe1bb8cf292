// FC1 to FC4: read a start address and a length, make one read call, show the values read in
// hexadecimal in the frame's data field and the outcome in the Return Code field.

#include <algorithm>

#include "ModbusMasterDlg.h"
#include "ReadDisplay.h"

CallRequest CModbusMasterDlg::ReadFields(LibraryFunction function, const CEdit& addrField,
                                         const CEdit& nbField) {
    const int address = DecimalFieldValue(addrField);
    const int count = DecimalFieldValue(nbField);
    return {.function = function, .arguments = {.address = address, .count = count}};
}

// After a failure the data field is emptied: it never shows values the call did not read.
template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::ReadInto(const CallRequest& asked, CEdit& dataField,
                                Element (&destination)[Capacity], int digits) {
    WCHAR dataText[kDataTextCapacity];
    dataText[0] = 0;
    m_addr = asked.arguments.address;
    m_nb = asked.arguments.count;
    MakeCall(OnBuffer(asked, destination));
    if (ReturnedCount()) {
        FormatReadValues(dataText, kDataTextCapacity, destination,
                         std::min<int>(m_nb, static_cast<int>(Capacity)), digits);
    }
    dataField.SetWindowTextW(dataText);
    ShowStatus();
}

bool CModbusMasterDlg::RunRead(const CallRequest& asked) {
    switch (asked.function) {
        case LibraryFunction::ReadBits:
            ReadInto(asked, m_editReadBitsData, m_readBits, kBitDigits);
            return true;
        case LibraryFunction::ReadInputBits:
            ReadInto(asked, m_editReadInputBitsData, m_readBits, kBitDigits);
            return true;
        case LibraryFunction::ReadRegisters:
            ReadInto(asked, m_editReadRegsData, m_readRegs, kRegisterDigits);
            return true;
        case LibraryFunction::ReadInputRegisters:
            ReadInto(asked, m_editReadInputRegsData, m_readRegs, kRegisterDigits);
            return true;
        default:
            return false;
    }
}

void CModbusMasterDlg::OnBnClickedBtnReadBits() {
    RunRead(ReadFields(LibraryFunction::ReadBits, m_editReadBitsAddr, m_editReadBitsNb));
}

void CModbusMasterDlg::OnBnClickedBtnReadInputBits() {
    RunRead(
        ReadFields(LibraryFunction::ReadInputBits, m_editReadInputBitsAddr, m_editReadInputBitsNb));
}

void CModbusMasterDlg::OnBnClickedBtnReadRegisters() {
    RunRead(ReadFields(LibraryFunction::ReadRegisters, m_editReadRegsAddr, m_editReadRegsNb));
}

void CModbusMasterDlg::OnBnClickedBtnReadInputRegisters() {
    RunRead(ReadFields(LibraryFunction::ReadInputRegisters, m_editReadInputRegsAddr,
                       m_editReadInputRegsNb));
}
