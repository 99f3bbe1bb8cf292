#include "AutoComplete.h"

// The Win32 back end offers no completion list yet: the field takes what is typed, as before.
BOOL SetAutoCompleteSource(CEdit& /*edit*/, AutoCompleteSource /*source*/) {
    return FALSE;
}
