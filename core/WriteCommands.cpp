// FC5, FC6, FC15 and FC16: read a start address (and a length), store the blank-separated
// hexadecimal tokens of the send-data field in the send buffer, and make one write call. The
// buffers keep their values between clicks; element 0 is shared by the single and the multiple
// write of each kind. A repeated write stores the values it sends in the same buffer.

#include <algorithm>

#include "ModbusMasterDlg.h"
#include "SendTokens.h"

namespace {

template <typename Element, std::size_t Capacity>
void StoreValues(std::span<Element> values, Element (&buffer)[Capacity]) {
    std::copy_n(values.begin(), std::min(values.size(), Capacity), buffer);
}

}  // namespace

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::WriteOneFrom(const CallRequest& asked, Element (&buffer)[Capacity]) {
    m_addr = asked.arguments.address;
    MakeCall(OnBuffer(asked, std::span(buffer).first(1)));
    ShowStatus();
}

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunSingleWrite(LibraryFunction function, const CEdit& addrField,
                                      const CEdit& dataField, Element (&buffer)[Capacity]) {
    WCHAR dataText[kDataTextCapacity];  // the field's text fills it, terminator included
    const int address = DecimalFieldValue(addrField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    StoreSendTokens(dataText, &buffer[0], 1);
    WriteOneFrom({.function = function, .arguments = {.address = address, .count = 1}}, buffer);
}

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::WriteFrom(const CallRequest& asked, Element (&source)[Capacity]) {
    m_addr = asked.arguments.address;
    m_nb = asked.arguments.count;
    MakeCall(OnBuffer(asked, source));
    ShowStatus();
}

template <typename Element, std::size_t Capacity>
void CModbusMasterDlg::RunMultipleWrite(LibraryFunction function, const CEdit& addrField,
                                        const CEdit& nbField, const CEdit& dataField,
                                        Element (&source)[Capacity]) {
    WCHAR dataText[kDataTextCapacity];  // the field's text fills it, terminator included
    const int address = DecimalFieldValue(addrField);
    const int count = DecimalFieldValue(nbField);
    dataField.GetWindowTextW(dataText, kDataTextCapacity);
    StoreSendTokens(dataText, source, Capacity);  // every token, whatever the length
    WriteFrom({.function = function, .arguments = {.address = address, .count = count}}, source);
}

bool CModbusMasterDlg::RepeatWrite(const CallRequest& request) {
    switch (request.function) {
        case LibraryFunction::WriteBit:
            StoreValues(request.bits, m_writeBits);
            WriteOneFrom(request, m_writeBits);
            return true;
        case LibraryFunction::WriteRegister:
            StoreValues(request.registers, m_writeRegs);
            WriteOneFrom(request, m_writeRegs);
            return true;
        case LibraryFunction::WriteBits:
            StoreValues(request.bits, m_writeBits);
            WriteFrom(request, m_writeBits);
            return true;
        case LibraryFunction::WriteRegisters:
            StoreValues(request.registers, m_writeRegs);
            WriteFrom(request, m_writeRegs);
            return true;
        default:
            return false;
    }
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
