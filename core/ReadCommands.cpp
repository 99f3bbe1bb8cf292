// FC1 to FC4: read a start address and a length, make one read call, show the values read in
// hexadecimal in the frame's data field and the outcome in the Return Code field.

#include <algorithm>

#include "ModbusMasterDlg.h"
#include "platform/crt/Format.h"

namespace {
constexpr WCHAR kBitItemFormat[] = u"%x ";
constexpr WCHAR kRegisterItemFormat[] = u"%04x ";
}  // namespace

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunRead(const CEdit& addrField, const CEdit& nbField, CEdit& dataField,
                               int (*read)(modbus_t*, int, int, Element*),
                               Element (&destination)[Capacity], const WCHAR* itemFormat) {
    WCHAR dataText[kDataTextCapacity] = {};
    m_addr = DecimalFieldValue(addrField);
    m_nb = DecimalFieldValue(nbField);
    m_ret = DataCall([&] { return read(m_ctx, m_addr, m_nb, destination); });
    const bool success = ReturnedCount();
    if (success) {
        // Each item goes at the end of the text so far, so the text grows in linear time.
        const int items = std::min<int>(m_nb, static_cast<int>(Capacity));
        std::size_t length = 0;
        for (int i = 0; i < items && length + 1 < kDataTextCapacity; ++i) {
            const int written = _snwprintf_s(dataText + length, kDataTextCapacity - length,
                                             _TRUNCATE, itemFormat, destination[i]);
            if (written < 0) break;  // the text is full
            length += static_cast<std::size_t>(written);
        }
    }
    ComposeCountStatus();
    dataField.SetWindowTextW(dataText);
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnReadBits() {
    RunRead(m_editReadBitsAddr, m_editReadBitsNb, m_editReadBitsData, modbus_read_bits, m_readBits,
            kBitItemFormat);
}

void CModbusMasterDlg::OnBnClickedBtnReadInputBits() {
    RunRead(m_editReadInputBitsAddr, m_editReadInputBitsNb, m_editReadInputBitsData,
            modbus_read_input_bits, m_readBits, kBitItemFormat);
}

void CModbusMasterDlg::OnBnClickedBtnReadRegisters() {
    RunRead(m_editReadRegsAddr, m_editReadRegsNb, m_editReadRegsData, modbus_read_registers,
            m_readRegs, kRegisterItemFormat);
}

void CModbusMasterDlg::OnBnClickedBtnReadInputRegisters() {
    RunRead(m_editReadInputRegsAddr, m_editReadInputRegsNb, m_editReadInputRegsData,
            modbus_read_input_registers, m_readRegs, kRegisterItemFormat);
}
