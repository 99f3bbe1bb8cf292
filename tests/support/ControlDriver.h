#pragma once

// Drives a dialog through its controls as a person would, on whichever back end the build has:
// type into a field, click a button, read what a control shows. It reaches the controls through
// the window layer's seam, so the tests written with it run on every back end.

#include <string>
#include <string_view>

#include "platform/ui/Wnd.h"

class ControlDriver {
public:
    explicit ControlDriver(const CWnd& dialog) : dialog_(dialog) {}

    // The dialog's control with this ID; null when it has none.
    NativeWindow* Control(int id) const;
    std::u16string Text(int id) const;
    // Puts text into the control at once, as the program itself would.
    void SetText(int id, std::u16string_view text) const;
    // Replaces the field's text by typing: select all, erase, type.
    void Type(int id, std::u16string_view text) const;
    void Click(int id) const;

private:
    const CWnd& dialog_;
};
