#include "ComboBox.h"

#include "BackEnd.h"

int CComboBox::AddString(const WCHAR* text) {
    return m_window != nullptr ? backend::AddComboString(m_window, text) : -1;
}

int CComboBox::GetCurSel() const {
    return m_window != nullptr ? backend::ComboSelection(m_window) : -1;
}

int CComboBox::SetCurSel(int index) {
    return m_window != nullptr && index >= 0 ? backend::SetComboSelection(m_window, index) : -1;
}
