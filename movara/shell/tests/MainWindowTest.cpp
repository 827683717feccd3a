// The main window's break cycle and sessions, built and clicked without the program. Its
// timers are ticked by hand against a fake clock, so a day of breaks runs in milliseconds.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>

#include "common/STR_LANG.h"
#include "common/TrackerReader.h"
#include "common/ui/ControlArray.h"
#include "movara/playback/PromptWindow.h"
#include "movara/playback/StretchFile.h"
#include "movara/settings/tests/SettingsFixture.h"
#include "movara/shell/frmMainMenu.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeActiveWindow.h"
#include "platform/fake/FakeAnimationDevice.h"
#include "platform/fake/FakeBusySources.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDesktopNotifications.h"
#include "platform/fake/FakeHelpViewer.h"
#include "platform/fake/FakeIdleInhibitors.h"
#include "platform/fake/FakeInputActivity.h"
#include "platform/fake/FakeLoginStart.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/FakeSoundDevice.h"
#include "platform/fake/FakeTrayIcon.h"
#include "testing/AccessibleControls.h"

namespace movara::shell {
namespace {

// A made-up id for the window the user works in; tests check that the focus is handed back to it
// after a session.
constexpr platform::DesktopWindowId kUsersWindow = 0x9000'0001;
// Play time of every test stretch; session lengths are checked against multiples of it.
constexpr int kPlaySeconds = 10;

class MainWindowTest : public ::testing::Test {
protected:
    // Writes stretch files 1 and 2, both holding one fake animation, lists them in the catalogue
    // and makes them the whole order. Sound, the warning sound and the standing picture are turned
    // off, the user is at the desk, and the fake clock starts at 10:00.
    void SetUp() override {
        const QString animation = f_.folder.write("source.avi", "RIFF animation");
        for (const int number : {1, 2}) {
            const QString path = f_.folder.programDir() + "/" + playback::StretchFileName(number);
            ASSERT_TRUE(playback::WriteStretchFile(path, {"Stretch", "Do it", kPlaySeconds}, animation));
            playback::StretchEntry entry;
            entry.FileName = path;
            entry.DisplayName = QStringLiteral("Stretch %1").arg(number);
            entry.PlaySeconds = kPlaySeconds;
            entry.StretchNumber = static_cast<uint16_t>(number);
            catalogue_.append(entry);
        }
        settings_.Sequence[0] = 1;
        settings_.Sequence[1] = 2;
        settings_.SequenceCount = 2;
        settings_.Sound = 0;
        settings_.WarningSound = false;
        settings_.ShowStanding = false;
        activeWindow_.active = kUsersWindow;
        input_.userAtDesk = true;
        clock_.set(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    }

    // The window is built on first use, so each test can change settings_ and the fakes before
    // construction; window_.reset() in a loop gives the next case a fresh window over the same
    // services.
    frmMainMenu& window() {
        if (!window_)
            window_ = std::make_unique<frmMainMenu>(MainWindowServices{
                settings_, f_.storage, lang_, catalogue_, clock_, sound_, animation_, activeWindow_, boxes_, help_,
                input_, inhibitors_, tray_, notifications_, busy_, loginStart_, f_.folder.programDir(), false});
        return *window_;
    }
    template <typename T>
    T* control(const char* name) {
        // Controls are found by object name, and EXPECT_NE fails the test when a name is missing.
        T* found = window().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool running(const char* timer) {
        return control<QTimer>(timer)->isActive();
    }
    // One tick of a timer, as the event loop would deliver it; false when it is off.
    bool tick(const char* timer) {
        QTimer* t = control<QTimer>(timer);
        if (!t->isActive())
            return false;
        // A QTimerEvent carrying the timer's id makes the QTimer fire its timeout handlers at
        // once, with no event loop and no real waiting.
        QTimerEvent event(t->timerId());
        QCoreApplication::sendEvent(t, &event);
        return true;
    }
    // Runs the break timer second by second until a prompt has shown or the limit passes;
    // the seconds it took.
    int secondsUntilPrompt(int limitSeconds) {
        // A prompt is noticed by the fake's list of shown modal dialogs growing.
        const size_t before = boxes_.shownModals.size();
        for (int s = 0; s < limitSeconds; ++s) {
            clock_.advanceSeconds(1);
            // The activity timer is ticked every fifth second (s = 4, 9, ...). The break timer is
            // ticked every second, after the clock has moved. The result counts the second that
            // brought the prompt, so a prompt at the 1801st tick returns 1801; -1 means none came
            // within the limit.
            if (s % 5 == 4)
                tick("tmrIdle");
            tick("tmrPop");
            if (boxes_.shownModals.size() > before)
                return s + 1;
        }
        return -1;
    }
    // The prompt's next answer: the button of that code, or the minute running out (7).
    void answerPrompt(int code) {
        // Queues a handler that the fake runs when the next modal dialog opens; the handler treats
        // that dialog as a PromptWindow.
        boxes_.answerNextModal([this, code](QDialog& dialog) {
            auto& prompt = static_cast<playback::PromptWindow&>(dialog);
            // A timeout is played by moving the clock past the prompt's minute and letting its
            // countdown notice.
            if (code == playback::kTimedOut) {
                clock_.advanceSeconds(61);
                prompt.countdownTick();
                return;
            }
            // The button is found with the answer code as its control-array index, so each answer
            // code is also the index of its cmdDelay button.
            QTest::mouseClick(prompt.findChild<QPushButton*>(ControlArrayName(QStringLiteral("cmdDelay"), code)),
                              Qt::LeftButton);
        });
    }
    // A bird-song folder holding one bird with its song.
    void addBird() {
        // A picture with its song is what makes the bird-song button show, as
        // TheBirdSongButtonShowsOnlyWhenABirdHasItsSong checks.
        settings_.BirdSongsDirectory = f_.folder.programDir() + "/BirdSongs";
        f_.folder.write("program/BirdSongs/robin.jpg", "bird");
        f_.folder.write("program/BirdSongs/robin.mp3", "song");
    }
    std::vector<int16_t> recordedActions() {
        // Reads back every action recorded in the tracker file in the data folder. Looping tests
        // delete this file between cases, so only that case's records are seen.
        TrackerReader reader(f_.folder.dataDir() + "/VUZUZEV.STT");
        std::vector<int16_t> actions;
        TrackerRecord record;
        while (reader.next(record))
            actions.push_back(record.Action);
        return actions;
    }
    // Plays the session timer in 100 ms steps until the session is over or the limit passes.
    int secondsUntilSessionEnds(int limitSeconds) {
        // Ten steps make a second; when tmrNext is found stopped, the session is over and the
        // whole seconds so far are returned.
        for (int step = 0; step < limitSeconds * 10; ++step) {
            clock_.advanceMs(100);
            if (!tick("tmrNext"))
                return step / 10;
        }
        return -1;
    }

    testing::SettingsFixture f_;
    Settings settings_;
    LangTable lang_;
    playback::StretchCatalogue catalogue_;
    platform::FakeClock clock_;
    platform::FakeSoundDevice soundDevice_;
    platform::FakeAnimationDevice animation_;
    platform::FakeActiveWindow activeWindow_;
    platform::FakeMessageBoxes boxes_;
    platform::FakeHelpViewer help_;
    platform::FakeInputActivity input_;
    platform::FakeIdleInhibitors inhibitors_;
    platform::FakeTrayIcon tray_;
    platform::FakeDesktopNotifications notifications_;
    platform::FakeFullscreenWindow fullscreen_;
    platform::FakeRunningPrograms programs_;
    platform::FakeDoNotDisturb doNotDisturb_;
    // The busy sources are built from the three fakes below, so tests can switch a full-screen
    // window, a listed program or do-not-disturb on and off.
    scheduler::BusySources busy_{fullscreen_, programs_, doNotDisturb_};
    platform::FakeLoginStart loginStart_;
    sound::SoundPlayer sound_{soundDevice_, clock_, settings_, [] {
                              }};
    // Declared last, so it is destroyed before every other member, since members are destroyed in
    // reverse order.
    std::unique_ptr<frmMainMenu> window_;
};

TEST_F(MainWindowTest, LogOnStartHidesToTheTrayAndAsksAfterTheInterval) {
    settings_.Interval = 30;
    window().StartFromLogOn();
    EXPECT_TRUE(window().Minimised());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(running("tmrPop"));
    answerPrompt(playback::kCancelStretch);
    // Due at the first tick after 10:30:00.
    EXPECT_EQ(secondsUntilPrompt(3600), 30 * 60 + 1);
    EXPECT_EQ(boxes_.shownModals, std::vector<QString>{"frmControl"});
    // Cancelling records 6; EachAnswerIsRecordedAndSetsTheNextCountdown shows that each answer is
    // recorded as its own code, so 6 is kCancelStretch.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{6});
}

TEST_F(MainWindowTest, ABreakDueWhileTheUserIsBusyWaitsAndComesAsSoonAsThatEnds) {
    struct Case {
        const char* busyWith;
        std::function<void(bool)> setBusy;
    };
    const Case cases[] = {
        {"a full-screen window",
         [this](bool busy) {
             fullscreen_.fullscreen = busy;
         }},
        {"a listed program",
         [this](bool busy) {
             programs_.running = busy ? QStringList{"ZOOM"} : QStringList{};
         }},
        {"do-not-disturb",
         [this](bool busy) {
             doNotDisturb_.doNotDisturb = busy;
         }},
    };
    lang_.addLine("traytipwaiting", "", "A break is waiting");
    settings_.Interval = 30;
    // Settings list "zoom" while the fake runs "ZOOM", so the match ignores letter case.
    settings_.BusyPrograms = {"zoom"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busyWith);
        // Each case starts with a fresh window, no shown dialogs and no tracker file.
        window_.reset();
        boxes_.shownModals.clear();
        QFile::remove(f_.folder.dataDir() + "/VUZUZEV.STT");
        window().StartFromLogOn();
        c.setBusy(true);
        // Due after 30 minutes, then held: no prompt, no record, the tip says why.
        EXPECT_EQ(secondsUntilPrompt(31 * 60), -1);
        EXPECT_TRUE(recordedActions().empty());
        EXPECT_EQ(tray_.tip, "A break is waiting");
        // While the break waits, the break timer is stopped and only the activity timer keeps
        // looking.
        EXPECT_FALSE(running("tmrPop"));

        c.setBusy(false);
        answerPrompt(playback::kCancelStretch);
        // The next look of the activity timer asks at once.
        ASSERT_TRUE(tick("tmrIdle"));
        EXPECT_EQ(boxes_.shownModals, std::vector<QString>{"frmControl"});
        EXPECT_EQ(recordedActions(), std::vector<int16_t>{6});
        // After the cancel, the countdown is back to the full 30-minute interval.
        EXPECT_EQ(window().breakClock().MinutesToBreak(), 30);
        EXPECT_TRUE(running("tmrPop"));
        EXPECT_NE(tray_.tip, "A break is waiting");
    }
}

TEST_F(MainWindowTest, ADayOfMeetingsEndsWithOnePromptAndTheAnswerSetsTheNextCountdown) {
    settings_.TimeToStretch[20] = true;  // 10:00 and 14:00 ticked; the wait outlasts both
    settings_.TimeToStretch[28] = true;
    window().StartFromLogOn();
    fullscreen_.fullscreen = true;
    // The next day, 30 s before 10:00, with a full-screen window up: neither ticked time brings a
    // prompt during the nine hours run.
    clock_.set(QDateTime(QDate(2026, 12, 15), QTime(9, 59, 30)));
    EXPECT_EQ(secondsUntilPrompt(9 * 3600), -1);

    fullscreen_.fullscreen = false;
    answerPrompt(playback::kDelayFiveMinutes);
    ASSERT_TRUE(tick("tmrIdle"));
    EXPECT_EQ(boxes_.shownModals.size(), 1u);
    // Only one prompt came for the whole day, recorded as 4, the five-minute delay.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{4});
    EXPECT_EQ(window().breakClock().MinutesToBreak(), 5);
    // The delay runs as after any prompt; the half hours that passed bring no more prompts.
    answerPrompt(playback::kCancelStretch);
    EXPECT_EQ(secondsUntilPrompt(3600), 5 * 60 + 1);
    EXPECT_EQ(boxes_.shownModals.size(), 2u);
}

TEST_F(MainWindowTest, WithWaitingTurnedOffOrTheWindowOpenedTheBreakDoesNotWait) {
    settings_.Interval = 30;
    settings_.WaitWhileBusy = false;
    fullscreen_.fullscreen = true;
    window().StartFromLogOn();
    answerPrompt(playback::kCancelStretch);
    // With waiting off, the full-screen window does not hold the prompt back.
    EXPECT_EQ(secondsUntilPrompt(3600), 30 * 60 + 1);
    // Nobody asks the desktop while breaks may not wait.
    EXPECT_EQ(fullscreen_.asked, 0);

    settings_.WaitWhileBusy = true;
    // Turned back on while the window is still full screen, the next break is held through the
    // whole hour run.
    EXPECT_EQ(secondsUntilPrompt(3600), -1);
    // Opening the window starts a session, which takes the waiting break's place.
    window().OpenMainWindow();
    fullscreen_.fullscreen = false;
    ASSERT_TRUE(tick("tmrIdle"));
    EXPECT_EQ(boxes_.shownModals.size(), 1u);
}

TEST_F(MainWindowTest, NoInputSinceThePreviousPromptPassesOverTheBreakSilently) {
    settings_.Interval = 30;
    window().StartFromLogOn();
    answerPrompt(playback::kDelayOneMinute);
    // The first prompt comes after 30 minutes and is answered with a one-minute delay, recorded as
    // 3.
    ASSERT_GT(secondsUntilPrompt(3600), 0);
    input_.userAtDesk = false;
    // The break after the delay finds nobody: nothing shows, nothing is recorded, and the
    // next one is a whole interval away.
    EXPECT_EQ(secondsUntilPrompt(2 * 60), -1);
    EXPECT_EQ(boxes_.shownModals.size(), 1u);
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{3});
    EXPECT_EQ(window().breakClock().MinutesToBreak(), 30);
    // As after a cancel or a timeout, the next countdown does not use the clock.
    EXPECT_FALSE(window().breakClock().UseClock());
}

TEST_F(MainWindowTest, EachAnswerIsRecordedAndSetsTheNextCountdown) {
    struct Case {
        int answer;
        int interval;
        int minutesAfter;  // the next countdown's length; 0: a session starts instead
        bool useClock;
    };
    // A five-minute delay under a 3-minute interval gives 3, so that delay is cut to the interval.
    // The delays set UseClock; cancel and timeout do not, and both give the full interval.
    const Case cases[] = {
        {playback::kDelayOneMinute, 30, 1, true},  {playback::kDelayFiveMinutes, 30, 5, true},
        {playback::kDelayFiveMinutes, 3, 3, true}, {playback::kCancelStretch, 30, 30, false},
        {playback::kTimedOut, 30, 30, false},      {playback::kBeginStretch, 30, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        settings_.Interval = static_cast<int16_t>(c.interval);
        window_.reset();
        QFile::remove(f_.folder.dataDir() + "/VUZUZEV.STT");
        window().StartFromLogOn();
        answerPrompt(c.answer);
        ASSERT_GT(secondsUntilPrompt(3600), 0);
        EXPECT_EQ(recordedActions(), std::vector<int16_t>{static_cast<int16_t>(c.answer)});
        // Beginning a stretch opens the window and stops the break timer; tmrStartSession starts
        // the session on its tick.
        if (c.minutesAfter == 0) {
            EXPECT_FALSE(window().Minimised());
            EXPECT_FALSE(running("tmrPop"));
            ASSERT_TRUE(tick("tmrStartSession"));
            EXPECT_TRUE(window().IsInSession());
            EXPECT_TRUE(running("tmrNext"));
            continue;
        }
        EXPECT_TRUE(window().Minimised());
        EXPECT_EQ(window().breakClock().MinutesToBreak(), c.minutesAfter);
        EXPECT_EQ(window().breakClock().UseClock(), c.useClock);
        // The first tick gives the focus back to the window the user worked in; the next
        // prompt comes after the new countdown.
        answerPrompt(playback::kCancelStretch);
        EXPECT_EQ(secondsUntilPrompt(3600), c.minutesAfter * 60 + 1);
    }
}

TEST_F(MainWindowTest, BegunSessionPlaysNumStretchesThenHibernatesAndGivesTheFocusBack) {
    settings_.Interval = 30;
    settings_.NumStretches = 3;
    window().StartFromLogOn();
    answerPrompt(playback::kBeginStretch);
    // secondsUntilPrompt returns as soon as the prompt shows; the session waits for
    // tmrStartSession.
    ASSERT_GT(secondsUntilPrompt(3600), 0);
    ASSERT_TRUE(tick("tmrStartSession"));
    ASSERT_TRUE(window().IsInSession());
    EXPECT_TRUE(window().isVisible());

    // Three stretches of 10 s each; each ends at the start of an animation loop.
    const int seconds = secondsUntilSessionEnds(120);
    EXPECT_GE(seconds, 3 * kPlaySeconds);
    EXPECT_LE(seconds, 3 * kPlaySeconds + 2);
    EXPECT_FALSE(window().IsInSession());
    EXPECT_TRUE(window().Minimised());
    EXPECT_TRUE(window().breakClock().InCountdown());
    EXPECT_EQ(window().breakClock().MinutesToBreak(), 30);
    // Only the begin answer, 1, is recorded for the session.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{1});

    // The first break-timer tick after the session gives the focus back.
    activeWindow_.focusGivenTo.clear();
    // After a session the break timer runs at 100 ms. Its first tick hands the focus back, then it
    // returns to a one-second step.
    EXPECT_EQ(control<QTimer>("tmrPop")->interval(), 100);
    tick("tmrPop");
    EXPECT_EQ(activeWindow_.focusGivenTo, std::vector<platform::DesktopWindowId>{kUsersWindow});
    EXPECT_EQ(control<QTimer>("tmrPop")->interval(), 1000);
}

TEST_F(MainWindowTest, AStretchIsHeldAtItsHoldFrameAndLastsItsPlayTimePlusTheHold) {
    for (const int k : {1, 2}) {
        // Both stretches get a hold at frame 120 lasting 10 seconds.
        catalogue_.entry(k).PausePoint1 = 120;
        catalogue_.entry(k).PauseSeconds = 10;
    }
    settings_.NumStretches = 1;
    window().show();
    window().StartByHand();
    // Reporting frame 121, past the hold frame, makes the next step pause the animation.
    animation_.currentFrame = 121;
    clock_.advanceMs(100);
    tick("tmrNext");
    EXPECT_EQ(animation_.commands.last(), "pause");
    // Back at frame 0, the stretch can end at the start of a loop once its play time and the hold
    // have run.
    animation_.currentFrame = 0;
    const int seconds = secondsUntilSessionEnds(60);
    // One second either side allows for where the 100 ms steps fall.
    EXPECT_GE(seconds, kPlaySeconds + 10 - 1);
    EXPECT_LE(seconds, kPlaySeconds + 10 + 1);
    EXPECT_TRUE(window().Minimised());
}

TEST_F(MainWindowTest, NextPressedRepeatedlyCountsEachStretchButOnlyTheStepEndsTheSession) {
    settings_.NumStretches = 3;
    window().show();
    window().StartByHand();
    // Four presses in a session of three stretches.
    for (int press = 0; press < 4; ++press)
        QTest::mouseClick(control<QPushButton>("cmdNext"), Qt::LeftButton);
    EXPECT_TRUE(window().IsInSession());
    EXPECT_FALSE(window().Minimised());
    // The stretch on screen is counted as the next one played: the session ends when it is over.
    EXPECT_LE(secondsUntilSessionEnds(60), kPlaySeconds + 1);
    EXPECT_TRUE(window().Minimised());
}

TEST_F(MainWindowTest, AScreenReaderNamesEveryCommandAndTheExerciseOnScreen) {
    // A bird is added so the bird-song button shows and is checked as well.
    addBird();
    window().show();
    window().StartByHand();
    ASSERT_TRUE(window().IsInSession());
    EXPECT_EQ(::movara::testing::UnnamedControls(window()).toStdString(), "");
    // The animation is named after the exercise it shows.
    EXPECT_EQ(control<QWidget>("picAni")->accessibleName(), control<QLabel>("lblTitle")->text());
    EXPECT_TRUE(control<QLabel>("lblTitle")->text().startsWith(QStringLiteral("Stretch ")));
}

TEST_F(MainWindowTest, CloseBoxDuringASessionEndsItAndGoesToTheTray) {
    window().show();
    window().StartByHand();
    ASSERT_TRUE(window().IsInSession());
    QCloseEvent close;
    QCoreApplication::sendEvent(&window(), &close);
    // The close is refused, so the window stays alive and only hides to the tray.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(window().IsInSession());
    EXPECT_TRUE(window().Minimised());
    EXPECT_TRUE(running("tmrPop"));
}

TEST_F(MainWindowTest, HandStartWithAnEmptyOrderAsksForStretchesAndHidingHibernates) {
    // An empty order leaves nothing to play, so a hand start does not enter a session.
    settings_.SequenceCount = 0;
    window().show();
    window().StartByHand();
    EXPECT_FALSE(window().IsInSession());
    EXPECT_FALSE(running("tmrNext"));
    window().MinimiseWindow();
    EXPECT_TRUE(running("tmrPop"));
    EXPECT_TRUE(window().breakClock().InCountdown());
}

TEST_F(MainWindowTest, QuitWhileAPromptShowsClosesItAsCancelledFirst) {
    // A one-minute interval keeps the run to the prompt short.
    settings_.Interval = 1;
    window().StartFromLogOn();
    // The prompt's handler quits while the prompt is still open.
    boxes_.answerNextModal([this](QDialog&) { window().QuitProgram(); });
    ASSERT_GT(secondsUntilPrompt(120), 0);
    // The prompt left open by the quit is recorded as cancelled.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{6});
    // The quit runs from the start timer, after the prompt's handler has returned.
    EXPECT_TRUE(tick("tmrStartSession"));
    EXPECT_FALSE(running("tmrPop"));
    EXPECT_FALSE(running("tmrStartSession"));
}

TEST_F(MainWindowTest, TheClockSetBackRestartsTheCountdownFromTheNewTime) {
    settings_.Interval = 30;
    window().StartFromLogOn();
    // A day back from 10:00, after the countdown began there.
    clock_.set(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    answerPrompt(playback::kCancelStretch);
    // The first tick finds the start in the future and starts the countdown again from then.
    EXPECT_EQ(secondsUntilPrompt(3600), 1 + 30 * 60 + 1);
}

TEST_F(MainWindowTest, WakingFromSleepBringsNoPromptForTheBreaksMissedAsleep) {
    settings_.Interval = 30;
    struct Case {
        const char* name;
        bool announced;
        int secondsToPrompt;  // after waking
    };
    // Unannounced, the wake shows at the break timer's first tick, a second later.
    const Case cases[] = {{"sleep announced", true, 30 * 60 + 1}, {"sleep seen in the clock only", false, 30 * 60 + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_.reset();
        window().StartFromLogOn();
        ASSERT_EQ(secondsUntilPrompt(10 * 60), -1);
        if (c.announced)
            window().ComputerGoesToSleep();
        // Four breaks' worth of sleep: the date moves on, the monotonic clock stands still.
        clock_.set(clock_.now().addSecs(2 * 3600));
        if (c.announced)
            window().ComputerWokeUp();
        answerPrompt(playback::kCancelStretch);
        EXPECT_EQ(secondsUntilPrompt(3600), c.secondsToPrompt);
        EXPECT_EQ(boxes_.shownModals.size(), 1u);
        boxes_.shownModals.clear();
    }
    // The tracker file is kept between the two cases, so each case's cancel is still there.
    EXPECT_EQ(recordedActions(), (std::vector<int16_t>{6, 6}));
}

TEST_F(MainWindowTest, APromptOpenAcrossASleepKeepsTheRestOfItsMinute) {
    settings_.Interval = 30;
    window().StartFromLogOn();
    // Inside the prompt, 20 s pass, then a two-hour sleep that is announced. Another 20 s uses 40
    // of the 60 s, so 20 remain and there is no answer yet. Then 21 s more, 61 in all, runs the
    // minute out.
    boxes_.answerNextModal([this](QDialog& dialog) {
        auto& prompt = static_cast<playback::PromptWindow&>(dialog);
        clock_.advanceSeconds(20);
        window().ComputerGoesToSleep();
        clock_.set(clock_.now().addSecs(2 * 3600));
        window().ComputerWokeUp();
        tick("tmrIdle");
        clock_.advanceSeconds(20);
        prompt.countdownTick();
        EXPECT_EQ(window().promptState().PromptResult, playback::kNoAnswerYet) << "20 seconds are left to answer";
        clock_.advanceSeconds(21);
        prompt.countdownTick();
    });
    ASSERT_EQ(secondsUntilPrompt(3600), 30 * 60 + 1);
    // The only record is the timeout; the sleep did not end the prompt.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{playback::kTimedOut});
    // The next break counts from the prompt's end.
    answerPrompt(playback::kCancelStretch);
    EXPECT_EQ(secondsUntilPrompt(3600), 30 * 60 + 1);
}

TEST_F(MainWindowTest, HelpOpensThePageOrSaysItIsMissing) {
    f_.folder.write("program/Ergo.HTML", "<html></html>");
    lang_.addLine("errhelpfile", "", "The help file could not be found.");
    window().show();
    // cmdErgo finds the Ergo page, spelled in capitals here. cmdHelp's file is missing, so the
    // viewer is not called again and a warning shows the errhelpfile line.
    QTest::mouseClick(control<QPushButton>("cmdErgo"), Qt::LeftButton);
    EXPECT_EQ(help_.opened, QStringList{f_.folder.programDir() + "/Ergo.HTML"});
    EXPECT_TRUE(boxes_.shownMessages.empty());

    QTest::mouseClick(control<QPushButton>("cmdHelp"), Qt::LeftButton);
    EXPECT_EQ(help_.opened.size(), 1);
    ASSERT_EQ(boxes_.shownMessages.size(), 1u);
    EXPECT_EQ(boxes_.shownMessages[0].text, "The help file could not be found.");
    EXPECT_EQ(boxes_.shownMessages[0].icon, platform::MessageIcon::Warning);
}

TEST_F(MainWindowTest, TheTrayTipCountsDownAndTheMenuOffersEndingOnlyAVisibleSession) {
    lang_.addLine("traytipleft", "", "minutes to your next break");
    settings_.Interval = 30;
    window().AddToTray();
    ASSERT_TRUE(tray_.shown());
    const auto menuEntries = [this] {
        // Emitting aboutToShow lets the menu decide which entries show before they are read.
        emit tray_.menu->aboutToShow();
        QStringList visible;
        for (const QAction* action : tray_.menu->actions())
            if (action->isVisible() && !action->isSeparator())
                visible << action->objectName();
        return visible;
    };
    window().show();
    window().StartByHand();
    EXPECT_EQ(menuEntries(), QStringList({"mnuOpen", "mnuOptions", "mnuEndSession", "mnuQuit"}));

    window().EndCurrentSession();
    // After the session ends, the tip shows the minutes left followed by the traytipleft text.
    EXPECT_EQ(tray_.tip, "30 minutes to your next break");
    EXPECT_EQ(menuEntries(), QStringList({"mnuOpen", "mnuOptions", "mnuQuit"}));
}

TEST_F(MainWindowTest, TheBalloonRecordsOneOutcomeAndAClickOpensASession) {
    settings_.Interval = 30;
    // With StretchNowPos at 6, the break asks through a desktop notification instead of a modal
    // prompt, as both balloon tests rely on.
    settings_.StretchNowPos = 6;
    const auto breakWithBalloon = [this] {
        window_.reset();
        QFile::remove(f_.folder.dataDir() + "/VUZUZEV.STT");
        window().StartFromLogOn();
        EXPECT_EQ(secondsUntilPrompt(31 * 60), -1);  // nothing modal: the balloon asks
        EXPECT_TRUE(notifications_.showing());
        // Tells the window that the balloon is on screen.
        notifications_.fireShown();
    };

    breakWithBalloon();
    notifications_.fireClicked();
    // A click records 1, the begin answer, and opens the window for a session.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{1});
    EXPECT_FALSE(window().Minimised());
    ASSERT_TRUE(tick("tmrStartSession"));
    EXPECT_TRUE(window().IsInSession());

    // Left alone: cancelled at the first activity tick after 15 seconds; the close that
    // follows records nothing more.
    breakWithBalloon();
    EXPECT_EQ(secondsUntilPrompt(20), -1);
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{6});
    notifications_.fireClosed();
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{6});

    breakWithBalloon();
    notifications_.fireClosed();
    // Closed before being clicked or timing out, the balloon records 7, the same code as a prompt
    // whose minute ran out, and the next countdown is the full interval.
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{7});
    EXPECT_EQ(window().breakClock().MinutesToBreak(), 30);
}

TEST_F(MainWindowTest, WithoutANotificationServiceTheBalloonStyleAsksWithTheSmallPrompt) {
    settings_.Interval = 30;
    settings_.StretchNowPos = 6;
    // With no notification service, the same setting falls back to the small modal prompt.
    notifications_.noService = true;
    window().StartFromLogOn();
    answerPrompt(playback::kDelayOneMinute);
    ASSERT_GT(secondsUntilPrompt(31 * 60), 0);
    EXPECT_EQ(boxes_.shownModals, std::vector<QString>{"frmControlSmall"});
    EXPECT_EQ(recordedActions(), std::vector<int16_t>{3});
}

TEST_F(MainWindowTest, TheOptionsOpenTheSelectionDialogs) {
    settings_.Sound = 2;
    settings_.ShowMessages = true;
    window().show();
    // The Options dialog's handler presses its three selection buttons in turn.
    boxes_.answerNextModal([](QDialog& options) {
        for (const char* button : {"cmdSelect", "cmdSelectMessages", "cmdSounds"})
            QTest::mouseClick(options.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>("cmdOptions"), Qt::LeftButton);
    // No message picture is installed: that dialog says so instead of opening.
    EXPECT_EQ(boxes_.shownModals, (std::vector<QString>{QStringLiteral("frmOptions"), QStringLiteral("frmSelect"),
                                                        QStringLiteral("frmSounds")}));
    EXPECT_EQ(boxes_.shownMessages.size(), 1u);
}

TEST_F(MainWindowTest, TheBirdSongButtonShowsOnlyWhenABirdHasItsSong) {
    settings_.BirdSongsDirectory = f_.folder.programDir() + "/BirdSongs";
    // The files build up from step to step: nothing, then the picture alone, then its song beside
    // it.
    const std::pair<const char*, bool> steps[] = {{nullptr, false}, {"robin.jpg", false}, {"robin.mp3", true}};
    for (const auto& [added, shown] : steps) {
        SCOPED_TRACE(added ? added : "no file");
        if (added)
            f_.folder.write(QStringLiteral("program/BirdSongs/") + added, "bird");
        window_.reset();
        window().show();
        EXPECT_EQ(control<QPushButton>("cmdOrder")->isVisible(), shown);
    }
}

TEST_F(MainWindowTest, ListeningToBirdsHoldsTheStretchAndItsTimeCountsAfterwards) {
    addBird();
    settings_.NumStretches = 1;
    window().show();
    window().StartByHand();
    // 6 of the stretch's 10 seconds play before the user opens the birds for two minutes.
    for (int step = 0; step < 60; ++step) {
        clock_.advanceMs(100);
        tick("tmrNext");
    }
    animation_.commands.clear();
    bool stepping = true;
    boxes_.answerNextModal([&](QDialog& birds) {
        EXPECT_EQ(birds.objectName(), "frmBirdSongs");
        // Taken while the bird dialog is open: whether the step timer was still running.
        stepping = running("tmrNext");
        clock_.advanceSeconds(120);
    });
    QTest::mouseClick(control<QPushButton>("cmdOrder"), Qt::LeftButton);
    EXPECT_FALSE(stepping);
    EXPECT_EQ(animation_.commands.first(), "stop");
    EXPECT_EQ(animation_.commands.last(), "play");
    EXPECT_TRUE(running("tmrNext"));
    // The stretch plays its whole time again; the minutes with the birds do not count.
    const int seconds = secondsUntilSessionEnds(60);
    EXPECT_GE(seconds, kPlaySeconds - 1);
    EXPECT_LE(seconds, kPlaySeconds + 1);
}

TEST_F(MainWindowTest, ListeningToBirdsWithAnEmptyOrderKeepsTheRequestToSelectStretches) {
    addBird();
    settings_.SequenceCount = 0;
    window().show();
    window().StartByHand();
    // With no order there is no stretch to hold or resume, so closing the bird dialog starts
    // nothing.
    QTest::mouseClick(control<QPushButton>("cmdOrder"), Qt::LeftButton);
    EXPECT_EQ(boxes_.shownModals, std::vector<QString>{"frmBirdSongs"});
    EXPECT_FALSE(running("tmrNext"));
    EXPECT_FALSE(animation_.commands.contains("play"));
}

}  // namespace
}  // namespace movara::shell
