/*
 * Builds and runs the sound dialog. The left list's row numbers index folderFiles_, the files of
 * soundFolder_. The order's numbers index workingSounds_, which holds full paths so the order can
 * mix folders. The row maker appends a path when a sound is moved into the order; removing a row
 * erases that path and closes the gap, which keeps the numbers contiguous. OK maps the order's
 * numbers back to paths and stores them with the folder. Both OK and Cancel stop any sound that is
 * playing.
 */
#include "movara/selection/frmSounds.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/DialogFrame.h"
#include "movara/selection/DialogParts.h"
#include "movara/selection/ListPair.h"
#include "movara/selection/StoreChoices.h"
#include "movara/selection/frmDirPicker.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsRules.h"
#include "movara/settings/SettingsStorage.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/MessageBoxes.h"

namespace movara::selection {

namespace {

constexpr ListPairTexts kTexts{"Available Sounds:", "Play sounds in this order:", "Move the sound up in the order",
                               "Move the sound down in the order"};
constexpr std::array kListedExtensions = {"*.mp3", "*.wav", "*.wma"};

// Drops one trailing '/' but keeps a lone "/" root. For example, " C:/Snd/ " becomes "C:/Snd".
QString withoutTrailingSeparator(const QString& folder) {
    QString trimmed = folder.trimmed();
    if (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed;
}

}  // namespace

frmSounds::frmSounds(const SelectionServices& services, sound::SoundPlayer& sound, QWidget* parent)
    : QDialog(parent),
      services_(services),
      sound_(sound),
      lblDir_(new QLabel(this)),
      cmdBrowse_(NamedButton("cmdBrowse", "&Browse", this)),
      pair_(new ListPair(kTexts, kMaxSoundFiles, this)) {
    setObjectName(QStringLiteral("frmSounds"));
    setWindowTitle(QStringLiteral("Select Sounds"));
    setWindowFlags(kFixedDialogFrame);
    lblDir_->setObjectName(QStringLiteral("lblDir"));
    // A long path is cut where the dialog ends; its tooltip tells it whole.
    lblDir_->setMinimumWidth(1);
    // With an ignored width and a minimum of 1, a long folder path cannot widen the fixed-size
    // dialog.
    lblDir_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* cmdClear = NamedButton("cmdClear", "<<", this);
    auto* cmdPlay = NamedButton("cmdPlay", "&Play", this);
    cmdPlay->setToolTip(QStringLiteral("Play the selected sound"));
    pair_->addMiddleButton(*cmdClear);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(lblDir_, 1);
    folderRow->addWidget(cmdBrowse_);
    auto* lower = new QHBoxLayout;
    lower->addWidget(cmdPlay);
    lower->addLayout(OkCancelRow(*this), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(pair_);
    layout->addLayout(lower);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ApplyLanguage(services_.language, *this);
    pair_->nameForAssistiveTechnology();
    lblDir_->setAccessibleName(QStringLiteral("Sound folder"));

    connect(cmdBrowse_, &QPushButton::clicked, this, &frmSounds::cmdBrowse_Click);
    connect(cmdPlay, &QPushButton::clicked, this, &frmSounds::cmdPlay_Click);
    // Order and paths are emptied together, so the next sound added becomes number 1 again.
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        pair_->setOrder({});
        workingSounds_.clear();
        pair_->showSelection(ListSide::Right);
    });
    // The new row's number is the size of workingSounds_ after the push. With two sounds already
    // in the order, the third gets 3. The path uses the folder shown at the moment of the add.
    pair_->setOrderRowMaker([this](const ListRow& available) -> std::optional<ListRow> {
        const QString path = soundFolder_ + QLatin1Char('/') + folderFiles_.value(available.number - 1);
        workingSounds_.push_back(path);
        return rowOf(path, static_cast<int>(workingSounds_.size()));
    });
    connect(pair_, &ListPair::removedFromOrder, this, [this](int number) {
        // For example, with paths [a, b, c], removing number 2 erases b, and closeGap(2) renumbers
        // row 3 to 2 so it still points at c.
        workingSounds_.erase(workingSounds_.begin() + (number - 1));
        pair_->closeGap(number);
    });

    Settings& settings = services_.settings;
    // The stored folder is passed through ContentFolder with the program directory and "Sounds"
    // before anything is listed.
    settings.SoundDirectory =
        ContentFolder(settings.SoundDirectory, services_.storage.programDirectory, QStringLiteral("Sounds"));
    SetSoundPath(settings.SoundDirectory);
    std::vector<ListRow> order;
    // The first name that is blank after CleanString ends the stored list; names are trimmed
    // before use.
    for (const SoundFile& file : settings.SoundFiles) {
        if (CleanString(file.Name).isEmpty())
            break;
        workingSounds_.push_back(file.Name.trimmed());
        order.push_back(rowOf(workingSounds_.back(), static_cast<int>(workingSounds_.size())));
    }
    pair_->setOrder(std::move(order));
    pair_->showSelection(ListSide::Right);
    CenterForm(*this);
}

ListRow frmSounds::rowOf(const QString& path, int number) {
    // Names stored on another system may use its separator.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return {QLatin1Char(' ') + path.mid(cut + 1), number};
}

void frmSounds::SetSoundPath(const QString& folder) {
    soundFolder_ = withoutTrailingSeparator(folder);
    lblDir_->setText(soundFolder_);
    lblDir_->setToolTip(soundFolder_);
    folderFiles_.clear();
    const QDir directory(soundFolder_);
    // One query per pattern gives all .mp3 files first, then .wav, then .wma, each group sorted by
    // name.
    for (const char* pattern : kListedExtensions)
        folderFiles_ += directory.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<ListRow> rows;
    for (int i = 0; i < folderFiles_.size(); ++i)
        rows.push_back({QLatin1Char(' ') + folderFiles_[i], i + 1});
    pair_->setAvailable(std::move(rows));
}

void frmSounds::cmdBrowse_Click() {
    frmDirPicker picker(services_.language, soundFolder_, this);
    services_.messageBoxes.runModal(picker);
    // An empty result means no folder was picked, and the current listing stays. Changing the
    // folder leaves the order alone, because it holds full paths.
    if (const QString picked = picker.PickedDirectory(); !picked.isEmpty())
        SetSoundPath(picked);
}

void frmSounds::cmdPlay_Click() {
    // Play uses only the left list's selection; with nothing selected it does nothing.
    if (const std::optional<ListRow> row = pair_->selectedAvailable())
        sound_.PlaySoundFile(soundFolder_ + QLatin1Char('/') + folderFiles_.value(row->number - 1), false);
}

void frmSounds::accept() {
    // Playback stops before the list is stored, whether or not anything changed.
    sound_.StopSound();
    std::vector<QString> sounds;
    for (const int number : pair_->order().numbers())
        sounds.push_back(workingSounds_[static_cast<size_t>(number - 1)]);
    StoreSoundList(services_.settings, sounds);
    // The folder stored is the one shown last, including one picked with Browse.
    services_.settings.SoundDirectory = soundFolder_;
    SaveSettings(services_.settings, services_.storage);
    QDialog::accept();
}

void frmSounds::reject() {
    sound_.StopSound();
    QDialog::reject();
}

void SelectSounds(const SelectionServices& services, sound::SoundPlayer& sound, QWidget& owner) {
    frmSounds dialog(services, sound, &owner);
    services.messageBoxes.runModal(dialog);
}

}  // namespace movara::selection
