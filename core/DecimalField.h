#pragma once

// The decimal field value, as every window reads its numeric fields: the field's text, read with
// at most kFieldTextCapacity characters including the terminator, converted to a signed 32-bit
// int as wcstol does with base 10.

#include "platform/crt/Conversion.h"
#include "platform/ui/Wnd.h"

inline constexpr int kFieldTextCapacity = 100;

// text: where the field's text is read to.
inline int DecimalFieldValue(const CWnd& field, WCHAR (&text)[kFieldTextCapacity]) {
    field.GetWindowTextW(text, kFieldTextCapacity);
    return wcstol(text, nullptr, 10);
}
