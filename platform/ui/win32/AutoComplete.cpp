#include "AutoComplete.h"

#include <utility>

#include "ShellAutoComplete.h"

// The shell's list shows one string per entry, the one choosing puts into the field: a note has
// no place in it.
BOOL SetAutoCompleteSource(CEdit& edit, AutoCompleteSource source) {
    const auto texts = [source = std::move(source)] {
        std::vector<std::u16string> candidates;
        for (AutoCompleteEntry& entry : source()) candidates.push_back(std::move(entry.text));
        return candidates;
    };
    return win32::AttachShellAutoComplete(edit.Widget(), texts) ? TRUE : FALSE;
}
