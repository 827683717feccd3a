#include "common/ui/Twips.h"

#include <QWidget>

#include <cmath>

namespace movara {

int TwipsToPixels(int twips, const QWidget& widget) {
    constexpr double twipsPerInch = 1440.0;
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / twipsPerInch));
}

}  // namespace movara
