// The Win32 back end's clipboard: the text as CF_UNICODETEXT, its lines ending in "\r\n", in
// memory the system then owns.

#include <windows.h>

#include <algorithm>
#include <string>

#include "BackEnd.h"

namespace backend {

bool CopyToClipboard(NativeWindow* owner, std::u16string_view lines) {
    std::u16string text;
    for (const char16_t c : lines) {
        if (c == u'\n') text += u'\r';
        text += c;
    }
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    if (auto* place = static_cast<char16_t*>(GlobalLock(memory))) {
        std::copy(text.begin(), text.end(), place);
        place[text.size()] = 0;
        GlobalUnlock(memory);
    }
    bool copied = false;
    if (OpenClipboard(reinterpret_cast<HWND>(owner))) {
        EmptyClipboard();
        copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        CloseClipboard();
    }
    if (!copied) GlobalFree(memory);
    return copied;
}

}  // namespace backend
