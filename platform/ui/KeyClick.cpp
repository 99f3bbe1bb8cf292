#include "KeyClick.h"

#include "BackEnd.h"

BOOL SetKeyClick(CDialog& dialog, int controlId, WCHAR letter, BOOL shift, int buttonId) {
    NativeWindow* control = backend::Control(dialog.Handle(), controlId);
    NativeWindow* button = backend::Control(dialog.Handle(), buttonId);
    if (control == nullptr || button == nullptr) return FALSE;
    return backend::AddKeyClick(control, letter, shift != FALSE, button) ? TRUE : FALSE;
}
