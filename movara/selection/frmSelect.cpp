/*
 * The stretch selection dialog: stretches that play on the left, the saved sequence on the right,
 * a preview of the exercise picture, and a pause box for the stretch shown last. Pause edits go
 * into workingPauses_ by stretch number and reach the catalogue only through OK, so Cancel drops
 * them. showRow, connected to rowShown, refreshes the preview and the pause box each time a list's
 * selection is shown. accept stores the pause switch, the order and the pauses, then saves the
 * settings.
 */
#include "movara/selection/frmSelect.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ContentFiles.h"
#include "common/TextHelpers.h"
#include "common/UtilityLibrary.h"
#include "common/ui/AccessibleName.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/DialogFrame.h"
#include "common/ui/UpDown.h"
#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchDescription.h"
#include "movara/selection/DialogParts.h"
#include "movara/selection/ListPair.h"
#include "movara/selection/PicturePreview.h"
#include "movara/selection/StoreChoices.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/ProfileFile.h"

namespace movara::selection {

namespace {

constexpr ListPairTexts kTexts{"Available Stretches:", "Show stretches in this order:",
                               "Move the stretch up in the order", "Move the text down in the order"};
constexpr int kPauseBoxCharacters = 5;

ListRow rowOf(const playback::StretchEntry& entry) {
    // Each row's text is a space followed by the display name, and its number is the stretch
    // number, which the preview and pause lookups use.
    return {QLatin1Char(' ') + entry.DisplayName, entry.StretchNumber};
}

QLabel* namedLabel(const char* name, const char* caption, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The exercise's preview: its file with the last three letters made "bmp", in any letter case.
QString previewFileOf(const playback::StretchEntry& entry) {
    const QString file = entry.FileName.trimmed();
    // A name shorter than three characters, or one CSNull rejects, gives no preview. For example,
    // "neck.ani" becomes "neck.bmp".
    if (CSNull(file.toStdString()) || file.size() < 3)
        return {};
    return FileInAnyCase(file.left(file.size() - 3) + QStringLiteral("bmp"));
}

}  // namespace

frmSelect::frmSelect(const SelectionServices& services, playback::StretchCatalogue& catalogue, QWidget* parent)
    : QDialog(parent),
      services_(services),
      catalogue_(catalogue),
      workingPauses_(catalogue),
      pair_(new ListPair(kTexts, kMaxSequence, this)),
      preview_(new PicturePreview(this)) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QStringLiteral("Select Stretches"));
    setWindowFlags(kFixedDialogFrame);

    auto* cmdReset = NamedButton("cmdReset", "&Reset to Defaults", this);
    // buildPauseFrame creates txtPause_ and the other pause controls, so it has to run before the
    // naming and connections below.
    LayOutWithPreview(*this, *pair_, {cmdReset}, *preview_, *buildPauseFrame());

    // The language goes in first, because the accessible names below are taken from the translated
    // labels and tooltips.
    ApplyLanguage(services_.language, *this);
    pair_->nameForAssistiveTechnology();
    txtPause_->setAccessibleName(AccessibleNameFromLabel(*lblPauseFor_));
    spinPause_->setAccessibleName(txtPause_->accessibleName());

    connect(pair_, &ListPair::rowShown, this, &frmSelect::showRow);
    connect(cmdReset, &QPushButton::clicked, this, &frmSelect::cmdReset_Click);
    connect(txtPause_, &QLineEdit::textChanged, this, &frmSelect::pauseTyped);
    connect(txtPause_, &QLineEdit::editingFinished, this, &frmSelect::pauseFinished);

    chkPause_->setChecked(services_.settings.UsePauses);
    std::vector<ListRow> available;
    for (int k = 1; k <= catalogue_.NumStretchesOnDisk(); ++k)
        if (catalogue_.entry(k).PlaySeconds > 0)
            available.push_back(rowOf(catalogue_.entry(k)));
    pair_->setAvailable(std::move(available));
    // Numbers no longer installed are passed over, and so drop out on the next OK.
    std::vector<ListRow> order;
    // The sequence ends at its first 0, or after kMaxSequence entries.
    for (int i = 0; i < kMaxSequence && services_.settings.Sequence[static_cast<size_t>(i)] != 0; ++i)
        if (const playback::StretchEntry* entry = entryOf(services_.settings.Sequence[static_cast<size_t>(i)]))
            order.push_back(rowOf(*entry));
    pair_->setOrder(std::move(order));
    // The last call decides what is shown: the dialog opens with the left list's first stretch in
    // the preview and pause box.
    pair_->showSelection(ListSide::Right);
    pair_->showSelection(ListSide::Left);
    CenterForm(*this);
}

QWidget* frmSelect::buildPauseFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    chkPause_ = new QCheckBox(QStringLiteral("Pause Stretches"), frame);
    chkPause_->setObjectName(QStringLiteral("chkPause"));
    lblPauseFor_ = namedLabel("lblPauseFor", "Pause for:", frame);
    txtPause_ = new QLineEdit(frame);
    txtPause_->setObjectName(QStringLiteral("txtPause"));
    txtPause_->setMaximumWidth(txtPause_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kPauseBoxCharacters +
                               txtPause_->sizeHint().height());
    spinPause_ = new UpDown(*txtPause_, frame);
    spinPause_->setObjectName(QStringLiteral("spinPause"));
    // The same range that StretchPauses::store clamps to.
    spinPause_->setRange(1, playback::kMaxPauseSeconds);
    lblSeconds_ = namedLabel("lblSeconds", "seconds", frame);
    lblPauseFor_->setBuddy(txtPause_);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(lblPauseFor_);
    row->addSpacing(lblPauseFor_->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    row->addWidget(txtPause_);
    row->addWidget(spinPause_);
    row->addSpacing(lblSeconds_->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    row->addWidget(lblSeconds_);
    row->addStretch();
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(chkPause_);
    layout->addLayout(row);
    return frame;
}

bool frmSelect::HasStretches() const {
    return !pair_->available().empty();
}

const playback::StretchEntry* frmSelect::entryOf(int stretchNumber) const {
    const int index = catalogue_.indexOfNumber(stretchNumber);
    // The catalogue's entries are numbered from 1, so an index of 0 or less means the number is
    // not installed.
    return index > 0 ? &catalogue_.entry(index) : nullptr;
}

void frmSelect::showRow(ListSide) {
    // Cleared first, so the end entry, an empty selection or a stretch without a catalogue entry
    // shows no picture.
    preview_->clear();
    const int number = pair_->lastShownNumber();
    EnablePause(number);
    if (const playback::StretchEntry* entry = number != 0 ? entryOf(number) : nullptr)
        preview_->showPicture(previewFileOf(*entry));
}

void frmSelect::EnablePause(int stretchNumber) {
    const playback::StretchEntry* entry = stretchNumber > 0 ? entryOf(stretchNumber) : nullptr;
    const bool canPause = entry && CanPause(*entry);
    // All four are disabled for the end entry, for no selection, and for a stretch that cannot
    // pause.
    for (QWidget* control : std::initializer_list<QWidget*>{txtPause_, spinPause_, lblPauseFor_, lblSeconds_})
        control->setEnabled(canPause);
    // The flag keeps pauseTyped from taking the text set here as an edit; otherwise the 0 shown
    // for a stretch that cannot pause would be stored for it.
    fillingPause_ = true;
    txtPause_->setText(QString::number(canPause ? workingPauses_.seconds(stretchNumber) : 0));
    fillingPause_ = false;
}

void frmSelect::pauseTyped() {
    if (fillingPause_)
        return;
    const int number = pair_->lastShownNumber();
    // The value is stored unclamped, under the stretch the box was filled for; store clamps it
    // later.
    if (number != 0)
        workingPauses_.set(number, LeadingNumber(txtPause_->text().toStdString()));
}

void frmSelect::pauseFinished() {
    // The box shows what OK will store: the leading number, within the pauses the exercises take.
    if (!txtPause_->isEnabled())
        return;
    const int typed = LeadingNumber(txtPause_->text().toStdString());
    // This setText runs pauseTyped with fillingPause_ false, so the clamped value is stored as
    // well. For example, 0 becomes 1.
    txtPause_->setText(QString::number(std::clamp(typed, 1, playback::kMaxPauseSeconds)));
}

void frmSelect::cmdReset_Click() {
    workingPauses_.resetToDefaults(catalogue_);
    // Reset also makes the order every available stretch in left-list order, and the pauses go
    // back to the exercise defaults.
    pair_->setOrder(pair_->available());
    // assign selected the order's first row, which is shown now.
    pair_->showSelection(ListSide::Right);
}

void frmSelect::accept() {
    Settings& settings = services_.settings;
    settings.UsePauses = chkPause_->isChecked();
    // An empty order gives no numbers, and StoreStretchOrder then falls back to every installed
    // stretch.
    StoreStretchOrder(settings, catalogue_, pair_->order().numbers());
    const std::unique_ptr<platform::ProfileFile> settingsFile = platform::OpenProfileFile(services_.storage.iniPath);
    // This also changes PauseSeconds in the catalogue entries, before SaveSettings writes the
    // rest.
    workingPauses_.store(catalogue_, *settingsFile);
    SaveSettings(settings, services_.storage);
    QDialog::accept();
}

void SelectStretches(const SelectionServices& services, playback::StretchCatalogue& catalogue, QWidget& owner) {
    // The dialog is built before the check, because HasStretches reads the list its constructor
    // filled.
    frmSelect dialog(services, catalogue, &owner);
    if (!dialog.HasStretches()) {
        InformUser(services, &owner, "NoStretches");
        return;
    }
    // The dialog is only shown when at least one stretch has a playing time.
    services.messageBoxes.runModal(dialog);
}

}  // namespace movara::selection
