// The Win32 back end's drop-down box selection, for the layer's CComboBox.

#include <windows.h>

#include "BackEnd.h"

namespace backend {

int ComboSelection(NativeWindow* combo) {
    const LRESULT index = SendMessageW(reinterpret_cast<HWND>(combo), CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

}  // namespace backend
