/*
 * Builds and runs the message-picture dialog. The constructor lists the images once into images_,
 * restores the stored filter and order, and fills the left list through fillLeftList. Image
 * numbers are one-based indexes into images_, shared by both lists, the order and the stored
 * sequence. The ListPair reports each shown row through rowShown; showRow previews it, and only a
 * row shown on the left changes whether Play is enabled. OK passes the order, the filter and the
 * image count to StoreImageOrder, then saves the settings.
 */
#include "movara/selection/frmSelectSplash.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/ControlArray.h"
#include "common/ui/DialogFrame.h"
#include "movara/selection/DialogParts.h"
#include "movara/selection/ListPair.h"
#include "movara/selection/PicturePreview.h"
#include "movara/selection/StoreChoices.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsStorage.h"
#include "platform/MessageBoxes.h"

namespace movara::selection {

namespace {

constexpr ListPairTexts kTexts{"Available Images:", "Show images in this order:", "Move the stretch up in the order",
                               "Move the text down in the order"};
constexpr std::array<const char*, frmSelectSplash::kFilterCount> kFilterCaptions = {"Show All", "Show Ergo Hints",
                                                                                    "Show Bird Songs"};
// Filter indexes: 0 shows every image, 1 hides the birds, 2 shows only the birds.
constexpr int kShowSplashPictures = 1;
constexpr int kShowBirdSongs = 2;

}  // namespace

frmSelectSplash::frmSelectSplash(const SelectionServices& services, PlayBirdSong playBirdSong, QWidget* parent)
    : QDialog(parent),
      services_(services),
      playBirdSong_(std::move(playBirdSong)),
      images_(ListMessageImages(services.storage.programDirectory, services.settings.BirdSongsDirectory)),
      pair_(new ListPair(kTexts, kMaxSplashSequence, this)),
      preview_(new PicturePreview(this)),
      cmdPlay_(NamedButton("cmdPlay", "&Play", this)) {
    setObjectName(QStringLiteral("frmSelectSplash"));
    setWindowTitle(QStringLiteral("Select Messages"));
    setWindowFlags(kFixedDialogFrame);
    cmdPlay_->setToolTip(QStringLiteral("Play the selected sound"));

    auto* cmdReset = NamedButton("cmdReset", "&Reset to Defaults", this);
    // Reset comes before Play when Tab moves through the buttons.
    setTabOrder(cmdReset, cmdPlay_);
    LayOutWithPreview(*this, *pair_, {cmdReset, cmdPlay_}, *preview_, *buildFilterFrame());

    ApplyLanguage(services_.language, *this);
    pair_->nameForAssistiveTechnology();

    connect(pair_, &ListPair::rowShown, this, &frmSelectSplash::showRow);
    connect(cmdReset, &QPushButton::clicked, this, &frmSelectSplash::cmdReset_Click);
    connect(cmdPlay_, &QPushButton::clicked, this, &frmSelectSplash::cmdPlay_Click);
    // A click on the preview plays only while Play is enabled, which means the last left row shown
    // was a bird.
    connect(preview_, &PicturePreview::clicked, this, [this] {
        if (cmdPlay_->isEnabled())
            cmdPlay_Click();
    });

    // A stored filter outside 0..2 leaves option 0, checked in buildFilterFrame, in force.
    const int stored = services_.settings.ShowMessagesFilter;
    if (stored >= 0 && stored < kFilterCount)
        optShow_[static_cast<size_t>(stored)]->setChecked(true);
    // These connections are made after the stored filter is restored, so restoring it does not
    // fill the list; the one fill happens below. The checked test matters because toggled fires
    // for the button being cleared as well as the one being set, which would otherwise fill the
    // list twice.
    for (QRadioButton* option : optShow_)
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                fillLeftList();
        });

    // An image that has gone (a number beyond the list) drops out on the next OK.
    std::vector<ListRow> order;
    // A zero ends the stored sequence, and numbers outside 1..images_.size() are skipped. With 5
    // images, {3, 9, 0, 2} gives an order holding only 3.
    for (const int16_t number : services_.settings.SplashSequence) {
        if (number == 0)
            break;
        if (number >= 1 && number <= images_.size())
            order.push_back({QLatin1Char(' ') + StripExtension(nameOf(number)), number});
    }
    pair_->setOrder(std::move(order));
    fillLeftList();
    CenterForm(*this);
}

QWidget* frmSelectSplash::buildFilterFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Show"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(frame);
    for (int i = 0; i < kFilterCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kFilterCaptions[static_cast<size_t>(i)]), frame);
        option->setObjectName(ControlArrayName(QStringLiteral("optShow"), i));
        layout->addWidget(option);
        optShow_[static_cast<size_t>(i)] = option;
    }
    // Gives the group a checked option even before any stored filter is applied.
    optShow_[0]->setChecked(true);
    return frame;
}

int frmSelectSplash::filter() const {
    for (int i = 0; i < kFilterCount; ++i)
        if (optShow_[static_cast<size_t>(i)]->isChecked())
            return i;
    // Falls back to "all" when no option is checked.
    return 0;
}

QString frmSelectSplash::nameOf(int imageNumber) const {
    // QStringList::value returns an empty string out of range, so number 0 gives an empty name
    // instead of failing.
    return images_.value(imageNumber - 1);
}

bool frmSelectSplash::isBird(int imageNumber) const {
    // A number is a bird only if it is in range and its file is one IsJpeg accepts.
    return imageNumber >= 1 && imageNumber <= images_.size() && IsJpeg(nameOf(imageNumber));
}

void frmSelectSplash::fillLeftList() {
    const int shown = filter();
    std::vector<ListRow> rows;
    for (int number = 1; number <= images_.size(); ++number) {
        const bool bird = isBird(number);
        // Skipped images leave gaps in the numbering because each row keeps its image number. For
        // example, with filter 2 the list could show only rows 4 and 5.
        if ((shown == kShowSplashPictures && bird) || (shown == kShowBirdSongs && !bird))
            continue;
        rows.push_back({QLatin1Char(' ') + StripExtension(nameOf(number)), number});
    }
    pair_->setAvailable(std::move(rows));
    // Shows the left selection again so the preview and the Play button follow the new list.
    pair_->showSelection(ListSide::Left);
}

void frmSelectSplash::showRow(ListSide side) {
    // Cleared first so that number 0, meaning no row, leaves the preview empty.
    preview_->clear();
    const int number = pair_->lastShownNumber();
    if (side == ListSide::Left)
        cmdPlay_->setEnabled(isBird(number));
    if (number == 0)
        return;
    const QString name = nameOf(number);
    // A bird is previewed through PreviewFileFor in the bird-song folder; any other image is shown
    // straight from the program directory.
    preview_->showPicture(isBird(number)
                              ? PreviewFileFor(services_.settings.BirdSongsDirectory + QLatin1Char('/') + name)
                              : services_.storage.programDirectory + QLatin1Char('/') + name);
}

void frmSelectSplash::cmdPlay_Click() {
    // The right list's selection may be a picture without a song.
    const int number = pair_->lastShownNumber();
    if (isBird(number) && playBirdSong_)
        playBirdSong_(*this, services_.settings.BirdSongsDirectory + QLatin1Char('/') + nameOf(number));
}

void frmSelectSplash::cmdReset_Click() {
    // The order becomes the rows the left list offers right now, so with a filter set the reset
    // order holds only the images that filter shows.
    pair_->setOrder(pair_->available());
    pair_->showSelection(ListSide::Right);
}

void frmSelectSplash::accept() {
    StoreImageOrder(services_.settings, pair_->order().numbers(), filter(), static_cast<int>(images_.size()));
    SaveSettings(services_.settings, services_.storage);
    QDialog::accept();
}

void SelectMessages(const SelectionServices& services, const PlayBirdSong& playBirdSong, QWidget& owner) {
    frmSelectSplash dialog(services, playBirdSong, &owner);
    // The dialog has to be built before the check, because the image list is gathered in its
    // constructor.
    if (!dialog.HasImages()) {
        InformUser(services, &owner, "NoImages");
        return;
    }
    services.messageBoxes.runModal(dialog);
}

}  // namespace movara::selection
