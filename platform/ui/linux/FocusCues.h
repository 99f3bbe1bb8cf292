#pragma once

// Where the focus is shows from the start, on whichever control has it, and not only once a key
// has moved it: a keyboard user sees where they are, as with the platform's keyboard indicators
// always on.

class QWidget;

// Keeps the focus cues of window shown for as long as it lives.
void ShowFocusCues(QWidget& window);
