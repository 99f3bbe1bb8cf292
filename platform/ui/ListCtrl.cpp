#include "ListCtrl.h"

#include "BackEnd.h"

int CListCtrl::InsertColumn(int nCol, const WCHAR* lpszColumnHeading, int /*nFormat: left*/,
                            int nWidth) {
    return m_window != nullptr
               ? backend::InsertListColumn(m_window, nCol, lpszColumnHeading, nWidth)
               : -1;
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    return m_window != nullptr && backend::DeleteListColumn(m_window, nCol) ? TRUE : FALSE;
}

BOOL CListCtrl::SetColumnHeading(int nCol, const WCHAR* lpszColumnHeading) {
    return m_window != nullptr && backend::SetListColumnHeading(m_window, nCol, lpszColumnHeading)
               ? TRUE
               : FALSE;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return m_window != nullptr && backend::SetListColumnWidth(m_window, nCol, cx) ? TRUE : FALSE;
}

int CListCtrl::GetStringWidth(const WCHAR* lpsz) const {
    return m_window != nullptr ? backend::ListStringWidth(m_window, lpsz) : 0;
}

int CListCtrl::GetColumnCount() const {
    return m_window != nullptr ? backend::ListColumnCount(m_window) : 0;
}

std::u16string CListCtrl::GetColumnHeading(int nCol) const {
    return m_window != nullptr ? backend::ListColumnHeading(m_window, nCol) : std::u16string();
}

int CListCtrl::GetItemCount() const {
    return m_window != nullptr ? backend::ListRowCount(m_window) : 0;
}

std::u16string CListCtrl::GetItemText(int nItem, int nSubItem) const {
    return m_window != nullptr ? backend::ListCellText(m_window, nItem, nSubItem)
                               : std::u16string();
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const WCHAR* lpszText) {
    return m_window != nullptr && backend::SetListCellText(m_window, nItem, nSubItem, lpszText)
               ? TRUE
               : FALSE;
}

BOOL CListCtrl::DeleteAllItems() {
    if (m_window == nullptr) return FALSE;
    backend::SetListRows(m_window, {});
    return TRUE;
}

std::vector<int> CListCtrl::GetSelectedRows() const {
    return m_window != nullptr ? backend::SelectedListRows(m_window) : std::vector<int>();
}

void CListCtrl::AppendRows(std::span<const ListRow> rows) {
    if (m_window == nullptr || rows.empty()) return;
    // The user who moved up from the newest row reads an older one; anyone else follows.
    const int current = backend::ListCurrentRow(m_window);
    const bool follows = current < 0 || current == backend::ListRowCount(m_window) - 1;
    backend::AppendListRows(m_window, rows, m_rowLimit);
    if (follows) backend::ShowListRow(m_window, backend::ListRowCount(m_window) - 1, current >= 0);
}

void CListCtrl::SetRows(std::span<const ListRow> rows) {
    if (m_window != nullptr) backend::SetListRows(m_window, rows);
}

void CListCtrl::SetCopyPreamble(const WCHAR* lines) {
    if (m_window != nullptr) backend::SetListCopyPreamble(m_window, lines);
}
