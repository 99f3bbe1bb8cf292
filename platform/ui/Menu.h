#pragma once

// A menu as a list of items; the window menu of a dialog is one, whose items also go into the
// window's own menu.

#include <string>
#include <vector>

#include "Win32Types.h"

struct NativeWindow;

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        std::u16string text;
    };

    BOOL AppendMenuW(UINT flags, UINT_PTR id = 0, const WCHAR* text = nullptr);
    // The items appended through this object.
    const std::vector<Item>& Items() const { return m_items; }

private:
    friend class CDialog;  // ties its window menu to its window

    NativeWindow* m_window = nullptr;  // whose window menu this is, if any
    std::vector<Item> m_items;
};
