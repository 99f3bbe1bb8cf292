/*
 * Looks up the program's dialogs, icons and strings by ID with linear searches in which the first
 * match wins. A missing entry shows as null, an empty span or a length of 0.
 */
#include "Resources.h"

#include <algorithm>

const DialogTemplate* FindDialogTemplate(UINT id) {
    for (const DialogTemplate* dialog : ProgramResources().dialogs) {
        if (dialog->id == id) return dialog;
    }
    return nullptr;
}

std::span<const DialogLayoutEntry> DialogLayoutOf(unsigned templateId) {
    const DialogTemplate* dialog = FindDialogTemplate(templateId);
    // To the caller, an unknown template looks the same as one without a resizing record.
    return dialog != nullptr ? dialog->layout.entries : std::span<const DialogLayoutEntry>();
}

const IconResource* FindIconResource(UINT id) {
    for (const IconResource& icon : ProgramResources().icons) {
        if (icon.id == id) return &icon;
    }
    return nullptr;
}

int LoadStringW(UINT id, WCHAR* buffer, int capacity) {
    // Without room for even the terminator, the buffer is not touched.
    if (capacity <= 0) return 0;
    // Terminating the buffer before the search leaves an empty string when the ID is not found.
    buffer[0] = 0;
    const auto strings = ProgramResources().strings;
    const auto found = std::find_if(strings.begin(), strings.end(),
                                    [id](const StringResource& s) { return s.id == id; });
    if (found == strings.end()) return 0;
    int length = 0;
    // One place is kept for the terminator, and longer text is cut: "Close" with a capacity of 4
    // is stored as "Clo", and 3 is returned.
    while (found->text[length] != 0 && length + 1 < capacity) {
        buffer[length] = found->text[length];
        ++length;
    }
    buffer[length] = 0;
    return length;
}
