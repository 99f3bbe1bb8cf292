#pragma once

// A report-view list: columns with headings, rows of cells, rows selected from the keyboard as
// the platform's lists do (arrows, Home and End, Page Up and Down, Shift to extend, Ctrl+A for
// all). Ctrl+C copies the rows selected as text: the copy's preamble, the heading line, then one
// line a row, its cells separated by tabs. A cell holds its whole text, however narrow its
// column: that is what a screen reader reads and a copy takes.

#include <span>
#include <string>
#include <vector>

#include "Wnd.h"

// A row's cells, in column order.
using ListRow = std::vector<std::u16string>;

class CListCtrl : public CWnd {
public:
    // Adds a column at nCol, nWidth pixels wide (LVSCW_AUTOSIZE_USEHEADER: as wide as its
    // heading); returns its index, or -1.
    int InsertColumn(int nCol, const WCHAR* lpszColumnHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = LVSCW_AUTOSIZE_USEHEADER);
    BOOL DeleteColumn(int nCol);
    BOOL SetColumnHeading(int nCol, const WCHAR* lpszColumnHeading);
    // cx pixels, or LVSCW_AUTOSIZE to fit the cells, or LVSCW_AUTOSIZE_USEHEADER for the heading
    // too.
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnCount() const;
    // How wide the text is in pixels in the list's font: with room for the cell's margins, a
    // column's width for it.
    int GetStringWidth(const WCHAR* lpsz) const;
    std::u16string GetColumnHeading(int nCol) const;

    int GetItemCount() const;
    std::u16string GetItemText(int nItem, int nSubItem) const;
    // Gives one cell of a row the list holds a new text; FALSE for no such row or column.
    BOOL SetItemText(int nItem, int nSubItem, const WCHAR* lpszText);
    BOOL DeleteAllItems();
    // The rows selected, first to last.
    std::vector<int> GetSelectedRows() const;

    // Adds rows at the end; beyond the row limit the oldest go. The newest row comes into view
    // unless the user has moved the current row up from the last.
    void AppendRows(std::span<const ListRow> rows);
    // Replaces every row, the first in view and none selected.
    void SetRows(std::span<const ListRow> rows);
    // At most rows rows from now on; 0 for no limit.
    void SetRowLimit(int rows) { m_rowLimit = rows; }
    // Lines (each ending "\r\n") that a copy starts with, before the heading line.
    void SetCopyPreamble(const WCHAR* lines);

private:
    int m_rowLimit = 0;
};
