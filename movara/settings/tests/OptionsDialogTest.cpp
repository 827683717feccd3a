/*
 * Drives frmOptions with real mouse clicks and key presses on a shown window, finding its controls
 * by object name. The tests then check both the Settings object it edits and what the fixture's
 * registry file holds afterwards. The fixture pins the locale to US English so that captions
 * match, and records message boxes through fakes so that refusals can be read back. It also points
 * the log-in entry at a desktop file below the test folder. Each open() replaces the previous
 * dialog, so a test may reopen several times against the same settings.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/STR_LANG.h"
#include "common/ui/ControlArray.h"
#include "common/ui/UpDown.h"
#include "movara/settings/frmOptions.h"
#include "movara/settings/tests/SettingsFixture.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/linux/XdgAutostartEntry.h"
#include "testing/AccessibleControls.h"

namespace movara {
namespace {

using platform::RegistryValue;

class OptionsDialogTest : public ::testing::Test {
protected:
    // Settings are loaded from the fixture's storage, so each test starts from the stored
    // defaults, such as an interval of 30 and 3 stretches.
    OptionsDialogTest() : settings_(fixture_.load()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~OptionsDialogTest() override {
        QLocale::setDefault(QLocale::system());
    }

    frmOptions& open() {
        return open(services_);
    }
    frmOptions& open(const OptionsServices& services) {
        // The old dialog is destroyed before the new one is built, so findChild never finds a
        // control left over from it.
        dialog_.reset();
        dialog_ = std::make_unique<frmOptions>(services, settings_, optionsOpen_);
        dialog_->show();
        dialog_->activateWindow();
        // Key presses and access keys reach only the active window, so each open waits for
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    template <typename Control>
    Control& control(const QString& name) {
        auto* found = dialog_->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return *found;
    }
    QCheckBox& hour(int index) {
        return control<QCheckBox>(ControlArrayName(QStringLiteral("chkHour"), index));
    }
    void click(const QString& name) {
        click(control<QAbstractButton>(name));
    }
    // On the box of a check box or option button, which a layout may make wider than its caption.
    static void click(QAbstractButton& button) {
        const bool box = qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button);
        QTest::mouseClick(&button, Qt::LeftButton, {},
                          box ? QPoint(button.height() / 2, button.height() / 2) : button.rect().center());
    }
    void type(const QString& box, const QString& text) {
        auto& edit = control<QLineEdit>(box);
        // Selecting all and pressing Delete empties the box through keystrokes, so the dialog sees
        // typing rather than a programmatic setText.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }
    // What a later start would read from the registry.
    uint32_t storedDword(const char* name) {
        return fixture_.storedKey()[QString::fromLatin1(name)].dword;
    }
    bool registryWritten() const {
        return QFile::exists(fixture_.registryPath());
    }
    // Takes the stored settings away, so that any later write shows.
    void forgetRegistryFile() {
        QFile::remove(fixture_.registryPath());
        ASSERT_FALSE(registryWritten());
    }

    testing::SettingsFixture fixture_;
    Settings settings_;
    LangTable lang_;
    platform::FakeMessageBoxes boxes_;
    bool optionsOpen_ = false;
    // The desktop's real log-in entry, below the test's own configuration folder.
    platform::XdgAutostartEntry loginStart_{fixture_.folder.programDir() + QStringLiteral("/movara")};
    // No selection dialogs are given, so the selection buttons stay hidden unless a test passes
    // services of its own.
    OptionsServices services_{lang_, boxes_, fixture_.storage, loginStart_, {}, {}, {}};
    std::unique_ptr<frmOptions> dialog_;
};

TEST_F(OptionsDialogTest, OkWithNothingTouchedWritesNothingAndClearsTheOpenFlag) {
    forgetRegistryFile();
    open();
    EXPECT_TRUE(optionsOpen_);
    click(QStringLiteral("cmdOK"));

    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_FALSE(optionsOpen_);
    // The registry file removed before opening is still missing, proving that OK with nothing
    // touched wrote nothing.
    EXPECT_FALSE(registryWritten());
}

TEST_F(OptionsDialogTest, CancelAfterChangesKeepsTheSettings) {
    forgetRegistryFile();
    open();
    click(QStringLiteral("chkSmartTimer"));
    type(QStringLiteral("txtInterval"), QStringLiteral("45"));
    click(QStringLiteral("cmdCancel"));

    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_FALSE(optionsOpen_);
    // 30 and off are the loaded values. Cancel keeps them in the Settings object as well as in
    // storage.
    EXPECT_EQ(settings_.Interval, 30);
    EXPECT_FALSE(settings_.SmartTimer);
    EXPECT_FALSE(registryWritten());
}

TEST_F(OptionsDialogTest, OkStoresEveryControlAndSavesTheSettings) {
    // Sound 2 checks optSoundDuring, which disables chkVoiceInstr. The voice box is therefore
    // clicked only after optSoundNone has enabled it again.
    settings_.Sound = 2;
    open();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtInterval")).text(), QStringLiteral("30"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtNumStretch")).text(), QStringLiteral("3"));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optSoundDuring")).isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optShowCenter")).isChecked());

    type(QStringLiteral("txtInterval"), QStringLiteral("45"));
    type(QStringLiteral("txtNumStretch"), QStringLiteral("5"));
    click(QStringLiteral("optSoundNone"));
    click(QStringLiteral("optUseBalloon"));
    for (const char* box : {"chkShowCountdown", "chkShowMessages", "chkWarning", "chkWarningSound", "chkShowStanding"})
        click(QString::fromLatin1(box));
    click(QStringLiteral("chkSmartTimer"));
    click(QStringLiteral("chkVoiceInstr"));
    click(QStringLiteral("cmdOK"));

    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_TRUE(boxes_.shownMessages.empty());
    EXPECT_EQ(settings_.Interval, 45);
    EXPECT_EQ(settings_.NumStretches, 5);
    EXPECT_EQ(settings_.Sound, 0);
    // The balloon option is stored as StretchNowPos 6, and the value is written through to the
    // registry as a DWORD.
    EXPECT_EQ(settings_.StretchNowPos, 6);
    EXPECT_FALSE(settings_.ShowCountdown || settings_.ShowMessages || settings_.Warning || settings_.WarningSound ||
                 settings_.ShowStanding);
    EXPECT_TRUE(settings_.SmartTimer);
    EXPECT_TRUE(settings_.VoiceInstruction);
    EXPECT_EQ(storedDword("Interval"), 45u);
    EXPECT_EQ(storedDword("StretchNowPos"), 6u);
    EXPECT_EQ(storedDword("SmartTimer"), 1u);
}

TEST_F(OptionsDialogTest, TheBusyProgramsAndTheWaitSurviveTheNextStartAnEmptiedListStaysEmpty) {
    open();
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkWaitWhileBusy")).isChecked());
    auto& programs = control<QLineEdit>(QStringLiteral("txtBusyPrograms"));
    EXPECT_TRUE(programs.text().startsWith(QStringLiteral("zoom; teams-for-linux; ")));
    EXPECT_EQ(programs.maxLength(), 255);

    // The list is split at semicolons, each entry is trimmed and empty ones are dropped. So " obs
    // ;; Zoom;" becomes obs and Zoom with their case kept, and the next load reads the same list.
    type(QStringLiteral("txtBusyPrograms"), QStringLiteral(" obs ;; Zoom;"));
    click(QStringLiteral("cmdOK"));
    EXPECT_EQ(settings_.BusyPrograms, QStringList({"obs", "Zoom"}));
    EXPECT_EQ(fixture_.load().BusyPrograms, QStringList({"obs", "Zoom"}));

    struct Case {
        const char* typed;
        bool untick;
    };
    // An empty box and a box of separators alone both store an empty list that stays empty on the
    // next load. Unticking the wait disables the box and stores WaitWhileBusy as 0.
    for (const Case& c : {Case{"", false}, Case{" ; ", true}}) {
        SCOPED_TRACE(c.typed);
        open();
        type(QStringLiteral("txtBusyPrograms"), QString::fromLatin1(c.typed));
        if (c.untick) {
            click(QStringLiteral("chkWaitWhileBusy"));
            EXPECT_FALSE(control<QLineEdit>(QStringLiteral("txtBusyPrograms")).isEnabled());
        }
        click(QStringLiteral("cmdOK"));
        const Settings loaded = fixture_.load();
        EXPECT_TRUE(loaded.BusyPrograms.isEmpty());
        EXPECT_EQ(loaded.WaitWhileBusy, !c.untick);
        EXPECT_EQ(storedDword("WaitWhileBusy"), c.untick ? 0u : 1u);
    }
}

// A typed number that the setting cannot hold, or that lies below the minimum, is
// refused with a message: nothing is stored and the dialog stays open on that box.
TEST_F(OptionsDialogTest, TypedNumbersThatDoNotFitAreRefused) {
    struct Case {
        int16_t minimum;
        const char* box;
        const char* typed;
        const char* message;  // empty: accepted
    };
    // With a minimum of 20, "15" and "0" get the minimum-time message, built from the language
    // lines added below. Otherwise a number outside 1 to 32767, or text that is not a whole
    // number, gets the range message, whose lower end is the minimum when one is set. Numbers
    // above the up-downs' stops of 999 and 99 are accepted.
    const Case cases[] = {
        {20, "txtInterval", "15", "The shortest time allowed between breaks is 20 minutes."},
        {20, "txtInterval", "0", "The shortest time allowed between breaks is 20 minutes."},
        {20, "txtInterval", "20", ""},
        {0, "txtInterval", "0", "minutes between stretch breaks as a whole number from 1 to 32767"},
        {0, "txtInterval", "99999", "from 1 to 32767"},
        {0, "txtInterval", "32768", "from 1 to 32767"},
        {0, "txtInterval", "abc", "from 1 to 32767"},
        {0, "txtInterval", "", "from 1 to 32767"},
        {20, "txtInterval", "12x", "from 20 to 32767"},
        {0, "txtInterval", "32767", ""},
        {0, "txtInterval", "1000", ""},
        {0, "txtNumStretch", "0", "number of stretches per break as a whole number from 1 to 32767"},
        {0, "txtNumStretch", "99999", "from 1 to 32767"},
        {0, "txtNumStretch", "three", "from 1 to 32767"},
        {0, "txtNumStretch", "100", ""},
    };
    lang_.addLine(QStringLiteral("messagebox"), QString(), QStringLiteral("Movara"));
    lang_.addLine(QStringLiteral("minimumtime"), QString(),
                  QStringLiteral("The shortest time allowed between breaks is"));
    lang_.addLine(QStringLiteral("minutes"), QString(), QStringLiteral("minutes."));
    // Each case restarts from the loaded settings and a removed registry file. An accepted case
    // therefore shows as a written file, and a refused one as none.
    const Settings loaded = settings_;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed + " minimum " + std::to_string(c.minimum));
        settings_ = loaded;
        settings_.MinimumInterval = c.minimum;
        boxes_.shownMessages.clear();
        forgetRegistryFile();
        open();
        type(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        click(QStringLiteral("cmdOK"));

        const bool refused = *c.message != '\0';
        ASSERT_EQ(boxes_.shownMessages.size(), refused ? 1u : 0u);
        EXPECT_EQ(dialog_->isVisible(), refused);
        EXPECT_EQ(registryWritten(), !refused);
        if (!refused)
            continue;
        const platform::MessageBoxRequest& shown = boxes_.shownMessages.front();
        EXPECT_EQ(shown.title, QStringLiteral("Movara"));
        EXPECT_EQ(shown.icon, platform::MessageIcon::Information);
        EXPECT_TRUE(shown.text.contains(QString::fromLatin1(c.message))) << shown.text.toStdString();
        // After a refusal the focus is back on the box that was refused, and neither setting has
        // changed.
        EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>(QString::fromLatin1(c.box)));
        EXPECT_EQ(settings_.Interval, 30);
        EXPECT_EQ(settings_.NumStretches, 3);
    }
}

// The log-in box shows the desktop's entry as it is and changes it on OK alone; it is no
// stored setting, so the settings stay unwritten when nothing else changed.
TEST_F(OptionsDialogTest, TheLogInBoxWritesOrRemovesTheEntryOnOkOnly) {
    const QString entry = platform::XdgAutostartEntry::entryPath();
    const QByteArray ours = "[Desktop Entry]\nType=Application\nName=Movara\nExec=movara -STARTUP\n";
    const QByteArray turnedOff = ours + "Hidden=true\n";
    enum class Change { None, Click, AltL };
    struct Case {
        const char* what;
        QByteArray before;  // empty: no entry
        bool ticked;        // how the box shows it
        Change change;
        const char* button;
        bool after;  // the entry starts the program
    };
    // The box shows ticked only for an entry that starts the program. A Hidden=true entry shows
    // unticked, and ticking the box turns that entry back on.
    const Case cases[] = {
        {"ticked, OK", {}, false, Change::Click, "cmdOK", true},
        {"ticked with Alt+L, OK", {}, false, Change::AltL, "cmdOK", true},
        {"ticked, Cancel", {}, false, Change::Click, "cmdCancel", false},
        {"unticked, OK", ours, true, Change::Click, "cmdOK", false},
        {"unticked, Cancel", ours, true, Change::Click, "cmdCancel", true},
        {"untouched, OK", ours, true, Change::None, "cmdOK", true},
        {"turned off elsewhere, untouched", turnedOff, false, Change::None, "cmdOK", false},
        {"turned off elsewhere, ticked", turnedOff, false, Change::Click, "cmdOK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(entry);
        if (!c.before.isEmpty())
            fixture_.folder.write(QStringLiteral("xdg-config/autostart/movara.desktop"), c.before);
        forgetRegistryFile();
        open();
        auto& box = control<QCheckBox>(QStringLiteral("chkStartAtLogin"));
        EXPECT_EQ(box.isChecked(), c.ticked);
        if (c.change == Change::Click)
            click(box);
        if (c.change == Change::AltL) {
            QTest::keyClick(dialog_.get(), Qt::Key_L, Qt::AltModifier);
            // An access key ticks its box after the box has shown itself pressed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return box.isChecked() != c.ticked; }));
        }
        const bool touched = c.change != Change::None;
        // Touching the box flips it, so its state must differ from the shown one exactly when it
        // was touched.
        EXPECT_EQ(box.isChecked(), c.ticked != touched);
        click(QString::fromLatin1(c.button));

        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(loginStart_.isEnabled(), c.after);
        EXPECT_TRUE(boxes_.shownMessages.empty());
        EXPECT_FALSE(registryWritten());
        QFile file(entry);
        // Where the entry must be left alone its bytes are compared whole, so not even an
        // untouched hidden entry is rewritten.
        if (!touched || qstrcmp(c.button, "cmdCancel") == 0)
            EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), c.before);
    }
    // Only the one entry was ever written or removed.
    EXPECT_EQ(QDir(fixture_.folder.xdgConfigHome() + QStringLiteral("/autostart")).entryList(QDir::Files),
              QStringList{QStringLiteral("movara.desktop")});
}

TEST_F(OptionsDialogTest, AnEntryThatCannotBeWrittenIsReportedAndTheOtherSettingsAreSaved) {
    // A file where the entry's folder belongs: no user can write the entry then.
    fixture_.folder.write(QStringLiteral("xdg-config/autostart"), "not a folder");
    forgetRegistryFile();
    open();
    click(QStringLiteral("chkStartAtLogin"));
    click(QStringLiteral("chkSmartTimer"));
    click(QStringLiteral("cmdOK"));

    // Exactly one warning appears. It names the blocked folder, yet the dialog still closes and
    // SmartTimer is stored.
    ASSERT_EQ(boxes_.shownMessages.size(), 1u);
    const platform::MessageBoxRequest& shown = boxes_.shownMessages.front();
    EXPECT_EQ(shown.icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("log in"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(fixture_.folder.xdgConfigHome() + QStringLiteral("/autostart")))
        << shown.text.toStdString();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_FALSE(loginStart_.isEnabled());
    EXPECT_EQ(storedDword("SmartTimer"), 1u);
}

TEST_F(OptionsDialogTest, ANegativeNumberTypedBecomesOne) {
    open();
    type(QStringLiteral("txtInterval"), QStringLiteral("-5"));
    // The negative number is replaced while the box is still being typed into, before OK is
    // pressed.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtInterval")).text(), QStringLiteral("1"));
}

TEST_F(OptionsDialogTest, UpDownsStopAtTheirBounds) {
    struct Case {
        int16_t minimum;
        const char* box;
        const char* spin;
        const char* start;
        Qt::Key key;
        const char* expected;
    };
    // The interval up-down runs from the minimum, or from 1 when the minimum is 0, up to 999; the
    // stretch up-down runs from 1 to 99. "5" with a minimum of 20 is first raised to 20 and then
    // stepped to 21, and "5000" stepping down gives 998.
    const Case cases[] = {
        {0, "txtInterval", "spinInterval", "998", Qt::Key_Up, "999"},
        {0, "txtInterval", "spinInterval", "999", Qt::Key_Up, "999"},
        {0, "txtInterval", "spinInterval", "1", Qt::Key_Down, "1"},
        {20, "txtInterval", "spinInterval", "21", Qt::Key_Down, "20"},
        {20, "txtInterval", "spinInterval", "20", Qt::Key_Down, "20"},
        // A typed number beyond a bound steps from that bound.
        {20, "txtInterval", "spinInterval", "5", Qt::Key_Up, "21"},
        {0, "txtInterval", "spinInterval", "5000", Qt::Key_Down, "998"},
        {0, "txtNumStretch", "spinNumStretch", "99", Qt::Key_Up, "99"},
        {0, "txtNumStretch", "spinNumStretch", "1", Qt::Key_Down, "1"},
        {0, "txtNumStretch", "spinNumStretch", "1", Qt::Key_Up, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spin) + " from " + c.start);
        settings_.MinimumInterval = c.minimum;
        open();
        type(QString::fromLatin1(c.box), QString::fromLatin1(c.start));
        auto& spin = control<UpDown>(QString::fromLatin1(c.spin));
        spin.setFocus();
        // The key goes to the up-down itself, which rewrites the text of the box it steps.
        QTest::keyClick(&spin, c.key);
        EXPECT_EQ(control<QLineEdit>(QString::fromLatin1(c.box)).text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(OptionsDialogTest, MusicDuringStretchesEnablesItsButtonAndDisablesTheVoice) {
    int soundDialogs = 0;
    // Counting the calls shows that cmdSounds opens the given sound dialog once per click.
    services_.selectSounds = [&](QWidget&) {
        ++soundDialogs;
    };
    settings_.Sound = 2;
    open();
    auto& cmdSounds = control<QPushButton>(QStringLiteral("cmdSounds"));
    auto& chkVoiceInstr = control<QCheckBox>(QStringLiteral("chkVoiceInstr"));
    EXPECT_TRUE(cmdSounds.isEnabled());
    EXPECT_FALSE(chkVoiceInstr.isEnabled());
    click(QStringLiteral("cmdSounds"));
    EXPECT_EQ(soundDialogs, 1);

    click(QStringLiteral("optSoundBetween"));
    EXPECT_FALSE(cmdSounds.isEnabled());
    EXPECT_TRUE(chkVoiceInstr.isEnabled());

    // chkShowMessages starts ticked, and unticking it disables cmdSelectMessages.
    click(QStringLiteral("chkShowMessages"));
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdSelectMessages")).isEnabled());
}

TEST_F(OptionsDialogTest, SelectionButtonsShowOnlyWithTheirDialogsAndTheFeatures) {
    open();
    for (const char* button : {"cmdSelect", "cmdSelectMessages", "cmdSounds"})
        EXPECT_TRUE(control<QPushButton>(QString::fromLatin1(button)).isHidden()) << button;

    const auto none = [](QWidget&) {
    };
    settings_.SoundAvailable = false;
    settings_.VoiceAvailable = false;
    // With all three dialogs given, cmdSelect and cmdSelectMessages appear. The sound and voice
    // features are switched off, though, so cmdSounds, optSoundDuring and chkVoiceInstr stay
    // hidden.
    open({lang_, boxes_, fixture_.storage, loginStart_, none, none, none});
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdSelect")).isHidden());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdSelectMessages")).isHidden());
    for (const char* hidden : {"cmdSounds", "optSoundDuring", "chkVoiceInstr"})
        EXPECT_TRUE(control<QWidget>(QString::fromLatin1(hidden)).isHidden()) << hidden;
}

TEST_F(OptionsDialogTest, AScreenReaderNamesEveryControlInTheWordsOfTheLanguageFile) {
    const auto none = [](QWidget&) {
    };
    // The language line rewords the label, and the box takes that caption as its accessible name
    // without the trailing colon.
    lang_.addLine(QStringLiteral("frmoptions"), QStringLiteral("lblminutes"), QStringLiteral("Minuten:"));
    open({lang_, boxes_, fixture_.storage, loginStart_, none, none, none});
    // An empty result means that every control has an accessible name.
    EXPECT_EQ(::movara::testing::UnnamedControls(*dialog_).toStdString(), "");
    // The number boxes are named by their labels, as the language file words them.
    for (const char* box : {"txtInterval", "spinInterval"})
        EXPECT_EQ(control<QWidget>(QString::fromLatin1(box)).accessibleName(), QStringLiteral("Minuten")) << box;
}

TEST_F(OptionsDialogTest, TickedHalfHoursTakeOverFromTheInterval) {
    open();
    auto& txtInterval = control<QLineEdit>(QStringLiteral("txtInterval"));
    auto& chkSmartTimer = control<QCheckBox>(QStringLiteral("chkSmartTimer"));
    EXPECT_TRUE(txtInterval.isEnabled());

    // Index 20 is 10:00. Ticking it disables the interval box, its up-down and the smart timer,
    // and cmdSelectNone enables them again.
    click(hour(20));
    EXPECT_FALSE(txtInterval.isEnabled());
    EXPECT_FALSE(chkSmartTimer.isEnabled());
    EXPECT_FALSE(control<UpDown>(QStringLiteral("spinInterval")).isEnabled());

    click(QStringLiteral("cmdSelectNone"));
    EXPECT_TRUE(txtInterval.isEnabled());
    EXPECT_TRUE(chkSmartTimer.isEnabled());

    click(QStringLiteral("cmdSelectAll"));
    for (int i = 0; i < kHalfHours; ++i)
        EXPECT_TRUE(hour(i).isChecked()) << i;
    EXPECT_FALSE(txtInterval.isEnabled());
}

TEST_F(OptionsDialogTest, AnIntervalLockedByTickedHalfHoursIsNotRefused) {
    settings_.MinimumInterval = 20;
    open();
    // 15 lies below the minimum of 20 and would be refused, but once a half hour is ticked OK
    // succeeds and the interval stays at its loaded 30.
    type(QStringLiteral("txtInterval"), QStringLiteral("15"));
    click(hour(20));
    click(QStringLiteral("cmdOK"));

    EXPECT_TRUE(boxes_.shownMessages.empty());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(settings_.Interval, 30);
    EXPECT_TRUE(settings_.TimeToStretch[20]);
}

TEST_F(OptionsDialogTest, NineToFiveTicksSeventeenHalfHoursAndClearsTheRest) {
    // Index 2 is preset to show that cmdSelect95 also clears ticks outside the range.
    settings_.TimeToStretch[2] = true;
    open();
    EXPECT_FALSE(control<QLineEdit>(QStringLiteral("txtInterval")).isEnabled());
    click(QStringLiteral("cmdSelect95"));

    std::vector<QString> ticked;
    for (int i = 0; i < kHalfHours; ++i)
        if (hour(i).isChecked())
            ticked.push_back(hour(i).text());
    // 9:00 to 5:00 covers indices 18 to 34, which is 17 half hours.
    ASSERT_EQ(ticked.size(), 17u);
    EXPECT_EQ(ticked.front(), QStringLiteral("9:00am"));
    EXPECT_EQ(ticked.back(), QStringLiteral("5:00pm"));

    click(QStringLiteral("cmdOK"));
    EXPECT_EQ(settings_.TimeToStretch[18], true);
    EXPECT_EQ(settings_.TimeToStretch[2], false);
    // The stored names count from 1, so TimeToStretch35 holds index 34 (ticked) and
    // TimeToStretch36 holds index 35 (clear).
    EXPECT_EQ(fixture_.storedKey()[QStringLiteral("TimeToStretch35")], RegistryValue::fromDword(1));
    EXPECT_EQ(fixture_.storedKey()[QStringLiteral("TimeToStretch36")], RegistryValue::fromDword(0));
}

TEST_F(OptionsDialogTest, HalfHourCaptionsFollowTheClockSetting) {
    // Is24HourTime picks the caption form, under the US English locale that the fixture sets.
    for (const auto& [is24Hour, captions] : {std::pair{false, std::array{"12:00am", "9:30am", "12:00pm", "11:30pm"}},
                                             std::pair{true, std::array{"00:00", "09:30", "12:00", "23:30"}}}) {
        SCOPED_TRACE(is24Hour);
        settings_.Is24HourTime = is24Hour;
        open();
        const int indices[] = {0, 19, 24, 47};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(hour(indices[i]).text(), QString::fromLatin1(captions[i]));
    }
}

}  // namespace
}  // namespace movara
