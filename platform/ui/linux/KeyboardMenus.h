#pragma once

// A menu opened from the keyboard starts with its first item highlighted, as the platform opens
// one: a screen reader then names the menu and that item as it opens, and Enter chooses it.

// From now on, a menu that a control opens for a context-menu key (the Menu key, Shift+F10)
// starts on its first item; once per process is enough.
void HighlightKeyboardMenus();

// Highlights the first item that can be chosen in the menu that opens next, once it shows.
void HighlightFirstItemOfNextMenu();
