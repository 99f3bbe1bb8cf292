/*
 * Places a control after a resize by adding its percentage of the gained pixels to its first
 * position and size.
 */
#include "DialogLayoutEntry.h"

#include <algorithm>

namespace {
int Share(int gain, short percent) {
    // A gain of 33 at 50 percent gives 16, the fraction being dropped; a gain of -20 gives 0, and
    // 150 percent counts as 100.
    return std::max(0, gain) * std::clamp<int>(percent, 0, 100) / 100;
}
}  // namespace

ControlPlace ResizedPlace(const ControlPlace& first, const DialogLayoutEntry& share, int gainX,
                          int gainY) {
    return {first.x + Share(gainX, share.moveX), first.y + Share(gainY, share.moveY),
            first.width + Share(gainX, share.growX), first.height + Share(gainY, share.growY)};
}
