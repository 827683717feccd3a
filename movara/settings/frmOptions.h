#pragma once
// The options dialog: every user setting that has a control. Shown modally; OK saves the
// settings when some control was touched, Cancel leaves them as they were. The caller
// compares the settings it depends on (Interval, ShowCountdown, the stretch order) after
// the dialog has closed.
#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace movara {

class BusyWaitFrame;
class LangTable;
class UpDown;
class WhenToStretchFrame;
struct Settings;
struct SettingsStorage;

namespace platform {
class LoginStart;
class MessageBoxes;
}  // namespace platform

// What the options dialog uses of the program around it.
struct OptionsServices {
    const LangTable& language;
    platform::MessageBoxes& messageBoxes;
    SettingsStorage& storage;
    // Whether the desktop starts the program at log-in: no stored setting, the desktop's entry.
    platform::LoginStart& loginStart;
    // The selection dialogs, each shown modally over the options and saving its own
    // choice. A button whose dialog is not given is not shown.
    std::function<void(QWidget& owner)> selectStretches;
    std::function<void(QWidget& owner)> selectMessages;
    std::function<void(QWidget& owner)> selectSounds;
};

class frmOptions final : public QDialog {
public:
    // Interval's up-down stops here going up; typed numbers may go beyond it.
    static constexpr int kIntervalSpinMaximum = 999;
    static constexpr int kNumStretchSpinMaximum = 99;

    // optionsOpen: the program's flag that no second options dialog opens; set while
    // this dialog exists and has not closed.
    frmOptions(const OptionsServices& services, Settings& settings, bool& optionsOpen, QWidget* parent = nullptr);
    ~frmOptions() override;

    // cmdSounds enabled exactly when music plays during the stretches; chkVoiceInstr
    // exactly when it does not.
    void EnableSounds();
    // cmdSelectMessages enabled exactly when messages are shown.
    void EnableMessages();

    void done(int result) override;

private:
    QWidget* buildIntervalFrame();
    QWidget* buildSoundsFrame();
    QWidget* buildGeneralFrame();
    QWidget* buildTimeToStretchFrame();
    QLineEdit* addNumberBox(const char* name, const char* spinName, UpDown*& spin);
    QPushButton* addSelectionButton(const char* name, const char* caption, const char* toolTip,
                                    const std::function<void(QWidget&)>& open);

    void fill();
    void watchChanges();
    void markChanged();
    // A number below 0 typed into a box becomes 1.
    void keepNotNegative(QLineEdit& box);
    // When any half hour is ticked, the breaks follow the clock: the interval and the
    // smart timer have no say.
    void UpdateTimeControls();

    // cmdOK's handler: saves, when something was touched and both numbers are good.
    void okClicked();
    int lowestInterval() const;
    bool intervalAccepted();
    bool numStretchesAccepted();
    void refuse(QLineEdit& box, const QString& text);
    void store();
    // Writes or removes the log-in entry when the box was changed; says so when it cannot.
    void applyLoginStart();

    OptionsServices services_;
    Settings& settings_;
    bool& optionsOpen_;
    bool changed_ = false;        // some control was touched since the dialog was filled
    bool startsAtLogin_ = false;  // the log-in entry as the dialog found it

    QLineEdit* txtInterval_ = nullptr;
    UpDown* spinInterval_ = nullptr;
    WhenToStretchFrame* frWhenToStretch_ = nullptr;
    QRadioButton* optSoundDuring_ = nullptr;
    QRadioButton* optSoundBetween_ = nullptr;
    QRadioButton* optSoundNone_ = nullptr;
    QPushButton* cmdSounds_ = nullptr;
    QCheckBox* chkWarningSound_ = nullptr;
    QCheckBox* chkVoiceInstr_ = nullptr;
    QPushButton* cmdSelectMessages_ = nullptr;
    QLineEdit* txtNumStretch_ = nullptr;
    UpDown* spinNumStretch_ = nullptr;
    QCheckBox* chkShowCountdown_ = nullptr;
    QCheckBox* chkShowMessages_ = nullptr;
    QCheckBox* chkShowStanding_ = nullptr;
    QCheckBox* chkSmartTimer_ = nullptr;
    QCheckBox* chkWarning_ = nullptr;
    QCheckBox* chkStartAtLogin_ = nullptr;
    QRadioButton* optShowCenter_ = nullptr;
    QRadioButton* optShowLowerRight_ = nullptr;
    QRadioButton* optUseBalloon_ = nullptr;
    BusyWaitFrame* frWaitWhileBusy_ = nullptr;
};

}  // namespace movara
