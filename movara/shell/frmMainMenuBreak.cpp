// The main window's break: hibernating, the break timer that counts down and asks, and
// what each answer does.
#include <QTimer>
#include <cmath>

#include "common/STR_LANG.h"
#include "movara/playback/PromptChoice.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/frmNextBreak.h"
#include "movara/scheduler/PromptOutcome.h"
#include "movara/settings/STR_LOG.h"
#include "movara/settings/Settings.h"
#include "movara/shell/TrayTip.h"
#include "movara/shell/frmMainMenu.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/DesktopNotifications.h"
#include "platform/TrayIcon.h"

namespace movara::shell {

namespace {

// StretchNowPos of the notification balloon.
constexpr int kBalloonStyle = 6;
// How long the balloon waits for a click.
constexpr int kBalloonTimeoutMs = 15000;
// The first tick after hibernating comes at once, so that the focus goes back quickly.
constexpr int kFocusBackTickMs = 100;

int RoundedMinutes(int32_t seconds) {
    return static_cast<int>(std::lround(seconds / 60.0));
}

}  // namespace

void frmMainMenu::Hibernate() {
    breakWait_.Forget();
    player_->ResetPlayer();
    player_->ResetPosture();
    breakClock_.StartCountdown(services_.settings.Interval, false);
    tmrNext_->stop();
    if (promptState_.PreviousActiveWindow != 0) {
        SavedPopInterval = tmrPop_->interval();
        tmrPop_->setInterval(kFocusBackTickMs);
    } else {
        SavedPopInterval = 0;
    }
    tmrPop_->start();
    ShowMinutesInTrayTip(breakClock_.MinutesToNextBreak());
}

void frmMainMenu::ComputerGoesToSleep() {
    timeAsleep_.GoingToSleep();
}

void frmMainMenu::ComputerWokeUp() {
    timeAsleep_.WokenUp();
}

void frmMainMenu::tmrIdle_Timer() {
    timeAsleep_.CheckForWake();
    balloonAnswered(balloonWatch_.Check());
    activityWatch_.Tick(minimised_);
    if (breakWait_.WaitEnded())
        askWaitingBreak();
}

void frmMainMenu::tmrPop_Timer() {
    if (openPrompt_ || finishState_.DoneShowing)
        return;
    tmrNext_->stop();
    if (SavedPopInterval != 0) {
        tmrPop_->setInterval(SavedPopInterval);
        SavedPopInterval = 0;
    }
    if (promptState_.PreviousActiveWindow != 0) {
        services_.activeWindow.giveFocusTo(promptState_.PreviousActiveWindow);
        promptState_.PreviousActiveWindow = 0;
        return;
    }
    if (!minimised_) {
        // On screen the countdown does not run: it starts afresh once the window hides.
        breakClock_.StartCountdown(breakClock_.MinutesToBreak(), breakClock_.UseClock());
        showMinutesLeft();
        return;
    }
    if (!breakClock_.InCountdown())
        return;
    // The break timer may tick before the wake is announced.
    timeAsleep_.CheckForWake();
    if (breakClock_.BreakDue()) {
        if (breakWait_.HoldWhileBusy()) {
            holdBreak();
            return;
        }
        breakDue();
    }
    showMinutesLeft();
}

void frmMainMenu::holdBreak() {
    // The countdown stands still at due; the activity timer asks every few seconds whether
    // the user is free again, so nothing here polls faster than it already did.
    tmrPop_->stop();
    trayTipMinutes_.reset();
    services_.tray.setTip(TrayTipWaiting(services_.lang));
}

void frmMainMenu::askWaitingBreak() {
    // At once, through the break timer, whose guards hold for this break as for any other.
    tmrPop_->start();
    tmrPop_Timer();
}

void frmMainMenu::showMinutesLeft() {
    const int32_t seconds = breakClock_.SecondsToBreak();
    if (seconds <= 0)
        return;
    ShowMinutesInTrayTip(RoundedMinutes(seconds));
    if (nextBreak_ && finishState_.NextBreakShowing) {
        breakClock_.SetNextBreakFullSeconds(seconds, false);
        nextBreak_->SetLabel(seconds);
    }
}

void frmMainMenu::breakDue() {
    tmrPop_->stop();
    promptState_.PromptResult = playback::kNoAnswerYet;
    promptState_.PreviousActiveWindow = services_.activeWindow.activeWindow();
    services_.sound.StopSound();
    if (services_.settings.WarningSound)
        playChime(QStringLiteral("stretch.wav"));
    // The balloon asks without interrupting, so it is never passed over.
    if (services_.settings.StretchNowPos != kBalloonStyle && activityWatch_.UserAway()) {
        // Nobody would see the prompt: nothing shows, nothing is recorded, and the next
        // break is a whole interval away.
        promptState_.PromptResult = playback::kTimedOut;
    } else {
        activityWatch_.NotePromptShown();
        if (services_.settings.StretchNowPos == kBalloonStyle && showBalloon()) {
            // The balloon's answer comes later, through its events and the activity timer;
            // until then the next break counts from now.
            promptState_.PromptResult = playback::kCancelStretch;
        } else {
            showPromptWindow(services_.settings.StretchNowPos);
            WriteTrackerRecord(promptState_.PromptResult, services_.settings, services_.storage, services_.clock);
        }
    }
    actOnPromptResult();
}

void frmMainMenu::showPromptWindow(int stretchNowPos) {
    const playback::PromptServices prompts{services_.lang, services_.clock, services_.activeWindow, services_.sound,
                                           tmrNext_};
    std::unique_ptr<playback::PromptWindow> prompt = playback::CreatePromptWindow(stretchNowPos, prompts, promptState_);
    openPrompt_ = prompt.get();
    runModal(*prompt);
    openPrompt_ = nullptr;
}

bool frmMainMenu::showBalloon() {
    return services_.notifications.show(GetLangText(services_.lang, QStringLiteral("TimeToStretchTitle")),
                                        GetLangText(services_.lang, QStringLiteral("TimeToStretch")), kBalloonTimeoutMs,
                                        {[this] { balloonWatch_.Shown(); },
                                         [this] {
                                             services_.notifications.hide();
                                             balloonAnswered(balloonWatch_.Clicked());
                                             // A click after the balloon counted as cancelled still opens the window.
                                             OpenMainWindow();
                                         },
                                         [this] {
                                             balloonAnswered(balloonWatch_.ClosedWithoutAnswer());
                                         }});
}

void frmMainMenu::balloonAnswered(std::optional<int16_t> code) {
    if (code)
        WriteTrackerRecord(*code, services_.settings, services_.storage, services_.clock);
}

void frmMainMenu::actOnPromptResult() {
    const scheduler::PromptOutcome outcome =
        scheduler::DecidePromptOutcome(promptState_.PromptResult, services_.settings.Interval);
    if (outcome.beginSession) {
        breakClock_.StopCountdown();
        tmrPop_->stop();
        EndSession();
        // The focus goes back to the window the user worked in once the session is over.
        RestoreWindow();
        return;
    }
    breakClock_.StartCountdown(outcome.minutes, outcome.useClock);
    promptState_.PreviousActiveWindow = 0;
    tmrPop_->start();
}

void frmMainMenu::cmdPop_Click() {
    if (openPrompt_)
        return;
    promptState_.PromptResult = playback::kNoAnswerYet;
    showPromptWindow(1);
    WriteTrackerRecord(promptState_.PromptResult, services_.settings, services_.storage, services_.clock);
    if (promptState_.PromptResult != playback::kBeginStretch)
        EndSession();
    actOnPromptResult();
}

void frmMainMenu::ShowMinutesInTrayTip(int minutes) {
    // Called every second while hibernating; the tip changes once a minute.
    if (minutes == trayTipMinutes_)
        return;
    trayTipMinutes_ = minutes;
    services_.tray.setTip(TrayTipForMinutes(minutes, services_.lang));
}

void frmMainMenu::ShowTrayTip() {
    trayTipMinutes_.reset();
    services_.tray.setTip(TrayTipIdle(services_.lang));
}

}  // namespace movara::shell
