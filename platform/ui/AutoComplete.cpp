/*
 * Hands the source to the back end only when the edit has a window.
 */
#include "AutoComplete.h"

#include <utility>

#include "BackEnd.h"
#include "Wnd.h"

BOOL SetAutoCompleteSource(CEdit& edit, AutoCompleteSource source) {
    return edit.Handle() != nullptr &&
           backend::AttachAutoComplete(edit.Handle(), std::move(source));
}
