#pragma once
class QWidget;

namespace movara {

// Window measures given in twips (1440 to the inch) become pixels at the widget's
// logical resolution: 15 twips to the pixel at 96 dpi, rounded to the nearest pixel.
int TwipsToPixels(int twips, const QWidget& widget);
// The other way: pixels at the widget's logical resolution as whole twips.
int PixelsToTwips(int pixels, const QWidget& widget);

}  // namespace movara
