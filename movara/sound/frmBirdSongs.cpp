/*
 * Builds a fixed-size dialog that lists the birds of the bird-song folder and previews the
 * selected one. The constructor builds the controls, wires the signals, then runs Form_Load, which
 * fills images_ and adds one row per bird holding a 1-based index into images_. selectedImage maps
 * that index back to a file name. Each selection change redraws the preview through showPreview,
 * while Play, a double click, Return or a left click on the preview all reach cmdPlay_Click.
 * ShowBirdSongs hands the dialog to the caller's runModal only when the list is non-empty.
 */
#include "movara/sound/frmBirdSongs.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/DialogFrame.h"
#include "common/ui/ScreenPixmap.h"
#include "common/ui/Twips.h"
#include "movara/playback/frmName.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"
#include "movara/sound/BirdList.h"
#include "platform/MessageBoxes.h"

namespace movara::sound {

namespace {

// The preview box, in twips: the size of the shipped previews at 96 dpi.
constexpr int kPreviewWidth = 2400;
constexpr int kPreviewHeight = 1800;
// The list is as wide as the preview, so that names of a few words fit.
constexpr int kListWidth = 2400;

}  // namespace

// imgPreview_ is created with previewArea_ as its parent, so previewArea_ must stay declared
// before imgPreview_ in the class, or it would still be uninitialised here.
frmBirdSongs::frmBirdSongs(const playback::FinishServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      lstBirds_(new QListWidget(this)),
      previewArea_(new QFrame(this)),
      imgPreview_(new QLabel(previewArea_)),
      cmdPlay_(new QPushButton(QStringLiteral("&Play"), this)),
      cmdClose_(new QPushButton(QStringLiteral("Close"), this)) {
    buildControls();
    connect(lstBirds_, &QListWidget::itemSelectionChanged, this, &frmBirdSongs::lstBirds_Click);
    connect(lstBirds_, &QListWidget::itemDoubleClicked, this, &frmBirdSongs::cmdPlay_Click);
    connect(cmdPlay_, &QPushButton::clicked, this, &frmBirdSongs::cmdPlay_Click);
    // Close rejects the dialog, so runModal returns the rejected result.
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    // Form_Load runs after the connections so that its setCurrentRow(0) already fires
    // itemSelectionChanged and shows the first preview.
    Form_Load();
}

void frmBirdSongs::buildControls() {
    setObjectName(QStringLiteral("frmBirdSongs"));
    setWindowTitle(QStringLiteral("Bird Songs"));
    setWindowFlags(kFixedDialogFrame);

    auto* frameBird = new QGroupBox(QStringLiteral("Select a Bird and Press Play"), this);
    frameBird->setObjectName(QStringLiteral("frameBird"));
    lstBirds_->setObjectName(QStringLiteral("lstBirds"));
    lstBirds_->setAccessibleName(QStringLiteral("Birds"));
    previewArea_->setFrameShape(QFrame::StyledPanel);
    previewArea_->setFrameShadow(QFrame::Sunken);
    // Twice the frame width is added so that the contents rect, which FitPreview later fills, is
    // exactly the preview size in pixels.
    previewArea_->setFixedSize(TwipsToPixels(kPreviewWidth, *this) + 2 * previewArea_->frameWidth(),
                               TwipsToPixels(kPreviewHeight, *this) + 2 * previewArea_->frameWidth());
    // The list stands beside the preview, as tall as its box; it scrolls when it holds more.
    lstBirds_->setFixedSize(TwipsToPixels(kListWidth, *this), previewArea_->height());
    imgPreview_->setObjectName(QStringLiteral("imgPreview"));
    imgPreview_->setAccessibleName(QStringLiteral("Preview of the selected bird; click to play its song"));
    imgPreview_->setCursor(Qt::PointingHandCursor);
    // The filter routes the label's mouse events to eventFilter, which turns a left click into
    // Play.
    imgPreview_->installEventFilter(this);

    auto* birds = new QHBoxLayout(frameBird);
    birds->addWidget(lstBirds_);
    birds->addWidget(previewArea_);

    auto* lblInstructions =
        new QLabel(QStringLiteral("To stop playing a bird song, click on the image of the bird"), this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);

    cmdPlay_->setObjectName(QStringLiteral("cmdPlay"));
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdPlay_->setToolTip(QStringLiteral("Play the selected sound"));
    // As the default button, Play is pressed by Return even while the list has the focus.
    cmdPlay_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPlay_);
    buttons->addWidget(cmdClose_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameBird);
    layout->addWidget(lblInstructions);
    layout->addLayout(buttons);
    // The dialog keeps the size hint of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(lstBirds_, cmdPlay_);
    setTabOrder(cmdPlay_, cmdClose_);
    lstBirds_->setFocus();
}

void frmBirdSongs::Form_Load() {
    // Texts are translated before adjustSize and CenterForm, so the size and centre fit the
    // translated captions.
    ApplyLanguage(services_.language, *this);
    adjustSize();
    CenterForm(*this);
    // images_ must be filled before the rows are added, because each row stores an index into it
    // and selectedImage checks that index against its size.
    images_ = ListMessageImages(services_.programDirectory, services_.settings.BirdSongsDirectory);
    lstBirds_->clear();
    for (const BirdRow& row : BirdRows(images_)) {
        auto* item = new QListWidgetItem(row.text, lstBirds_);
        item->setData(Qt::UserRole, row.imageNumber);
    }
    // Selecting the first row shows its preview.
    if (lstBirds_->count() > 0)
        lstBirds_->setCurrentRow(0);
}

bool frmBirdSongs::HasBirds() const {
    return lstBirds_->count() > 0;
}

// The old picture is cleared and hidden first, so a bird whose preview is missing or unreadable
// leaves the box empty.
void frmBirdSongs::lstBirds_Click() {
    imgPreview_->clear();
    imgPreview_->hide();
    if (const QString image = selectedImage(); !image.isEmpty())
        showPreview(image);
}

void frmBirdSongs::showPreview(const QString& imageName) {
    const QString preview = PreviewFileFor(birdPath(imageName));
    const std::optional<QSize> size = ReadBitmapSize(preview);
    if (!size)
        return;
    QImageReader reader(preview);
    // The format is read from the file's contents, not from its extension.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    // The place is in previewArea_'s coordinates, because the label is its child.
    const QRect place = FitPreview(*size, previewArea_->contentsRect());
    imgPreview_->setPixmap(ScaledForScreen(picture, place.size(), *this));
    imgPreview_->setGeometry(place);
    imgPreview_->show();
}

void frmBirdSongs::cmdPlay_Click() {
    if (const QString image = selectedImage(); !image.isEmpty())
        playback::ShowBirdSong(services_, birdPath(image));
}

bool frmBirdSongs::eventFilter(QObject* watched, QEvent* event) {
    // A click on the preview plays the bird, like Play.
    if (watched == imgPreview_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        cmdPlay_Click();
        // Returning true consumes the release, so the label does nothing further with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString frmBirdSongs::selectedImage() const {
    const QListWidgetItem* item = lstBirds_->currentItem();
    // After clearSelection the current item can remain while being unselected; both that case and
    // having no item at all count as no selection.
    if (!item || !item->isSelected())
        return {};
    const int number = item->data(Qt::UserRole).toInt();
    // The stored number is 1-based: row number 2 gives images_[1], and 0 or a number past the end
    // gives an empty name, which callers treat as no bird.
    return number >= 1 && number <= images_.size() ? images_[number - 1] : QString();
}

QString frmBirdSongs::birdPath(const QString& imageName) const {
    return services_.settings.BirdSongsDirectory + QLatin1Char('/') + imageName;
}

void ShowBirdSongs(const playback::FinishServices& services, QWidget* parent,
                   const std::function<int(QDialog&)>& runModal) {
    // Constructing the window already loads the list, and HasBirds reads that list.
    frmBirdSongs window(services, parent);
    if (window.HasBirds()) {
        runModal(window);
        return;
    }
    services.messageBoxes.showMessage(parent, {GetLangText(services.language, QStringLiteral("MessageBox")),
                                               GetLangText(services.language, QStringLiteral("NoImages")),
                                               platform::MessageIcon::Information, platform::MessageButtons::Ok});
}

}  // namespace movara::sound
