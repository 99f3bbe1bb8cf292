/*
 * Converts template measures to pixels by way of the dialog font: DialogFontOf builds the font,
 * BaseUnitsOf measures it, and ToPixels scales rectangles by those units.
 */
#include "DialogUnits.h"

#include <QFontMetrics>
#include <cstdlib>

namespace {
constexpr int kLogicalDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr char kStandInFace[] = "IPAPGothic";
}  // namespace

int MulDiv(int number, int numerator, int denominator) {
    // The product is taken in 64 bits, since two int factors can overflow an int. The denominator
    // must not be zero.
    const long long product = static_cast<long long>(number) * numerator;
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    // For 50 / 4 the quotient is 12 and the remainder 2; twice 2 reaches 4, so the result is 13.
    // For -50 / 4 it is -13, and 49 / 4 stays 12.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(denominator))) {
        quotient += (product < 0) != (denominator < 0) ? -1 : 1;
    }
    return static_cast<int>(quotient);
}

QFont DialogFontOf(const DialogFont& font) {
    QFont result(QString::fromLatin1(kStandInFace));
    result.setStyleHint(QFont::SansSerif);
    // A font of 9 points becomes 9 * 96 / 72 = 12 pixels.
    result.setPixelSize(MulDiv(font.pointSize, kLogicalDotsPerInch, kPointsPerInch));
    return result;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing the width of 52 letters by 26 gives twice the average, so adding 1 and halving
    // rounds it: a width of 338 gives 13, then 7 for an average of 6.5.
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

QRect ToPixels(const DialogRect& rect, DialogBaseUnits units) {
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height: with a base width of 7, 50 units are 87.5 and so 88 pixels.
    return {MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.cx, units.x, 4),
            MulDiv(rect.cy, units.y, 8)};
}
