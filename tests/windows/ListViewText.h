#pragma once

// A list view's rows in another process, read as a screen reader reads them: the list view's own
// item texts, through memory of that process, since a list view message carries a pointer.
// Without <windows.h>, as ProgramUnderTest.h, so that tests that also read the resource tables
// can use it.

#include <string>

struct HWND__;
using HWND = HWND__*;

int ListViewRowCount(HWND dialog, int id);
std::wstring ListViewCell(HWND dialog, int id, int row, int column);
// Waits until a row's cell in column is text: that row, or -1 when none comes to be.
int WaitForRowWithCell(HWND dialog, int id, int column, const std::wstring& text);
// Waits until the list's last row's cell in column is text; false when it never is.
bool WaitForLastRowCell(HWND dialog, int id, int column, const std::wstring& text);
