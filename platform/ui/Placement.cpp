#include "Placement.h"

#include <algorithm>

namespace {

// The least share of its width, in percent, that a window keeps when it is narrowed to open
// beside its owner rather than over it.
constexpr int kNarrowestBesidePercent = 66;

int Right(const ControlPlace& place) {
    return place.x + place.width;
}

int Bottom(const ControlPlace& place) {
    return place.y + place.height;
}

// How much of the owner a window at this place covers, in square pixels.
long long Covered(const ControlPlace& owner, const ControlPlace& window) {
    const long long width = std::min(Right(owner), Right(window)) - std::max(owner.x, window.x);
    const long long height = std::min(Bottom(owner), Bottom(window)) - std::max(owner.y, window.y);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

ControlPlace PlaceBeside(const ControlPlace& owner, const ControlPlace& window,
                         const ControlPlace& workArea) {
    ControlPlace place{0, 0, std::min(window.width, workArea.width),
                       std::min(window.height, workArea.height)};
    place.y = std::clamp(owner.y, workArea.y, Bottom(workArea) - place.height);
    if (Right(owner) + place.width <= Right(workArea)) {
        place.x = Right(owner);
    } else if (owner.x - place.width >= workArea.x) {
        place.x = owner.x - place.width;
    } else if (const int room = std::max(Right(workArea) - Right(owner), owner.x - workArea.x);
               room * 100 >= place.width * kNarrowestBesidePercent) {
        place.width = room;
        place.x =
            Right(workArea) - Right(owner) >= owner.x - workArea.x ? Right(owner) : workArea.x;
    } else {
        ControlPlace right = place;
        right.x = Right(workArea) - place.width;
        ControlPlace left = place;
        left.x = workArea.x;
        place = Covered(owner, left) < Covered(owner, right) ? left : right;
    }
    return place;
}
