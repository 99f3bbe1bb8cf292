#pragma once

// An editable drop-down box: a list of strings and an edit part that holds the current text.

#include "Wnd.h"

class CComboBox : public CWnd {
public:
    // Adds text at the end of the list; returns its index, or -1 when the box is not bound.
    int AddString(const WCHAR* text);
    // Selects item index, which also puts its text into the edit part; returns index or -1.
    int SetCurSel(int index);
};
