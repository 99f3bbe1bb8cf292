#pragma once

// A status line that speaks: each text a live region is given is announced to assistive
// technology as it is set, politely and without moving the focus, so that a screen reader says
// what a click did while the user stays on the button. Other fields change silently.

#include "Wnd.h"

// Makes the control a live region; once, after it is bound.
void MarkAsLiveRegion(CWnd& control);
