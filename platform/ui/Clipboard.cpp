#include "Clipboard.h"

#include "BackEnd.h"

BOOL CopyTextToClipboard(const CWnd& owner, const WCHAR* text) {
    return backend::CopyToClipboard(owner.Handle(), text) ? TRUE : FALSE;
}
