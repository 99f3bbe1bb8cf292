#pragma once

// A key of a control that stands for a button of its dialog: pressed while the control has the
// focus, it clicks the button, and the dialog's command for it runs as for a click.

#include "Dialog.h"

// Ctrl with the letter, and with Shift when shift is TRUE. FALSE when the dialog has no such
// control or button.
BOOL SetKeyClick(CDialog& dialog, int controlId, WCHAR letter, BOOL shift, int buttonId);
