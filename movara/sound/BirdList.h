#pragma once
// What the bird-song window shows, apart from its widgets: the rows of its list and the
// place of a preview picture in its box.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace movara::sound {

struct BirdRow {
    QString text;     // one blank, then the bird's name without its extension
    int imageNumber;  // the bird's number among the message images, from 1
};

// The birds among the message images (their ".jpg" entries), in the images' order.
std::vector<BirdRow> BirdRows(const QStringList& messageImages);

// Where a picture of that size shows in the area: scaled by one factor so that it fills
// the area as far as its shape allows, and centred. Empty for an empty picture.
QRect FitPreview(QSize picture, const QRect& area);

}  // namespace movara::sound
