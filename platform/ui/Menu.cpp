/*
 * Keeps appended items in a list and, when the menu belongs to a window, adds them to that
 * window's menu too.
 */
#include "Menu.h"

#include "BackEnd.h"

BOOL CMenu::AppendMenuW(UINT flags, UINT_PTR id, const WCHAR* text) {
    const std::u16string itemText = text != nullptr ? text : u"";
    // The window is asked first, so an item it refuses does not enter the list either. A menu
    // without a window just records the item.
    if (m_window != nullptr && !backend::AppendWindowMenuItem(m_window, flags, id, itemText)) {
        return FALSE;
    }
    m_items.push_back({flags, static_cast<UINT>(id), itemText});
    return TRUE;
}
