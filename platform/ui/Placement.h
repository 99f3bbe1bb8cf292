#pragma once

// Where a window opens beside the window that owns it: to its right where the work area has
// room, else to its left; else narrowed to the wider side's room where that holds most of it (a
// window centred on a wide screen leaves a little less than a traffic window beside it, whose
// lists scroll); else on the side where it covers the owner least. Always within the work area
// (the screen less its task bars and panels), cut to it where larger. Its top is the owner's,
// moved down or up as far as the work area needs.

#include "DialogLayoutEntry.h"

ControlPlace PlaceBeside(const ControlPlace& owner, const ControlPlace& window,
                         const ControlPlace& workArea);
