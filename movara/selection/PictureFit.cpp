/*
 * Finds where a picture goes inside a box: it first tries the box's full height and falls back to
 * its full width, keeping the picture's proportions and centring the result.
 */
#include "movara/selection/PictureFit.h"

#include <cmath>

namespace movara::selection {

namespace {

int scaled(int length, int numerator, int denominator) {
    // Computed in double and rounded to the nearest pixel, so the product cannot overflow int and
    // the result is not truncated.
    return static_cast<int>(std::lround(static_cast<double>(length) * numerator / denominator));
}

}  // namespace

QRect FitIntoBox(QSize box, QSize picture) {
    if (box.isEmpty() || picture.isEmpty())
        return {};
    // For example, a 180×150 box and a 160×120 picture give 200 here, which is more than 180. The
    // full-width branch then gives a height of 135 and a top of 7, so the result is (0, 7, 180,
    // 135).
    const int widthAtFullHeight = scaled(box.height(), picture.width(), picture.height());
    if (widthAtFullHeight <= box.width())
        return {(box.width() - widthAtFullHeight) / 2, 0, widthAtFullHeight, box.height()};
    const int heightAtFullWidth = scaled(box.width(), picture.height(), picture.width());
    return {0, (box.height() - heightAtFullWidth) / 2, box.width(), heightAtFullWidth};
}

}  // namespace movara::selection
