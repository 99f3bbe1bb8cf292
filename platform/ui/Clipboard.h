#pragma once

// Text put on the clipboard by a window, as the user's Copy would put it there.

#include "Wnd.h"

// Line ends as the platform's own text has them ("\r\n" on Windows, "\n" on Linux) are the
// caller's: the text goes as it is. FALSE when the clipboard could not be had.
BOOL CopyTextToClipboard(const CWnd& owner, const WCHAR* text);
