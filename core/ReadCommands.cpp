// FC1 to FC4: read a start address and a length, make one read call, show the values read in
// hexadecimal in the frame's data field and the outcome in the Return Code field.

#include <algorithm>

#include "ModbusMasterDlg.h"
#include "ReadDisplay.h"

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunRead(const CEdit& addrField, const CEdit& nbField, CEdit& dataField,
                               int (*read)(modbus_t*, int, int, Element*),
                               Element (&destination)[Capacity], int digits) {
    WCHAR dataText[kDataTextCapacity];
    dataText[0] = 0;
    m_addr = DecimalFieldValue(addrField);
    m_nb = DecimalFieldValue(nbField);
    m_ret = DataCall([&] { return read(m_ctx, m_addr, m_nb, destination); });
    if (ReturnedCount()) {
        FormatReadValues(dataText, kDataTextCapacity, destination,
                         std::min<int>(m_nb, static_cast<int>(Capacity)), digits);
    }
    ComposeCountStatus();
    dataField.SetWindowTextW(dataText);
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnReadBits() {
    RunRead(m_editReadBitsAddr, m_editReadBitsNb, m_editReadBitsData, modbus_read_bits, m_readBits,
            kBitDigits);
}

void CModbusMasterDlg::OnBnClickedBtnReadInputBits() {
    RunRead(m_editReadInputBitsAddr, m_editReadInputBitsNb, m_editReadInputBitsData,
            modbus_read_input_bits, m_readBits, kBitDigits);
}

void CModbusMasterDlg::OnBnClickedBtnReadRegisters() {
    RunRead(m_editReadRegsAddr, m_editReadRegsNb, m_editReadRegsData, modbus_read_registers,
            m_readRegs, kRegisterDigits);
}

void CModbusMasterDlg::OnBnClickedBtnReadInputRegisters() {
    RunRead(m_editReadInputRegsAddr, m_editReadInputRegsNb, m_editReadInputRegsData,
            modbus_read_input_registers, m_readRegs, kRegisterDigits);
}
