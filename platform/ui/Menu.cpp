#include "Menu.h"

BOOL CMenu::AppendMenuW(UINT flags, UINT_PTR id, const WCHAR* text) {
    m_items.push_back({flags, static_cast<UINT>(id), text != nullptr ? text : u""});
    return TRUE;
}
