#pragma once

// One control's share of a change in the window's size, in percent: move in x and y, grow in x
// and y. The layer clamps each to 0..100. Plain data, so that a back end's window procedure can
// read it beside the system's own headers.

struct DialogLayoutEntry {
    short moveX = 0;
    short moveY = 0;
    short growX = 0;
    short growY = 0;
};

#include <span>

// The resizing record of the program's dialog template templateId: one entry per control in
// template order; empty when it has none.
std::span<const DialogLayoutEntry> DialogLayoutOf(unsigned templateId);

// A control's place in pixels: left, top, width, height.
struct ControlPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the resizing record puts a control of the first place when the window has gained
// gainX and gainY pixels over its first size. Only a gain moves or grows a control; below the
// first size, every control keeps its place.
ControlPlace ResizedPlace(const ControlPlace& first, const DialogLayoutEntry& share, int gainX,
                          int gainY);
