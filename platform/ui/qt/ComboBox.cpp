/*
 * Fills and selects in the bound QComboBox; both calls return -1 when m_window is null or another
 * kind of widget.
 */
#include "ComboBox.h"

#include <QComboBox>

int CComboBox::AddString(const WCHAR* text) {
    auto* combo = qobject_cast<QComboBox*>(m_window);
    if (combo == nullptr) return -1;
    combo->addItem(QString::fromUtf16(text));
    return combo->count() - 1;
}

int CComboBox::SetCurSel(int index) {
    auto* combo = qobject_cast<QComboBox*>(m_window);
    // A rejected index leaves the selection unchanged.
    if (combo == nullptr || index < 0 || index >= combo->count()) return -1;
    combo->setCurrentIndex(index);
    return index;
}
