#pragma once

// Completion for an edit control, as the platform's own text fields offer it: typing, or the
// Down key, opens a list of the entries that match the field's text, and choosing one puts its
// text into the field. The field still takes any text.

#include <functional>
#include <string>
#include <vector>

#include "Wnd.h"

struct AutoCompleteEntry {
    std::u16string text;  // what choosing the entry puts into the field
    std::u16string note;  // shown beside the text where it helps; may be empty
};

// Asked each time the list opens, so that it offers what is there at that moment.
using AutoCompleteSource = std::function<std::vector<AutoCompleteEntry>()>;

// Replaces any completion the field had; FALSE when the edit is bound to no window.
BOOL SetAutoCompleteSource(CEdit& edit, AutoCompleteSource source);
