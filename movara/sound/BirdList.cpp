/*
 * Turns the message image list into rows for the bird-song list, and places a preview picture in
 * its box. BirdRows keeps only JPEG entries but numbers each by its position among all the images,
 * from 1. FitPreview scales by the smaller of the two ratios and centres the result.
 */
#include "movara/sound/BirdList.h"

#include <algorithm>
#include <cmath>

#include "movara/settings/STR_MISC.h"

namespace movara::sound {

std::vector<BirdRow> BirdRows(const QStringList& messageImages) {
    std::vector<BirdRow> rows;
    for (int i = 0; i < messageImages.size(); ++i) {
        if (IsJpeg(messageImages[i]))
            rows.push_back({QLatin1Char(' ') + StripExtension(messageImages[i]), i + 1});
    }
    return rows;
}

QRect FitPreview(QSize picture, const QRect& area) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    // Example: 400×300 into a 200×200 area gives the factor min(0.5, 0.67) = 0.5, so the picture
    // is 200×150 at offset (0, 25).
    const double factor = std::min(double(area.width()) / picture.width(), double(area.height()) / picture.height());
    const QSize fitted(std::max(1, int(std::lround(picture.width() * factor))),
                       std::max(1, int(std::lround(picture.height() * factor))));
    const QPoint offset((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2);
    return {area.topLeft() + offset, fitted};
}

}  // namespace movara::sound
