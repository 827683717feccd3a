/*
 * Both directions use only the widget's horizontal logical resolution and round to nearest, so at
 * 96 dpi 7 pixels make 105 twips.
 */
#include "common/ui/Twips.h"

#include <QWidget>

#include <cmath>

namespace movara {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

int TwipsToPixels(int twips, const QWidget& widget) {
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / kTwipsPerInch));
}

int PixelsToTwips(int pixels, const QWidget& widget) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / widget.logicalDpiX()));
}

}  // namespace movara
