#pragma once

// A dialog window of the Win32 back end: made from the program's own template, every message
// delivered to its host first, its controls laid out by its resizing record; opened within the
// work area of its screen, and scrolled to every control while smaller than its first size.

#include <functional>
#include <span>
#include <vector>

#include "DialogLayoutEntry.h"
#include "DialogWindowHost.h"
#include "Win32Bridge.h"

struct DialogState {
    unsigned templateId = 0;
    DialogWindowHost* host = nullptr;
    std::span<const DialogLayoutEntry> layout;
    const std::function<bool(NativeWindow*)>* initialize = nullptr;
    WNDPROC systemProcedure = nullptr;
    std::vector<HWND> controls;  // in template order
    std::vector<ControlPlace> firstPlaces;
    SIZE firstSize{};
    POINT scrolled{};      // how far the controls are scrolled, each way
    bool placing = false;  // the scroll bars' own change of the client size comes back here
    bool ended = false;
    int result = 0;
};

// The state of one of these windows; null for any other window.
DialogState* StateOf(HWND window);

// The dialog of the template, owned by owner; null when the system could not make it.
HWND CreateTemplateDialog(unsigned templateId, HWND owner, DialogWindowHost& host,
                          const std::function<bool(NativeWindow*)>& initialize);
