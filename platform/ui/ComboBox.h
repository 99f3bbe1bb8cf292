#pragma once

// A drop-down box: a list of strings and, unless it is a drop-down list, an edit part that holds
// the current text. A choice the user makes comes to the dialog as CBN_SELCHANGE.

#include "Wnd.h"

class CComboBox : public CWnd {
public:
    // Adds text at the end of the list; returns its index, or -1 when the box is not bound.
    int AddString(const WCHAR* text);
    // Selects item index, which also puts its text into the edit part; returns index or -1.
    int SetCurSel(int index);
    // The item selected; -1 when none is.
    int GetCurSel() const;
};
