/*
 * The main window hosts the stretch pane and the command buttons. It owns the break clock, the
 * session step, the activity, sleep, balloon and break-wait watchers, and a stretch player that
 * drives its buttons back through the pane-view overrides. minimised_ marks the hidden-in-tray
 * state. Quitting, QuitPending and unloaded_ carry the shutdown, and the direct quit path ends in
 * Form_Unload, which stops every timer and quits the event loop. Dialogs run through runModal,
 * which lets CloseDown tell an idle window, quit at once, from one with dialogs open. In that case
 * the dialogs are rejected and the quit is left to tmrStartSession_. The finish services and the
 * player save settings and reopen the window through lambdas into this object.
 */
#include "movara/shell/frmMainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/frmName.h"
#include "movara/playback/frmNextBreak.h"
#include "movara/selection/frmSelect.h"
#include "movara/selection/frmSelectSplash.h"
#include "movara/selection/frmSounds.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsStore.h"
#include "movara/settings/frmAskOptions.h"
#include "movara/settings/frmOptions.h"
#include "movara/settings/frmQuit.h"
#include "movara/shell/HelpFiles.h"
#include "movara/shell/SingleCopy.h"
#include "movara/shell/StretchPane.h"
#include "movara/shell/TrayTip.h"
#include "movara/shell/frmMenu.h"
#include "movara/sound/STR_SOUND.h"
#include "movara/sound/frmBirdSongs.h"
#include "platform/MessageBoxes.h"
#include "platform/TrayIcon.h"

namespace movara::shell {

namespace {

// Names the button so it can be told apart by object name.
QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

frmMainMenu::frmMainMenu(const MainWindowServices& services)
    : PaneStretchView(new StretchPane(this)),
      services_(services),
      breakClock_(services.clock, services.settings),
      sessionStep_(services.clock),
      activityWatch_(services.clock, services.input, services.inhibitors, services.settings, breakClock_),
      timeAsleep_(services.clock, services.settings, breakClock_),
      balloonWatch_(services.clock),
      breakWait_(services.busy, services.settings),
      finishServices_{services.lang,
                      services.clock,
                      services.settings,
                      [this] { SaveSettings(services_.settings, services_.storage); },
                      services.sound,
                      services.messageBoxes,
                      breakClock_,
                      services.programDirectory,
                      [this] {
                          // Finish windows reopen the main window through the same guarded path as
                          // the tray.
                          OpenMainWindow();
                      }},
      lblStretch_(new QLabel(QStringLiteral("Movara"), this)),
      frameDisclaimer_(new QFrame(this)),
      lblDisclaimer_(new QLabel(frameDisclaimer_)),
      cmdNext_(NewButton("cmdNext", QStringLiteral("&Next Vuzuzev >>"), this)),
      cmdPrev_(NewButton("cmdPrev", QStringLiteral("<< &Previous Vuzuzev"), this)),
      cmdDone_(NewButton("cmdDone", QStringLiteral("End this &Session"), this)),
      cmdOptions_(NewButton("cmdOptions", QStringLiteral("&Options"), this)),
      cmdHelp_(NewButton("cmdHelp", QStringLiteral("&Help"), this)),
      cmdErgo_(NewButton("cmdErgo", QStringLiteral("&Ergo Hints"), this)),
      cmdNextSong_(NewButton("cmdNextSong", QStringLiteral("Skip To Next Song"), this)),
      // The language file names it; without one it still says what it does.
      cmdOrder_(NewButton("cmdOrder", QStringLiteral("&Bird Songs"), this)),
      cmdQuit_(NewButton("cmdQuit", QStringLiteral("E&xit Movara"), this)),
      cmdPop_(NewButton("cmdPop", QString(), this)),
      tmrPop_(new QTimer(this)),
      tmrNext_(new QTimer(this)),
      tmrStartSession_(new QTimer(this)),
      tmrIdle_(new QTimer(this)) {
    // The controls exist and are connected before the player is made, because the player is given
    // *this and drives those controls. Form_Load comes last; it applies the language and starts
    // the idle timer.
    buildControls();
    connectHandlers();
    player_ = std::make_unique<playback::StretchPlayer>(playback::StretchPlayer::Services{
        *this, services_.catalogue, services_.settings, [this] { SaveSettings(services_.settings, services_.storage); },
        services_.lang, services_.sound, services_.animation, services_.clock});
    Form_Load();
}

frmMainMenu::~frmMainMenu() = default;

void frmMainMenu::buildControls() {
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(kApplicationTitle);
    lblStretch_->setObjectName(QStringLiteral("lblStretch"));
    QFont headline = lblStretch_->font();
    headline.setPointSizeF(headline.pointSizeF() * 1.5);
    headline.setBold(true);
    lblStretch_->setFont(headline);
    // Routes presses on the animation to eventFilter.
    pane_->picAni()->installEventFilter(this);

    frameDisclaimer_->setObjectName(QStringLiteral("frameDisclaimer"));
    frameDisclaimer_->setFrameShape(QFrame::StyledPanel);
    lblDisclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer_->setWordWrap(true);
    lblDisclaimer_->setText(QStringLiteral(
        "This stretch is not intended to replace professional medical care nor contradict medical advice you may "
        "have received. If you are experiencing consistent physical discomfort, consult your physician."));
    auto* disclaimerLayout = new QVBoxLayout(frameDisclaimer_);
    disclaimerLayout->addWidget(lblDisclaimer_);

    // Stays disabled until UpdateNextSongButton finds Sound set to 2.
    cmdNextSong_->setEnabled(false);
    // Shown once the load finds birds.
    cmdOrder_->hide();
    // The pop-up command shows the large prompt at once; it has no caption and never shows.
    cmdPop_->hide();

    // One column: session commands, a 12 px gap, tools, a stretch, then quit at the bottom.
    auto* commands = new QVBoxLayout;
    for (QPushButton* button : {cmdNext_, cmdPrev_, cmdDone_})
        commands->addWidget(button);
    commands->addSpacing(12);
    for (QPushButton* button : {cmdOptions_, cmdHelp_, cmdErgo_, cmdNextSong_, cmdOrder_})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(cmdQuit_);

    auto* middle = new QHBoxLayout;
    middle->addWidget(pane_);
    middle->addSpacing(12);
    middle->addLayout(commands);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblStretch_);
    layout->addLayout(middle, 1);
    layout->addWidget(frameDisclaimer_);
    // Without a window manager nothing keeps the window from opening smaller than its
    // contents.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // The tab order follows the column from top to bottom. The hidden buttons are skipped while
    // hidden.
    setTabOrder(cmdNext_, cmdPrev_);
    setTabOrder(cmdPrev_, cmdDone_);
    setTabOrder(cmdDone_, cmdOptions_);
    setTabOrder(cmdOptions_, cmdHelp_);
    setTabOrder(cmdHelp_, cmdErgo_);
    setTabOrder(cmdErgo_, cmdNextSong_);
    setTabOrder(cmdNextSong_, cmdOrder_);
    setTabOrder(cmdOrder_, cmdQuit_);

    tmrPop_->setObjectName(QStringLiteral("tmrPop"));
    tmrNext_->setObjectName(QStringLiteral("tmrNext"));
    // tmrNext steps the session every 100 ms. tmrStartSession fires once after 100 ms. tmrIdle
    // ticks every 5 s.
    tmrNext_->setInterval(100);
    tmrStartSession_->setObjectName(QStringLiteral("tmrStartSession"));
    tmrStartSession_->setInterval(100);
    tmrStartSession_->setSingleShot(true);
    tmrIdle_->setObjectName(QStringLiteral("tmrIdle"));
    tmrIdle_->setInterval(5000);
}

void frmMainMenu::connectHandlers() {
    connect(cmdNext_, &QPushButton::clicked, this, [this] { cmdStep_Click(+1); });
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { cmdStep_Click(-1); });
    connect(cmdDone_, &QPushButton::clicked, this, &frmMainMenu::cmdDone_Click);
    connect(cmdOptions_, &QPushButton::clicked, this, &frmMainMenu::cmdOptions_Click);
    connect(cmdQuit_, &QPushButton::clicked, this, &frmMainMenu::cmdQuit_Click);
    connect(cmdNextSong_, &QPushButton::clicked, this, &frmMainMenu::cmdNextSong_Click);
    connect(cmdOrder_, &QPushButton::clicked, this, &frmMainMenu::cmdOrder_Click);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { openHelp(kProgramHelp); });
    connect(cmdErgo_, &QPushButton::clicked, this, [this] { openHelp(kErgonomicsHelp); });
    connect(cmdPop_, &QPushButton::clicked, this, &frmMainMenu::cmdPop_Click);
    connect(tmrPop_, &QTimer::timeout, this, &frmMainMenu::tmrPop_Timer);
    connect(tmrNext_, &QTimer::timeout, this, &frmMainMenu::tmrNext_Timer);
    connect(tmrStartSession_, &QTimer::timeout, this, &frmMainMenu::tmrStartSession_Timer);
    connect(tmrIdle_, &QTimer::timeout, this, &frmMainMenu::tmrIdle_Timer);
}

// Applies the language and sizes and centres the window. It shows the bird-song command only when
// pictures exist, starts the idle watch, and builds the tray menu and, when enabled, the countdown
// window.
void frmMainMenu::Form_Load() {
    // Without a picture of its own the window keeps the program's icon.
    const QString icon = services_.programDirectory + QStringLiteral("/Sinuo.ico");
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    ApplyLanguage(services_.lang, *this);
    // The title is how a second start finds this copy; a translation must not change it.
    setWindowTitle(kApplicationTitle);
    // tmrPop gets its 1 s interval here, after the language has been applied.
    tmrPop_->setInterval(1000);
    pane_->setTitle(QString());
    adjustSize();
    CenterForm(*this);
    SavedPopInterval = 0;
    if (AnyBirdSongPicture(services_.settings.BirdSongsDirectory)) {
        BirdSongsFound = true;
        cmdOrder_->show();
    }
    UpdateNextSongButton();
    // Activity is watched from now until the program ends.
    tmrIdle_->start();
    // The menu commands are: open; options then open; end the session; quit; and a query that is
    // true while the window is shown.
    menu_ = std::make_unique<frmMenu>(frmMenu::Commands{[this] { OpenMainWindow(); },
                                                        [this] {
                                                            DisplayOptions();
                                                            OpenMainWindow();
                                                        },
                                                        [this] { EndCurrentSession(); }, [this] { QuitProgram(); },
                                                        [this] {
                                                            return !minimised_;
                                                        }},
                                      services_.lang);
    if (services_.settings.ShowCountdown)
        nextBreak_ = std::make_unique<playback::frmNextBreak>(finishServices_, finishState_);
}

// Must follow Form_Load, which creates menu_.
void frmMainMenu::AddToTray() {
    services_.tray.setMenu(menu_->menu());
    services_.tray.onOpenRequest([this] { OpenMainWindow(); });
    services_.tray.add(windowIcon(), kApplicationTitle);
    ShowTrayTip();
}

// Log-on start: no session, straight to the tray.
void frmMainMenu::StartFromLogOn() {
    EndSession();
    MinimiseWindow();
}

// The first exercise is fetched at once. An empty file name means the order holds nothing to play.
void frmMainMenu::StartByHand() {
    StartSession();
    int index = 0;
    const QString file = player_->NextStretch(+1, index);
    if (file.isEmpty()) {
        player_->ShowNoStretches();
        // Nothing plays, so hiding the window hibernates it.
        EndSession();
        return;
    }
    // The played count starts from zero for each new session.
    sessionStep_.ResetPlayedCount();
    player_->ShowStretch(index, file);
    // Sound setting 2 is the one that also enables Skip To Next Song.
    if (services_.settings.Sound == 2)
        services_.sound.StartBackgroundSound();
    tmrNext_->start();
}

// ---- the window's states ----

void frmMainMenu::MinimiseWindow() {
    // Calling again while already in the tray changes nothing.
    if (minimised_)
        return;
    minimised_ = true;
    services_.sound.StopSound();
    // Outside a session the window hibernates before hiding; during a session it only hides.
    if (!IsInSession())
        Hibernate();
    hide();
    // While hidden, the countdown window, if enabled, takes the main window's place.
    ShowNextBreakWindow();
}

// With the countdown off, any existing countdown window is destroyed.
void frmMainMenu::ShowNextBreakWindow() {
    if (!services_.settings.ShowCountdown) {
        nextBreak_.reset();
        return;
    }
    // A window the user closed is gone; a new one takes its place.
    if (!nextBreak_ || !finishState_.NextBreakShowing)
        nextBreak_ = std::make_unique<playback::frmNextBreak>(finishServices_, finishState_);
    // Built even while the main window shows, but shown only while it is in the tray.
    if (minimised_)
        nextBreak_->show();
}

// fromTray is read before minimised_ is cleared. Only a return from the tray starts the one-shot
// session timer.
void frmMainMenu::RestoreWindow() {
    const bool fromTray = minimised_;
    minimised_ = false;
    tmrPop_->stop();
    // The session that comes takes the place of a break still waiting.
    breakWait_.Forget();
    // Only the minimised bit is cleared; maximised or full-screen bits are kept.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (nextBreak_)
        nextBreak_->hide();
    if (fromTray)
        tmrStartSession_->start();
}

void frmMainMenu::OpenMainWindow() {
    // A request that comes in while the program ends finds nothing to open.
    if (unloaded_)
        return;
    // While a prompt is open, the prompt comes forward instead of a second restore.
    if (openPrompt_) {
        openPrompt_->raise();
        openPrompt_->activateWindow();
        return;
    }
    RestoreWindow();
}

// The switch to the tray is queued rather than done inside the state-change event; minimised_
// keeps it from being queued twice.
void frmMainMenu::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The window manager's minimise button sends the window to the tray.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !minimised_)
        QTimer::singleShot(0, this, &frmMainMenu::MinimiseWindow);
}

// Focus goes to End this Session only while that button is visible. The event itself still passes
// on.
bool frmMainMenu::eventFilter(QObject* watched, QEvent* event) {
    // A click on the animation offers "End this Session".
    if (watched == pane_->picAni() && event->type() == QEvent::MouseButtonPress && cmdDone_->isVisible())
        cmdDone_->setFocus();
    return QWidget::eventFilter(watched, event);
}

// Once Quitting is set the close goes through; any other close is refused and handled here
// instead.
void frmMainMenu::closeEvent(QCloseEvent* event) {
    if (Quitting) {
        event->accept();
        return;
    }
    event->ignore();
    // The close box during a session ends the session and goes to the tray; any other close
    // request (a task manager, a window manager's "close" of the hidden window) asks to quit.
    if (!minimised_)
        cmdDone_Click();
    else
        QuitProgram();
}

// ---- quitting ----

void frmMainMenu::QuitProgram() {
    // Both flags are set before the prompt is rejected, so its handler sees a quit under way when
    // it returns.
    QuitPending = true;
    Quitting = true;
    // A prompt that is showing counts as cancelled; its handler returns before the quit runs.
    if (openPrompt_)
        openPrompt_->reject();
    // The quit runs later, from the session timer's timeout, after the current handlers unwind.
    tmrStartSession_->start();
}

// After unloading, further session-end or signal requests do nothing.
void frmMainMenu::CloseDown() {
    if (unloaded_)
        return;
    // This flag marks the quit as one that asks no question.
    quitWithoutQuestion_ = true;
    // With no dialog open, the quit runs now.
    if (modalDepth_ == 0) {
        Quit();
        return;
    }
    // Every window shown modally closes first (a prompt as cancelled); the quit runs once
    // their handlers have returned.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal() && dialog->isVisible())
            dialog->reject();
    QuitProgram();
}

// Asks only while the window shows and AskQuit is on. A quit from the tray goes straight through.
void frmMainMenu::cmdQuit_Click() {
    if (!minimised_ && services_.settings.AskQuit) {
        PauseSession();
        frmQuit question({services_.lang, services_.programDirectory}, this);
        runModal(question);
        ResumeSession();
        // The "don't show again" answer is stored even when the user cancels.
        services_.settings.AskQuit = !question.DontShowAgain();
        SaveAskQuit(services_.settings, services_.storage);
        if (!question.IsQuit()) {
            // A cancelled quit clears the Quitting flag it may have been given.
            Quitting = false;
            return;
        }
    }
    Quit();
}

// The sound is stopped before teardown, so nothing plays while the window goes.
void frmMainMenu::Quit() {
    Quitting = true;
    services_.sound.StopSound();
    Form_Unload();
}

// unloaded_ makes a second call do nothing, so later requests end here too.
void frmMainMenu::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    tmrPop_->stop();
    tmrNext_->stop();
    tmrStartSession_->stop();
    tmrIdle_->stop();
    // Closes the animation; the player deletes its temporary file when it goes.
    player_->ResetPlayer();
    player_.reset();
    // The next-break window remembers its place as it goes.
    nextBreak_.reset();
    services_.tray.remove();
    hide();
    // This makes the event loop in Main return.
    QCoreApplication::quit();
}

// The depth counter tells CloseDown whether a dialog is open. Nested calls raise it further, and
// each call lowers it on return.
int frmMainMenu::runModal(QDialog& dialog) {
    ++modalDepth_;
    const int result = services_.messageBoxes.runModal(dialog);
    --modalDepth_;
    return result;
}

// ---- commands ----

void frmMainMenu::cmdDone_Click() {
    // Ends the session and goes to the tray, as the close box does.
    EndSession();
    MinimiseWindow();
}

// Asked once per start by hand while AskOptions is on. The answer is saved at once.
void frmMainMenu::AskOptionsAtStart() {
    if (!services_.settings.AskOptions)
        return;
    frmAskOptions question({services_.lang, services_.programDirectory}, this);
    runModal(question);
    services_.settings.AskOptions = !question.DontShowAgain();
    SaveAskOptions(services_.settings, services_.storage);
    if (question.ShowOptions())
        DisplayOptions();
}

// When the window is hidden or the options are already open, the request is kept in OptionsPending
// instead.
void frmMainMenu::DisplayOptions() {
    if (!minimised_ && !optionsOpen_)
        cmdOptions_Click();
    else
        OptionsPending = true;
}

// The interval, countdown flag and order count are recorded first, so that changes made in the
// dialog can be detected afterwards.
void frmMainMenu::cmdOptions_Click() {
    if (optionsOpen_)
        return;
    Settings& settings = services_.settings;
    const int16_t interval = settings.Interval;
    const bool showCountdown = settings.ShowCountdown;
    const int16_t orderCount = settings.SequenceCount;
    PauseSession();
    {
        const selection::SelectionServices choices{services_.lang, services_.messageBoxes, settings, services_.storage};
        frmOptions options(
            {services_.lang, services_.messageBoxes, services_.storage, services_.loginStart,
             [this, choices](QWidget& owner) { selection::SelectStretches(choices, services_.catalogue, owner); },
             [this, choices](QWidget& owner) {
                 selection::SelectMessages(
                     choices, [this](QWidget&, const QString& bird) { playback::ShowBirdSong(finishServices_, bird); },
                     owner);
             },
             [this, choices](QWidget& owner) {
                 selection::SelectSounds(choices, services_.sound, owner);
             }},
            settings, optionsOpen_, this);
        runModal(options);
    }
    // A new interval restarts the countdown's full length.
    if (settings.Interval != interval)
        breakClock_.SetNextBreakFullSeconds(settings.Interval * 60, true);
    if (settings.ShowCountdown != showCountdown)
        ShowNextBreakWindow();
    // An order that was empty and now has exercises starts its first exercise at once and enables
    // both step buttons.
    if (orderCount == 0 && settings.SequenceCount > 0) {
        int index = 0;
        const QString file = player_->NextStretch(+1, index);
        if (!file.isEmpty()) {
            sessionStep_.ResetPlayedCount();
            player_->ShowStretch(index, file);
            cmdPrev_->setEnabled(true);
            cmdNext_->setEnabled(true);
        }
    }
    UpdateNextSongButton();
    ResumeSession();
    // An order left empty shows the no-exercise notice again.
    if (settings.SequenceCount == 0)
        player_->ShowNoStretches();
}

void frmMainMenu::EndCurrentSession() {
    cmdDone_Click();
}

void frmMainMenu::cmdNextSong_Click() {
    services_.sound.StartBackgroundSound();
}

void frmMainMenu::cmdOrder_Click() {
    // The stretch waits while the user listens, and its time counts afresh after; with an
    // empty order nothing plays and the request to select stretches stays.
    const bool playing = services_.settings.SequenceCount > 0;
    if (playing) {
        player_->StopAnimation();
        tmrNext_->stop();
    }
    sound::ShowBirdSongs(finishServices_, this, [this](QDialog& window) { return runModal(window); });
    if (playing) {
        // The stretch's clock restarts at the current time, so the time spent listening is not
        // counted.
        player_->SetStretchStart(services_.clock.secondsSinceMidnight());
        player_->ResumeAnimation();
        tmrNext_->start();
    }
}

// When the help cannot be opened, a warning sound and a message follow.
void frmMainMenu::openHelp(const QString& baseName) {
    if (OpenHelp(services_.programDirectory, baseName, services_.help))
        return;
    services_.sound.PlaySoundFile(QStringLiteral("Asterisk"), false);
    services_.messageBoxes.showMessage(this, {GetLangText(services_.lang, QStringLiteral("MessageBox")),
                                              GetLangText(services_.lang, QStringLiteral("ErrHelpFile")),
                                              platform::MessageIcon::Warning, platform::MessageButtons::Ok});
}

void frmMainMenu::UpdateNextSongButton() {
    // Enabled only for Sound setting 2, the background-sound mode that StartBackgroundSound
    // serves.
    cmdNextSong_->setEnabled(services_.settings.Sound == 2);
}

// ---- what the stretch player drives ----

void frmMainMenu::setPrevEnabled(bool enabled) {
    cmdPrev_->setEnabled(enabled);
}

void frmMainMenu::setNextEnabled(bool enabled) {
    cmdNext_->setEnabled(enabled);
}

void frmMainMenu::repaintWindow() {
    repaint();
}

}  // namespace movara::shell
