#include <string>
#include <utility>
#include <vector>

#include "BackEnd.h"
#include "ShellAutoComplete.h"
#include "Win32Bridge.h"

namespace backend {

bool AttachAutoComplete(NativeWindow* edit, AutoCompleteSource source) {
    // The shell's list shows one string per entry, the one choosing puts into the field: a note
    // has no place in it.
    const auto texts = [source = std::move(source)] {
        std::vector<std::u16string> candidates;
        for (AutoCompleteEntry& entry : source()) candidates.push_back(std::move(entry.text));
        return candidates;
    };
    return win32::AttachShellAutoComplete(Hwnd(edit), texts);
}

}  // namespace backend
