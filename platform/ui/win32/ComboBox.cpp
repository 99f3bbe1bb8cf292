/*
 * Forwards to the system's combo box, answering -1 itself without a window or for a negative
 * index.
 */
#include "ComboBox.h"

#include "SystemCalls.h"

int CComboBox::AddString(const WCHAR* text) {
    return m_window != nullptr ? win32::AddComboString(m_window, text) : -1;
}

int CComboBox::SetCurSel(int index) {
    return m_window != nullptr && index >= 0 ? win32::SetComboSelection(m_window, index) : -1;
}
