/*
 * Shows a call record in the master window's own fields. Show binds the controls on first use,
 * then picks the data field by the record's function and writes the status line last.
 */
#include "MasterWindowEcho.h"

#include "core/ModbusMasterDlg.h"
#include "core/ReadDisplay.h"
#include "res/resource.h"

void MasterWindowEcho::Bind() {
    // The exchange is built on the master window, so the control ids are looked up there.
    CDataExchange exchange(&m_master);
    DDX_Control(&exchange, IDC_EDIT_RETURN, m_editReturn);
    DDX_Control(&exchange, IDC_EDIT_RB_DATA, m_editReadBitsData);
    DDX_Control(&exchange, IDC_EDIT_RIB_DATA, m_editReadInputBitsData);
    DDX_Control(&exchange, IDC_EDIT_RR_DATA, m_editReadRegsData);
    DDX_Control(&exchange, IDC_EDIT_RIR_DATA, m_editReadInputRegsData);
    // Keeps later calls of Show from binding the same controls again.
    m_bound = true;
}

namespace {

template <typename Element>
void ShowValues(CEdit& dataField, const std::vector<Element>& values, int digits) {
    WCHAR dataText[kDataTextCapacity];
    // With no values in the record, a count of 0 is formatted, so the field does not keep an
    // earlier read's values.
    FormatReadValues(dataText, kDataTextCapacity, values.data(), static_cast<int>(values.size()),
                     digits);
    dataField.SetWindowTextW(dataText);
}

}  // namespace

// The record holds the values of a read that returned its count, and none of any other.
void MasterWindowEcho::Show(const CallRecord& record) {
    if (!m_bound) Bind();
    switch (record.function) {
        case LibraryFunction::ReadBits:
            ShowValues(m_editReadBitsData, record.readBits, kBitDigits);
            break;
        case LibraryFunction::ReadInputBits:
            ShowValues(m_editReadInputBitsData, record.readBits, kBitDigits);
            break;
        case LibraryFunction::ReadRegisters:
            ShowValues(m_editReadRegsData, record.readRegisters, kRegisterDigits);
            break;
        case LibraryFunction::ReadInputRegisters:
            ShowValues(m_editReadInputRegsData, record.readRegisters, kRegisterDigits);
            break;
        default:
            // Other functions have no data field here; the values of earlier reads stay, and only
            // the status line below changes.
            break;
    }
    m_editReturn.SetWindowTextW(record.status.c_str());
}
