#pragma once

// Text put on the clipboard by a window, as the user's Copy would put it there.

#include "Wnd.h"

// Lines end in "\n", which becomes the platform's own line end on the clipboard ("\r\n" on
// Windows). FALSE when the clipboard could not be had.
BOOL CopyTextToClipboard(const CWnd& owner, const WCHAR* text);
