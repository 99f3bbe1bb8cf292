#pragma once

// A menu as a list of items; the window menu of a dialog is one.

#include <string>
#include <vector>

#include "Win32Types.h"

class CMenu {
public:
    struct Item {
        UINT flags;
        UINT id;
        std::u16string text;
    };

    BOOL AppendMenuW(UINT flags, UINT_PTR id = 0, const WCHAR* text = nullptr);
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
