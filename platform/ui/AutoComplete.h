#pragma once

// Completion for an edit control, as the platform's own text fields offer it: typing, or the
// Down key, opens a list of the entries that match the field's text, and choosing one puts its
// text into the field. The field still takes any text.

#include "AutoCompleteSource.h"
#include "Win32Types.h"

class CEdit;

// Replaces any completion the field had; FALSE when the edit is bound to no window.
BOOL SetAutoCompleteSource(CEdit& edit, AutoCompleteSource source);
