#pragma once

// The shell's own autocomplete (IAutoComplete2) on an edit control. The shell's COM headers
// need <windows.h>, whose names clash with the layer's Win32-shaped ones, so this interface
// takes plain types and only its source file includes them.

#include <functional>
#include <string>
#include <vector>

struct HWND__;  // the system's window handle type

namespace win32 {

// What choosing each candidate puts into the field, asked for afresh each time the list opens.
using CompletionTexts = std::function<std::vector<std::u16string>()>;

// Typing, or the Down key, in the edit opens the list of the candidates that start with its
// text. A later call for the same edit gives its list the new texts. The shell lets go of the
// list, and of texts, when the edit is destroyed. Needs a COM apartment on the edit's thread.
bool AttachShellAutoComplete(HWND__* edit, CompletionTexts texts);

}  // namespace win32
