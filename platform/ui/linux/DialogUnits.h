#pragma once

// Dialog units to pixels, from the dialog font's base units.

#include <QFont>
#include <QRect>

#include "Resources.h"

struct DialogBaseUnits {
    int x;  // the width of four horizontal dialog units
    int y;  // the font's line height: eight vertical units
};

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator);

// The font a template names, mapped to what this system has: Ume UI Gothic stands in for the
// platform's UI Gothic, at the pixel size that the point size gives at 96 dots per inch.
QFont DialogFontOf(const DialogFont& font);

DialogBaseUnits BaseUnitsOf(const QFont& font);

QRect ToPixels(const DialogRect& rect, DialogBaseUnits units);
