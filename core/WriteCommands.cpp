// FC5, FC6, FC15 and FC16: read a start address (and a length), store the blank-separated
// hexadecimal tokens of the send-data field in the send buffer, and make one write call. The
// buffers keep their values between clicks; element 0 is shared by the single and the multiple
// write of each kind.

#include "ModbusMasterDlg.h"
#include "platform/crt/Conversion.h"

namespace {

constexpr WCHAR kTokenDelimiters[] = u" ";
constexpr int kTokenBase = 16;

// The element takes the low bits of the token's 32-bit value.
template <typename Element>
Element TokenValue(const WCHAR* token) {
    return static_cast<Element>(wcstol(token, nullptr, kTokenBase));
}

}  // namespace

template <typename Value, typename Element>
void CModbusMasterDlg::RunSingleWrite(const CEdit& addrField, const CEdit& dataField,
                                      int (*write)(modbus_t*, int, Value), Element& element0) {
    WCHAR dataText[kDataTextCapacity] = {};
    m_addr = DecimalFieldValue(addrField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    WCHAR* context = nullptr;
    if (const WCHAR* token = wcstok_s(dataText, kTokenDelimiters, &context)) {
        element0 = TokenValue<Element>(token);
    }
    m_ret = DataCall([&] { return write(m_ctx, m_addr, element0); });
    ComposeReturnValueStatus(m_ret == 1);
    ShowStatus();
}

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunMultipleWrite(const CEdit& addrField, const CEdit& nbField,
                                        const CEdit& dataField,
                                        int (*write)(modbus_t*, int, int, const Element*),
                                        Element (&source)[Capacity]) {
    WCHAR dataText[kDataTextCapacity] = {};
    m_addr = DecimalFieldValue(addrField);
    m_nb = DecimalFieldValue(nbField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    // Every token is stored, whatever the length says; tokens beyond the buffer are dropped.
    WCHAR* context = nullptr;
    std::size_t index = 0;
    for (const WCHAR* token = wcstok_s(dataText, kTokenDelimiters, &context);
         token != nullptr && index < Capacity;
         token = wcstok_s(nullptr, kTokenDelimiters, &context)) {
        source[index++] = TokenValue<Element>(token);
    }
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
