#pragma once
// The program's one main window. During a session it is on screen and plays the stretches;
// between sessions it is hidden (hibernating) and its timers count down to the next break
// and ask for it. The handlers are spread over a few files by subject: the window itself
// (frmMainMenu.cpp), the session (frmMainMenuSession.cpp) and the break (frmMainMenuBreak.cpp).
#include <QWidget>
#include <memory>
#include <optional>

#include "movara/playback/FinishServices.h"
#include "movara/playback/PromptState.h"
#include "movara/scheduler/ActivityWatch.h"
#include "movara/scheduler/BalloonWatch.h"
#include "movara/scheduler/BreakClock.h"
#include "movara/scheduler/BreakWait.h"
#include "movara/scheduler/SessionStep.h"
#include "movara/scheduler/TimeAsleep.h"
#include "movara/shell/MainWindowServices.h"
#include "movara/shell/PaneStretchView.h"

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace movara::playback {
class StretchPlayer;
class frmNextBreak;
}  // namespace movara::playback

namespace movara::shell {

class frmMenu;

class frmMainMenu final : public QWidget, public PaneStretchView {
public:
    explicit frmMainMenu(const MainWindowServices& services);
    ~frmMainMenu() override;

    // The start-up's last steps. From the log-on: straight to the tray with a full countdown.
    // By hand: a session at once, or the request to select stretches when the order is empty.
    void StartFromLogOn();
    void StartByHand();

    // The start-up question (unless the user said not to show it again), which may open
    // the options.
    void AskOptionsAtStart();
    // Opens the options now, or once the hidden window comes back.
    void DisplayOptions();

    // Puts the icon into the notification area, with its menu.
    void AddToTray();

    // Quits from the top: the quit command runs from the start timer once no handler of a
    // modal window is running (an open prompt is first closed as cancelled).
    void QuitProgram();
    // Ends without a question and in order, as for the end of the desktop session or a
    // signal: windows shown modally close first.
    void CloseDown();
    // The tray menu's "End this Session".
    void EndCurrentSession();
    // The tray's open command: a prompt that is showing comes to the front, else the main
    // window comes back from the tray (and starts a session).
    void OpenMainWindow();

    // Hides the window to the tray (the window manager's minimise, or "End this Session");
    // outside a session that hibernates it.
    void MinimiseWindow();
    // Brings the hidden window back; coming back from the tray starts a session.
    void RestoreWindow();
    // The window is hidden in the tray (its "minimised" state), whatever the window manager thinks.
    bool Minimised() const {
        return minimised_;
    }

    // The system's announcements that the computer goes to sleep and woke up.
    void ComputerGoesToSleep();
    void ComputerWokeUp();

    // The break cycle's operations.
    void Hibernate();
    void StartSession();
    void EndSession();
    bool IsInSession() const override {
        return inSession_;
    }
    void ClearHold() override;

    const scheduler::BreakClock& breakClock() const {
        return breakClock_;
    }
    const playback::PromptState& promptState() const {
        return promptState_;
    }

    // What the stretch player drives besides the pane.
    void setPrevEnabled(bool enabled) override;
    void setNextEnabled(bool enabled) override;
    void repaintWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void Form_Unload();

    // Commands.
    void cmdDone_Click();
    void cmdOptions_Click();
    void cmdQuit_Click();
    void Quit();
    void cmdNextSong_Click();
    void cmdOrder_Click();
    void openHelp(const QString& baseName);
    void cmdStep_Click(int direction);
    void cmdPop_Click();

    // Session (frmMainMenuSession.cpp).
    void tmrNext_Timer();
    void tmrStartSession_Timer();
    void startSessionFromStartTimer();
    void completeSession();
    void nextStretchInSession();
    void PauseSession();
    void ResumeSession();
    void RestartStretch();
    void playChime(const QString& fileName);
    void UpdateNextSongButton();
    void showMessageImageInsteadOfSession();

    // Break (frmMainMenuBreak.cpp).
    void tmrIdle_Timer();
    void tmrPop_Timer();
    void breakDue();
    // A due break waits while the user is busy, and is asked for once that ends.
    void holdBreak();
    void askWaitingBreak();
    void showPromptWindow(int stretchNowPos);
    bool showBalloon();
    void balloonAnswered(std::optional<int16_t> code);
    void actOnPromptResult();
    void showMinutesLeft();
    void ShowMinutesInTrayTip(int minutes);
    void ShowTrayTip();
    void ShowNextBreakWindow();

    // Every modal window shows through here, so that a quit waits until none is open.
    int runModal(QDialog& dialog);

    MainWindowServices services_;
    std::unique_ptr<playback::StretchPlayer> player_;
    scheduler::BreakClock breakClock_;
    scheduler::SessionStep sessionStep_;
    scheduler::ActivityWatch activityWatch_;
    scheduler::TimeAsleep timeAsleep_;
    scheduler::BalloonWatch balloonWatch_;
    scheduler::BreakWait breakWait_;
    playback::PromptState promptState_;
    QDialog* openPrompt_ = nullptr;
    playback::FinishServices finishServices_;
    playback::FinishState finishState_;
    std::unique_ptr<playback::frmNextBreak> nextBreak_;
    std::unique_ptr<frmMenu> menu_;

    bool inSession_ = false;
    bool minimised_ = false;
    bool OptionsPending = false;
    bool QuitPending = false;
    bool Quitting = false;
    bool BirdSongsFound = false;  // the bird-song folder held a bird with its song at load
    bool optionsOpen_ = false;
    bool quitWithoutQuestion_ = false;  // the system or a signal ends the program
    bool unloaded_ = false;
    bool stepGuard_ = false;   // tmrNext's handler is running
    bool startGuard_ = false;  // tmrStartSession's handler is running
    int SavedPopInterval = 0;
    std::optional<int> trayTipMinutes_;  // the minutes the tray tip shows; none for the idle tip
    int modalDepth_ = 0;

    QLabel* lblStretch_;
    QFrame* frameDisclaimer_;
    QLabel* lblDisclaimer_;
    QPushButton* cmdNext_;
    QPushButton* cmdPrev_;
    QPushButton* cmdDone_;
    QPushButton* cmdOptions_;
    QPushButton* cmdHelp_;
    QPushButton* cmdErgo_;
    QPushButton* cmdNextSong_;
    QPushButton* cmdOrder_;
    QPushButton* cmdQuit_;
    QPushButton* cmdPop_;
    QTimer* tmrPop_;
    QTimer* tmrNext_;
    QTimer* tmrStartSession_;
    QTimer* tmrIdle_;
};

}  // namespace movara::shell
