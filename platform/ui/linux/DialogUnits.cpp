#include "DialogUnits.h"

#include <QFontMetrics>
#include <QStringList>
#include <cstdlib>

namespace {
constexpr int kLogicalDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
// Ume UI Gothic's Latin letters have the widths of the original UI Gothic's; IPAPGothic has
// the glyphs it lacks.
constexpr char kStandInFace[] = "Ume UI Gothic";
constexpr char kFallbackFace[] = "IPAPGothic";
// The templates were sized for the original face's 12-pixel bitmap glyphs. Ume UI Gothic's own
// average width would give 6, but its outline advances at 12 pixels are wider than those
// bitmaps, and 6 cuts texts that fit there; at 7 every text of every template fits.
constexpr int kHorizontalBaseUnit = 7;
}  // namespace

int MulDiv(int number, int numerator, int denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(denominator))) {
        quotient += (product < 0) != (denominator < 0) ? -1 : 1;
    }
    return static_cast<int>(quotient);
}

QFont DialogFontOf(const DialogFont& font) {
    QFont result;
    result.setFamilies({QString::fromLatin1(kStandInFace), QString::fromLatin1(kFallbackFace)});
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(MulDiv(font.pointSize, kLogicalDotsPerInch, kPointsPerInch));
    return result;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    return {kHorizontalBaseUnit, QFontMetrics(font).height()};
}

QRect ToPixels(const DialogRect& rect, DialogBaseUnits units) {
    return {MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.cx, units.x, 4),
            MulDiv(rect.cy, units.y, 8)};
}
