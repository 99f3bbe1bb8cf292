#pragma once

// Where a window opens beside the window that owns it: to its right where the work area has
// room, else to its left, else on the side where it covers the owner least; always within the
// work area (the screen less its task bars and panels), cut to it where larger. Its top is the
// owner's, moved down or up as far as the work area needs.

#include "DialogLayoutEntry.h"

ControlPlace PlaceBeside(const ControlPlace& owner, const ControlPlace& window,
                         const ControlPlace& workArea);
