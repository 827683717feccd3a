/*
 * Starts the reminder. It builds the Qt application, installs the preferred language, and ends at
 * once when another copy already runs. Otherwise it loads the exercise catalogue and the settings,
 * creates each platform service, and hands them all to the main window, which either opens a
 * session at once or goes to the tray when started at log-on. The services are locals declared
 * before the window, so C++ destroys the window first and every reference it holds stays valid for
 * its whole life. After the event loop returns, any playing sound is stopped.
 */
#include "movara/shell/STR_MAIN.h"

#include <QApplication>
#include <QWidget>
#include <vector>

#include "common/LanguageChoice.h"
#include "common/QtTranslations.h"
#include "common/STR_LANG.h"
#include "common/ui/ProgramIcon.h"
#include "movara/playback/StretchCatalogue.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsStorage.h"
#include "movara/settings/SettingsStore.h"
#include "movara/shell/CommandLine.h"
#include "movara/shell/SingleCopy.h"
#include "movara/shell/frmMainMenu.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/ActiveWindow.h"
#include "platform/AnimationDevice.h"
#include "platform/Clock.h"
#include "platform/DesktopNotifications.h"
#include "platform/DoNotDisturb.h"
#include "platform/FullscreenWindow.h"
#include "platform/HelpViewer.h"
#include "platform/IdleInhibitors.h"
#include "platform/InputActivity.h"
#include "platform/LoginStart.h"
#include "platform/MessageBoxes.h"
#include "platform/ProfileFile.h"
#include "platform/RegistryStore.h"
#include "platform/RunningPrograms.h"
#include "platform/ScreenCapabilities.h"
#include "platform/ShowRequests.h"
#include "platform/ShutdownSignals.h"
#include "platform/SoundDevice.h"
#include "platform/SystemPaths.h"
#include "platform/SystemSleep.h"
#include "platform/TrayIcon.h"
#include "platform/WindowFinder.h"

namespace movara::shell {

namespace {

// Gathers each installed exercise's StretchNumber in catalogue order. Entries are numbered from 1,
// so a catalogue with 3 on disk yields entries 1, 2 and 3, and an empty catalogue yields an empty
// list.
std::vector<uint16_t> InstalledStretchNumbers(const playback::StretchCatalogue& catalogue) {
    std::vector<uint16_t> numbers;
    for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k)
        numbers.push_back(catalogue.entry(k).StretchNumber);
    return numbers;
}

}  // namespace

// The order is fixed: language, single-copy check, storage, catalogue, settings, services, window,
// then the start mode.
int Main(int argc, char** argv, const CommandLine& commandLine) {
    // The application object must exist before any widget, translation or window finder is made.
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ProgramIcon(QStringLiteral("movara")));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quenlo.Movara"));
    // Closing a small window while the main window hides in the tray must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programDir = platform::ProgramDirectory();
    LangTable lang;
    // The table filled here also supplies the text of the start-up error message and of the main
    // window.
    InstallQtTranslations(LoadPreferredLanguage(lang, programDir, QString::fromLatin1(kReminderLanguageFile)));

    {
        // Only one copy runs: a second start brings the first one's window up and ends here.
        QWidget applicationWindow;
        // The temporary window lives only for this block. After the check, the main window, which
        // carries the same title, is what a later start looks for.
        applicationWindow.setWindowTitle(kApplicationTitle);
        const auto finder = platform::CreateWindowFinder();
        if (ShowRunningCopy(applicationWindow, *finder, programDir))
            return 0;
    }
    // Every path past this point restores the cursor: before the no-exercise message, or once the
    // main window is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const auto registryStore = platform::OpenUserRegistry();
    // The INI path is built from the platform's Windows directory. It has to be in storage before
    // the profile file is opened from storage.iniPath.
    SettingsStorage storage{Registry(*registryStore), programDir,
                            platform::WindowsDirectory() + QStringLiteral("Vuzuzev.INI"), platform::DataDirectory()};
    const auto settingsFile = platform::OpenProfileFile(storage.iniPath);
    // The catalogue must load before the settings, because the settings load takes the installed
    // exercise numbers.
    playback::StretchCatalogue catalogue =
        playback::LoadStretchList(programDir, playback::PauseAniOverride(*settingsFile));
    Settings settings;
    LoadAllSettings(settings, storage, InstalledStretchNumbers(catalogue));

    const auto clock = platform::CreateSystemClock();
    const auto soundDevice = platform::CreateSoundDevice();
    const auto animationDevice = platform::CreateAnimationDevice();
    const auto activeWindow = platform::CreateActiveWindow();
    const auto messageBoxes = platform::CreateMessageBoxes();
    const auto helpViewer = platform::CreateHelpViewer();
    const auto input = platform::CreateInputActivity(*clock);
    const auto inhibitors = platform::CreateIdleInhibitors();
    const auto tray = platform::CreateTrayIcon();
    const auto notifications = platform::CreateDesktopNotifications();
    const auto fullscreen = platform::CreateFullscreenWindow();
    const auto runningPrograms = platform::CreateRunningPrograms();
    const auto doNotDisturb = platform::CreateDoNotDisturb();
    const auto loginStart = platform::CreateLoginStart();
    // The save callback captures settings and storage by reference. Both are declared earlier in
    // Main, so they outlive the player.
    sound::SoundPlayer sound(*soundDevice, *clock, settings, [&] { SaveSettings(settings, storage); });

    // With no exercise on disk, nothing can play. The program sounds a warning, shows a critical
    // message and exits with status 1 before any main window exists.
    if (catalogue.NumStretchesOnDisk() == 0) {
        QApplication::restoreOverrideCursor();
        sound.PlaySoundFile(QStringLiteral("Asterisk"), false);
        messageBoxes->showMessage(nullptr, {GetLangText(lang, QStringLiteral("MessageBox")),
                                            GetLangText(lang, QStringLiteral("NoStretchesOnDisk")),
                                            platform::MessageIcon::Critical, platform::MessageButtons::Ok});
        return 1;
    }
    // The colour depth is checked only on a start by hand, never at log-on.
    if (!commandLine.IsStartup) {
        const auto screen = platform::CreateScreenCapabilities();
        CheckColourDepth(*screen, lang);
    }

    const scheduler::BusySources busy{*fullscreen, *runningPrograms, *doNotDisturb};
    // The window receives references to every service above, together with the flag that asks it
    // to show a frame.
    frmMainMenu window({settings, storage, lang, catalogue, *clock, sound, *animationDevice, *activeWindow,
                        *messageBoxes, *helpViewer, *input, *inhibitors, *tray, *notifications, busy, *loginStart,
                        programDir, commandLine.ShowFrame});
    // The main window carries the application title: a second start finds it and shows it.
    const auto showRequests = platform::CreateShowRequests();
    // A second start signals here, and the running window reopens as if chosen from the tray.
    showRequests->watch(window, [&window] { window.OpenMainWindow(); });
    // The end of the desktop session and the signals that end a program close down in
    // order, without a question, so that no record, setting or temporary file is left behind.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.CloseDown(); });
    // Kept in a local for the whole run, as are the sleep watch and the show requests.
    const auto signalWatch = platform::CloseDownOnSignals([&window] { window.CloseDown(); });
    // Breaks that fall due while the computer sleeps do not all greet the user on waking.
    const auto sleepWatch =
        platform::WatchSystemSleep([&window] { window.ComputerGoesToSleep(); }, [&window] { window.ComputerWokeUp(); });

    // Started at log-on, the window goes straight to the tray without showing.
    if (!commandLine.IsStartup)
        window.show();
    // The cursor goes back to normal before the options question can appear.
    QApplication::restoreOverrideCursor();
    if (!commandLine.IsStartup)
        window.AskOptionsAtStart();
    // The tray icon is added in both start modes, after Form_Load has built the tray menu.
    window.AddToTray();

    // At log-on the session is ended and the window hidden; by hand, the first exercise plays at
    // once.
    if (commandLine.IsStartup)
        window.StartFromLogOn();
    else
        window.StartByHand();
    // Returns once Form_Unload calls quit. The sound is then stopped before the locals are
    // destroyed.
    const int status = QApplication::exec();
    sound.StopSound();
    return status;
}

}  // namespace movara::shell
