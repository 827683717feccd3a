/*
 * Builds the options dialog over a Settings record held by reference. The constructor lays out the
 * frames, applies the language, names the number boxes for screen readers and fills every control
 * from the record; only then does it connect change tracking and the enabling rules. OK checks the
 * two number boxes and saves the record only when a control changed. It then applies the log-in
 * start choice on its own, because that choice is not a stored setting. The optionsOpen flag, also
 * held by reference, is true from construction until done or the destructor runs.
 */
#include "movara/settings/frmOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/STR_LANG.h"
#include "common/ui/AccessibleName.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/DialogFrame.h"
#include "common/ui/UpDown.h"
#include "movara/settings/BusyWaitFrame.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/TypedSetting.h"
#include "movara/settings/WhenToStretchFrame.h"
#include "platform/LoginStart.h"
#include "platform/MessageBoxes.h"

namespace movara {

namespace {

// Stored Sound codes that fill reads and store writes; the three sound radio buttons map one to
// one onto 0, 1 and 2.
constexpr int16_t kSoundNone = 0;
constexpr int16_t kSoundBetween = 1;
constexpr int16_t kSoundDuring = 2;
// Stored StretchNowPos codes for the three placement options; fill treats any other value as
// center.
constexpr int16_t kShowCenter = 1;
constexpr int16_t kShowLowerRight = 2;
constexpr int16_t kUseBalloon = 6;
// Wide enough for five digits.
constexpr int kNumberBoxCharacters = 6;

// Sets the object name and hands back the control, so creating and naming fit in one expression.
// findChild later looks up lblMinutes and lblNumStretch by these names.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QGroupBox* frame(const char* name, const char* title, QWidget* parent) {
    return named(new QGroupBox(QString::fromLatin1(title), parent), name);
}

QCheckBox* checkBox(const char* name, const char* caption, QWidget* parent, QLayout& layout) {
    auto* box = named(new QCheckBox(QString::fromLatin1(caption), parent), name);
    layout.addWidget(box);
    return box;
}

QRadioButton* option(const char* name, const char* caption, QWidget* parent, QLayout& layout) {
    auto* button = named(new QRadioButton(QString::fromLatin1(caption), parent), name);
    layout.addWidget(button);
    return button;
}

QLabel* label(const char* name, const char* caption, QWidget* parent) {
    return named(new QLabel(QString::fromLatin1(caption), parent), name);
}

// A label, its number box and the box's up-down, the arrows right against the box.
QLayout* numberRow(QLabel& caption, QLineEdit& box, UpDown& spin) {
    // The buddy lets the label's shortcut letter move focus to the box.
    caption.setBuddy(&box);
    auto* row = new QHBoxLayout;
    // Zero spacing joins the box and its arrows; the label is set off by the width of one space
    // instead.
    row->setSpacing(0);
    row->addWidget(&caption);
    row->addSpacing(caption.fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    row->addWidget(&box);
    row->addWidget(&spin);
    row->addStretch();
    return row;
}

// Looks the key up in the language table and falls back to the built-in English text when the
// result is empty.
QString languageText(const LangTable& language, const char* key, const char* fallback) {
    const QString text = GetLangText(language, QString::fromLatin1(key));
    // Without a language file a refusal must still say why.
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

}  // namespace

frmOptions::frmOptions(const OptionsServices& services, Settings& settings, bool& optionsOpen, QWidget* parent)
    : QDialog(parent), services_(services), settings_(settings), optionsOpen_(optionsOpen) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    // Set at construction and cleared in both done and the destructor, so the flag is false
    // however the dialog ends.
    optionsOpen_ = true;

    // Created in the order Tab visits them.
    auto* left = new QVBoxLayout;
    left->addWidget(buildIntervalFrame());
    frWhenToStretch_ = new WhenToStretchFrame(settings_.Is24HourTime, this);
    left->addWidget(frWhenToStretch_);
    left->addWidget(buildTimeToStretchFrame());
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(buildSoundsFrame());
    right->addWidget(buildGeneralFrame());
    frWaitWhileBusy_ = new BusyWaitFrame(this);
    right->addWidget(frWaitWhileBusy_);
    right->addStretch();

    // OK and Cancel at the foot of the right column, in the room the left column's extra height leaves.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    auto* cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    // The window takes the size its texts need, in any language.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(kFixedDialogFrame);

    // The language goes first because the accessible names below are taken from the label
    // captions, which must already be translated.
    ApplyLanguage(services_.language, *this);
    txtInterval_->setAccessibleName(AccessibleNameFromLabel(*findChild<QLabel*>(QStringLiteral("lblMinutes"))));
    // The up-down shares its box's name, so both read the same to a screen reader.
    spinInterval_->setAccessibleName(txtInterval_->accessibleName());
    txtNumStretch_->setAccessibleName(AccessibleNameFromLabel(*findChild<QLabel*>(QStringLiteral("lblNumStretch"))));
    spinNumStretch_->setAccessibleName(txtNumStretch_->accessibleName());
    frWaitWhileBusy_->nameProgramsBox();

    // fill runs before watchChanges so that setting controls from the record does not mark the
    // dialog changed. The three calls after it set the enabled states by hand, because no toggled
    // signal reached those slots during fill.
    fill();
    watchChanges();
    EnableSounds();
    EnableMessages();
    UpdateTimeControls();
}

frmOptions::~frmOptions() {
    optionsOpen_ = false;
}

// The width allows kNumberBoxCharacters zero digits plus the text margins and the box's hint
// height. The up-down is created for the box and returned through spin.
QLineEdit* frmOptions::addNumberBox(const char* name, const char* spinName, UpDown*& spin) {
    auto* box = named(new QLineEdit(this), name);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kNumberBoxCharacters +
                         box->textMargins().left() + box->textMargins().right() + box->sizeHint().height());
    spin = named(new UpDown(*box, this), spinName);
    return box;
}

QWidget* frmOptions::buildIntervalFrame() {
    QGroupBox* group = frame("Frame1", "", this);
    auto* lblMinutes = label("lblMinutes", "Minutes between stretch breaks:", group);
    txtInterval_ = addNumberBox("txtInterval", "spinInterval", spinInterval_);
    // A MinimumInterval of 0 or below leaves 1 as the floor. For example, 10 gives the up-down a
    // range starting at 10, and 0 gives one starting at 1.
    const int lowest = settings_.MinimumInterval > 0 ? settings_.MinimumInterval : 1;
    spinInterval_->setRange(lowest, kIntervalSpinMaximum);

    auto* layout = new QVBoxLayout(group);
    layout->addLayout(numberRow(*lblMinutes, *txtInterval_, *spinInterval_));
    layout->addWidget(label("lblOR", "or, pick specific times to stretch:", group));
    return group;
}

// An empty open function leaves the button hidden and unconnected. Otherwise a click calls the
// function, copied into the lambda, with this dialog.
QPushButton* frmOptions::addSelectionButton(const char* name, const char* caption, const char* toolTip,
                                            const std::function<void(QWidget&)>& open) {
    auto* button = named(new QPushButton(QString::fromLatin1(caption), this), name);
    button->setToolTip(QString::fromLatin1(toolTip));
    button->setAutoDefault(false);
    button->setVisible(static_cast<bool>(open));
    if (open)
        connect(button, &QPushButton::clicked, this, [this, open] { open(*this); });
    return button;
}

QWidget* frmOptions::buildSoundsFrame() {
    QGroupBox* group = frame("frSounds", "Sounds", this);
    auto* layout = new QVBoxLayout(group);
    optSoundDuring_ = option("optSoundDuring", "Play Music During Stretches", group, *layout);
    optSoundBetween_ = option("optSoundBetween", "Play Sound Between Stretches", group, *layout);
    optSoundNone_ = option("optSoundNone", "No Sounds During Stretches", group, *layout);
    // fill hides this button again when no sound is available, even if the service exists.
    cmdSounds_ = addSelectionButton("cmdSounds", "Select M&usic", "Select Music", services_.selectSounds);
    layout->addWidget(cmdSounds_, 0, Qt::AlignLeft);
    chkWarningSound_ = checkBox("chkWarningSound", "Enable Sound When Time To Vuzuzev", group, *layout);
    chkVoiceInstr_ = checkBox("chkVoiceInstr", "Play Voice Instructions", group, *layout);
    cmdSelectMessages_ = addSelectionButton("cmdSelectMessages", "Select &Messages", "Select which messages appear",
                                            services_.selectMessages);
    layout->addWidget(cmdSelectMessages_, 0, Qt::AlignLeft);
    return group;
}

QWidget* frmOptions::buildGeneralFrame() {
    QGroupBox* group = frame("frGeneral", "General", this);
    auto* lblNumStretch = label("lblNumStretch", "Number of stretches per break:", group);
    txtNumStretch_ = addNumberBox("txtNumStretch", "spinNumStretch", spinNumStretch_);
    spinNumStretch_->setRange(1, kNumStretchSpinMaximum);

    auto* layout = new QVBoxLayout(group);
    layout->addLayout(numberRow(*lblNumStretch, *txtNumStretch_, *spinNumStretch_));
    chkShowCountdown_ = checkBox("chkShowCountdown", "Show Countdown Timer", group, *layout);
    chkShowMessages_ = checkBox("chkShowMessages", "Show Messages After Stretches", group, *layout);
    chkShowStanding_ = checkBox("chkShowStanding", "Show Standing Stretches", group, *layout);
    chkSmartTimer_ = checkBox("chkSmartTimer", "Use Smart Timer (don't stretch when idle)", group, *layout);
    chkWarning_ = checkBox("chkWarning", "Enable 5 Second Warning", group, *layout);
    chkStartAtLogin_ = checkBox("chkStartAtLogin", "Start Movara when I &log in", group, *layout);
    layout->addWidget(addSelectionButton("cmdSelect", "&Select Stretches", "Select which stretches appear",
                                         services_.selectStretches),
                      0, Qt::AlignLeft);
    return group;
}

QWidget* frmOptions::buildTimeToStretchFrame() {
    QGroupBox* group = frame("frTimeToStretch", "Time To Vuzuzev", this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(label("lblTimeToStretch", "When It's Time To Vuzuzev:", group));
    optShowCenter_ = option("optShowCenter", "Show Vuzuzev Now in the center", group, *layout);
    optShowLowerRight_ = option("optShowLowerRight", "Show Vuzuzev Now in the lower right", group, *layout);
    optUseBalloon_ = option("optUseBalloon", "Use a balloon tool tip", group, *layout);
    return group;
}

void frmOptions::fill() {
    txtInterval_->setText(QString::number(settings_.Interval));
    txtNumStretch_->setText(QString::number(settings_.NumStretches));

    // Any Sound value other than 0 or 2 shows as Between. For example, 5 shows Between, and a save
    // after any change then writes 1.
    if (settings_.Sound == kSoundNone)
        optSoundNone_->setChecked(true);
    else if (settings_.Sound == kSoundDuring)
        optSoundDuring_->setChecked(true);
    else
        optSoundBetween_->setChecked(true);
    chkShowMessages_->setChecked(settings_.ShowMessages);
    chkVoiceInstr_->setChecked(settings_.VoiceInstruction);
    chkWarning_->setChecked(settings_.Warning);
    chkWarningSound_->setChecked(settings_.WarningSound);
    chkSmartTimer_->setChecked(settings_.SmartTimer);
    chkShowStanding_->setChecked(settings_.ShowStanding);
    chkShowCountdown_->setChecked(settings_.ShowCountdown);
    // The voice and music controls appear only when the record says they are available.
    chkVoiceInstr_->setVisible(settings_.VoiceAvailable);
    optSoundDuring_->setVisible(settings_.SoundAvailable);
    if (!settings_.SoundAvailable)
        cmdSounds_->hide();

    // A value of 2 selects lower right, 6 selects the balloon, and every other value selects the
    // center option.
    if (settings_.StretchNowPos == kShowLowerRight)
        optShowLowerRight_->setChecked(true);
    else if (settings_.StretchNowPos == kUseBalloon)
        optUseBalloon_->setChecked(true);
    else
        optShowCenter_->setChecked(true);

    frWhenToStretch_->setHours(settings_.TimeToStretch);
    frWaitWhileBusy_->fill(settings_);
    // The state at opening is kept so that applyLoginStart touches the entry only when the box was
    // changed.
    startsAtLogin_ = services_.loginStart.isEnabled();
    chkStartAtLogin_->setChecked(startsAtLogin_);
}

// findChildren searches recursively, so the half-hour boxes and any check boxes inside the
// busy-wait frame also mark the dialog changed.
void frmOptions::watchChanges() {
    // The log-in entry is no setting: ticking it alone leaves the stored settings alone.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box != chkStartAtLogin_)
            connect(box, &QCheckBox::toggled, this, &frmOptions::markChanged);
    for (QRadioButton* button : findChildren<QRadioButton*>())
        connect(button, &QRadioButton::toggled, this, &frmOptions::markChanged);
    // Each number box marks a change and is pulled back from negative input as soon as it is
    // typed.
    for (QLineEdit* box : {txtInterval_, txtNumStretch_}) {
        connect(box, &QLineEdit::textChanged, this, &frmOptions::markChanged);
        connect(box, &QLineEdit::textChanged, this, [this, box] { keepNotNegative(*box); });
    }
    connect(frWaitWhileBusy_->programsBox(), &QLineEdit::textChanged, this, &frmOptions::markChanged);
    // Ticking or clearing a half hour switches the dialog between interval timing and fixed times.
    connect(frWhenToStretch_, &WhenToStretchFrame::hourToggled, this, &frmOptions::UpdateTimeControls);
    for (QRadioButton* button : {optSoundDuring_, optSoundBetween_, optSoundNone_})
        connect(button, &QRadioButton::toggled, this, &frmOptions::EnableSounds);
    connect(chkShowMessages_, &QCheckBox::toggled, this, &frmOptions::EnableMessages);
}

void frmOptions::markChanged() {
    changed_ = true;
}

// A negative number becomes "1". The setText fires textChanged again, which finds "1" and stops,
// so typing "-5" leaves "1". Text that is not a number is left for OK to refuse.
void frmOptions::keepNotNegative(QLineEdit& box) {
    const std::optional<int> number = ReadTypedNumber(box.text());
    if (number && *number < 0)
        box.setText(QStringLiteral("1"));
}

// Select Music works only with music during stretches, and voice instructions are disabled in that
// case.
void frmOptions::EnableSounds() {
    cmdSounds_->setEnabled(optSoundDuring_->isChecked());
    chkVoiceInstr_->setEnabled(!optSoundDuring_->isChecked());
}

void frmOptions::EnableMessages() {
    cmdSelectMessages_->setEnabled(chkShowMessages_->isChecked());
}

// Any ticked half hour means fixed times, so the interval box, its up-down and the smart timer are
// disabled; with none ticked they are enabled.
void frmOptions::UpdateTimeControls() {
    const bool byInterval = !frWhenToStretch_->AnyHourSelected();
    txtInterval_->setEnabled(byInterval);
    spinInterval_->setEnabled(byInterval);
    chkSmartTimer_->setEnabled(byInterval);
}

// Without a change nothing is checked or saved, but the log-in choice is still applied. A refused
// number returns with the dialog still open. The interval is checked before the number of
// stretches, and the short-circuit means only one refusal shows.
void frmOptions::okClicked() {
    if (changed_) {
        if (!intervalAccepted() || !numStretchesAccepted())
            return;
        // store needs both checks to have passed, since it dereferences the number-of-stretches
        // result.
        store();
        SaveSettings(settings_, services_.storage);
    }
    applyLoginStart();
    accept();
}

// Acts only when the box differs from the state read in fill. When enable or disable returns true
// the work is done; when it returns false, the warning below is shown with the platform's error
// text.
void frmOptions::applyLoginStart() {
    platform::LoginStart& loginStart = services_.loginStart;
    const bool wanted = chkStartAtLogin_->isChecked();
    if (wanted == startsAtLogin_)
        return;
    if (wanted ? loginStart.enable() : loginStart.disable())
        return;
    // The other settings are saved by now; the box shows the entry as it is next time.
    services_.messageBoxes.showMessage(
        this, {.title = GetLangText(services_.language, QStringLiteral("MessageBox")),
               .text = languageText(services_.language, "LoginStartFailed",
                                    "Movara could not change whether it starts when you log in.") +
                       QLatin1Char('\n') + loginStart.errorString(),
               .icon = platform::MessageIcon::Warning,
               .buttons = platform::MessageButtons::Ok});
}

// The same floor as the up-down range set in buildIntervalFrame.
int frmOptions::lowestInterval() const {
    return settings_.MinimumInterval > 0 ? settings_.MinimumInterval : 1;
}

bool frmOptions::intervalAccepted() {
    // With half hours ticked the box is locked and its number unused: a number that
    // would be refused keeps the stored interval instead of a refusal the user could
    // not act on.
    if (!txtInterval_->isEnabled())
        return true;
    // There are two refusals: a value below a set MinimumInterval gets a message naming that
    // minimum, and anything else outside lowest to kLargestSetting gets the range message.
    // Example: with MinimumInterval 10, "5" gives the minimum message with 10, while "abc" or
    // "40000" gives the range 10 to 32767.
    const int minimum = settings_.MinimumInterval;
    const std::optional<int> typed = ReadTypedNumber(txtInterval_->text());
    if (minimum > 0 && typed && *typed < minimum) {
        refuse(*txtInterval_,
               languageText(services_.language, "MinimumTime", "The shortest time allowed between breaks is") +
                   QLatin1Char(' ') + QString::number(minimum) + QLatin1Char(' ') +
                   languageText(services_.language, "Minutes", "minutes."));
        return false;
    }
    const int lowest = lowestInterval();
    if (TypedSetting(txtInterval_->text(), lowest))
        return true;
    refuse(*txtInterval_,
           languageText(services_.language, "IntervalRange",
                        "Please type the minutes between stretch breaks as a whole number from %1 to %2.")
               .arg(lowest)
               .arg(kLargestSetting));
    return false;
}

bool frmOptions::numStretchesAccepted() {
    // The number of stretches must be a whole number from 1 to kLargestSetting, so "0" or an empty
    // box is refused.
    if (TypedSetting(txtNumStretch_->text(), 1))
        return true;
    refuse(*txtNumStretch_,
           languageText(services_.language, "NumStretchesRange",
                        "Please type the number of stretches per break as a whole number from %1 to %2.")
               .arg(1)
               .arg(kLargestSetting));
    return false;
}

// Shows the text in an information box, then focuses and selects the box so the user can type over
// the refused number.
void frmOptions::refuse(QLineEdit& box, const QString& text) {
    services_.messageBoxes.showMessage(this, {.title = GetLangText(services_.language, QStringLiteral("MessageBox")),
                                              .text = text,
                                              .icon = platform::MessageIcon::Information,
                                              .buttons = platform::MessageButtons::Ok});
    box.setFocus();
    box.selectAll();
}

void frmOptions::store() {
    Settings& s = settings_;
    // The interval is stored only when it parses within range, so a locked box holding refused
    // text keeps the stored Interval.
    if (const std::optional<int16_t> interval = TypedSetting(txtInterval_->text(), lowestInterval()))
        s.Interval = *interval;
    // Dereferenced without a test because okClicked calls store only after numStretchesAccepted
    // has passed.
    s.NumStretches = *TypedSetting(txtNumStretch_->text(), 1);
    s.ShowMessages = chkShowMessages_->isChecked();
    s.VoiceInstruction = chkVoiceInstr_->isChecked();
    s.Warning = chkWarning_->isChecked();
    s.WarningSound = chkWarningSound_->isChecked();
    s.SmartTimer = chkSmartTimer_->isChecked();
    s.ShowStanding = chkShowStanding_->isChecked();
    s.ShowCountdown = chkShowCountdown_->isChecked();
    // If no sound option were checked, Sound would keep its stored value.
    if (optSoundNone_->isChecked())
        s.Sound = kSoundNone;
    else if (optSoundBetween_->isChecked())
        s.Sound = kSoundBetween;
    else if (optSoundDuring_->isChecked())
        s.Sound = kSoundDuring;
    // Center is the fallback, so the three options store 2, 6 or 1.
    s.StretchNowPos = optShowLowerRight_->isChecked() ? kShowLowerRight
                      : optUseBalloon_->isChecked()   ? kUseBalloon
                                                      : kShowCenter;
    s.TimeToStretch = frWhenToStretch_->hours();
    // The busy-wait frame writes its own settings into the record.
    frWaitWhileBusy_->store(s);
}

// done is reached by accept and reject alike, so the flag clears as the dialog closes, before the
// destructor runs.
void frmOptions::done(int result) {
    optionsOpen_ = false;
    QDialog::done(result);
}

}  // namespace movara
