/*
 * Shows a bitmap in a box of fixed size, measured in twips, through a label placed by hand inside
 * that box. A left-button release on the picture emits clicked. showPicture always clears first,
 * so a file that cannot be read leaves the preview empty rather than keeping the previous picture.
 */
#include "movara/selection/PicturePreview.h"

#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "common/ui/ScreenPixmap.h"
#include "common/ui/Twips.h"
#include "movara/selection/PictureFit.h"
#include "movara/settings/STR_MISC.h"

namespace movara::selection {

namespace {

// Room for the exercise previews, which are 160 pixels wide.
constexpr int kBoxWidthTwips = 2700;
constexpr int kBoxHeightTwips = 2250;

}  // namespace

PicturePreview::PicturePreview(QWidget* parent)
    : QGroupBox(QStringLiteral("Preview"), parent), box_(new QWidget(this)), imgPreview_(new QLabel(box_)) {
    setObjectName(QStringLiteral("framePreview"));
    imgPreview_->setObjectName(QStringLiteral("imgPreview"));
    imgPreview_->setAccessibleName(QStringLiteral("Preview"));
    // The twips are converted for this widget, so the box keeps the same size on any screen
    // resolution.
    box_->setFixedSize(TwipsToPixels(kBoxWidthTwips, *this), TwipsToPixels(kBoxHeightTwips, *this));
    imgPreview_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_, 0, Qt::AlignCenter);
    clear();
}

void PicturePreview::showPicture(const QString& path) {
    clear();
    if (path.isEmpty())
        return;
    // The fit uses the size that ReadBitmapSize reads from the file, not the decoded image's size;
    // if that size cannot be read, nothing is shown.
    const std::optional<QSize> size = ReadBitmapSize(path);
    if (!size)
        return;
    QImageReader reader(path);
    // The file's content decides the format, not its name.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    const QRect place = FitIntoBox(box_->size(), *size);
    // The pixmap is scaled to the fitted size, and the label is moved to the fitted place within
    // the box.
    imgPreview_->setPixmap(ScaledForScreen(picture, place.size(), *this));
    imgPreview_->setGeometry(place);
    imgPreview_->show();
}

void PicturePreview::clear() {
    imgPreview_->clear();
    imgPreview_->hide();
}

bool PicturePreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgPreview_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit clicked();
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace movara::selection
