#pragma once

// Dialog units to pixels, from the dialog font's base units as the platform computes them.

#include <QFont>
#include <QRect>

#include "Resources.h"

struct DialogBaseUnits {
    int x;  // average width of A-Z and a-z, rounded
    int y;  // the font's line height
};

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator);

// The font a template names, mapped to what this system has: its Japanese Gothic stands in for
// the platform's UI Gothic, at the pixel size that the point size gives at 96 dots per inch.
QFont DialogFontOf(const DialogFont& font);

DialogBaseUnits BaseUnitsOf(const QFont& font);

QRect ToPixels(const DialogRect& rect, DialogBaseUnits units);
