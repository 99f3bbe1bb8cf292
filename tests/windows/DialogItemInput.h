#pragma once

// Typing into and clicking the controls of a program's other windows, as ProgramUnderTest does
// for its master window. Without <windows.h>, so that tests that read the resource IDs can use
// it.

#include <string>

struct HWND__;
using HWND = HWND__*;

void TypeIntoDialogItem(HWND dialog, int id, const std::wstring& text);
void ClickDialogItem(HWND dialog, int id);
