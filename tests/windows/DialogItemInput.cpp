/*
 * Drives controls by window messages; SendMessageW returns only once the control has handled each
 * one.
 */
#include "DialogItemInput.h"

#include <windows.h>

void TypeIntoDialogItem(HWND dialog, int id, const std::wstring& text) {
    SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ClickDialogItem(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}
