// The exercise demo's window, built and clicked without the program: its session step
// (tmrNext) is ticked by hand against a fake clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include "common/STR_LANG.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/StretchFile.h"
#include "movara/shell/StretchDemoWindow.h"
#include "platform/fake/FakeAnimationDevice.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeSoundDevice.h"
#include "testing/AccessibleControls.h"
#include "testing/TempFolder.h"

namespace movara::shell {
namespace {

// Each test gets a fresh fixture: one exercise numbered 5, a sequence of that exercise alone, and
// a 5-second stand-up notice.
class StretchDemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The exercise file is written into the program folder from a fake animation source. A
        // failed write stops the test in SetUp.
        const QString exercise = folder_.programDir() + "/" + playback::StretchFileName(5);
        ASSERT_TRUE(playback::WriteStretchFile(exercise, {"Arm lift", "Lift your arms", 10},
                                               folder_.write("source.avi", "RIFF animation")));
        playback::StretchEntry entry;
        entry.FileName = exercise;
        entry.DisplayName = "Arm lift";
        entry.Description = "Lift your arms";
        entry.PlaySeconds = 10;
        entry.StretchNumber = 5;
        entry.Standing = true;  // after a break spent sitting: the stand-up notice first
        // At frame 12 the animation holds for 3 seconds, as the midnight test traces.
        entry.PausePoint1 = 12;
        entry.PauseSeconds = 3;
        catalogue_.append(entry);
        // Sequence holds exercise numbers, so slot 0 names StretchNumber 5, and SequenceCount
        // limits the sequence to that one slot.
        settings_.Sequence[0] = 5;
        settings_.SequenceCount = 1;
        settings_.StandingSeconds = 5;
        // The text the notice label must show.
        lang_.addLine("pleasestand", "", "Please stand up");
    }

    template <typename T>
    T* control(const char* name) {
        // A missing control records a failure naming it, and null comes back.
        T* found = window_.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // One tick of the session timer, as the event loop would deliver it.
    void tick() {
        QTimer* tmrNext = control<QTimer>("tmrNext");
        ASSERT_TRUE(tmrNext->isActive());
        // Sending a QTimerEvent with the timer's own id makes QTimer emit timeout at once, with no
        // event loop and no real waiting.
        QTimerEvent event(tmrNext->timerId());
        QCoreApplication::sendEvent(tmrNext, &event);
    }
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    bool noticeShows() {
        return control<QLabel>("lblStanding")->isVisible();
    }
    qsizetype opens() const {
        // Counts the device commands that contain "open ", one for each time the animation was
        // opened.
        return device_.commands.filter("open ").size();
    }

    // Members are built in declaration order, and sound_ and player_ hold references to members
    // above them, so this order must stay.
    testing::TempFolder folder_;
    playback::StretchCatalogue catalogue_;
    Settings settings_;
    LangTable lang_;
    // Ten seconds before midnight, so the time spans in the tests cross the day boundary.
    platform::FakeClock clock_{QDateTime(QDate(2026, 12, 14), QTime(23, 59, 50))};
    platform::FakeSoundDevice soundDevice_;
    platform::FakeAnimationDevice device_;
    // The sleep advances the fake clock instead of blocking, so waits inside the player return at
    // once.
    sound::SoundPlayer sound_{soundDevice_, clock_, settings_, [] {},
                              [this](int ms) {
                                  clock_.advanceMs(ms);
                              }};
    StretchDemoWindow window_{clock_};
    playback::StretchPlayer player_{{window_, catalogue_, settings_, [] {}, lang_, sound_, device_, clock_}};
};

TEST_F(StretchDemoWindowTest, TicksAndClicksDuringTheNoticeStartNothingAndNextEndsIt) {
    window_.play(player_, catalogue_.entry(1));
    ASSERT_TRUE(window_.isVisible());
    EXPECT_TRUE(noticeShows());
    EXPECT_EQ(control<QLabel>("lblStanding")->text(), "Please stand up");
    EXPECT_FALSE(control<QPushButton>("cmdPrev")->isEnabled());

    // Ten ticks 400 ms apart reach 4 s, which is under the 5 s StandingSeconds, so the notice
    // still shows and nothing opens.
    for (int i = 0; i < 10; ++i) {
        clock_.advanceMs(400);
        tick();
        click("cmdPrev");  // disabled while the notice shows
    }
    EXPECT_TRUE(noticeShows());
    EXPECT_EQ(opens(), 0);

    // Next cuts the notice short and opens the animation.
    click("cmdNext");
    EXPECT_FALSE(noticeShows());
    EXPECT_EQ(opens(), 1);
    EXPECT_EQ(control<QLabel>("lblTitle")->text(), "Arm lift");
    EXPECT_TRUE(control<QWidget>("picAni")->isVisible());
    EXPECT_TRUE(control<QPushButton>("cmdPrev")->isEnabled());

    // Standing now: further ticks and steps bring no second notice.
    clock_.advanceSeconds(2);
    tick();
    click("cmdNext");
    tick();
    EXPECT_FALSE(noticeShows());
    EXPECT_EQ(opens(), 2);
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(StretchDemoWindowTest, AScreenReaderNamesTheStepButtonsAndTheAnimationByItsExercise) {
    window_.play(player_, catalogue_.entry(1));
    click("cmdNext");
    EXPECT_EQ(::movara::testing::UnnamedControls(window_).toStdString(), "");
    EXPECT_EQ(control<QWidget>("picAni")->accessibleName(), "Arm lift");
}

TEST_F(StretchDemoWindowTest, TheExerciseAndItsHoldRunTheirTimeAcrossMidnight) {
    window_.play(player_, catalogue_.entry(1));
    // 23:59:50 plus 4.9 s is 23:59:54.9, still inside the 5-second notice.
    clock_.advanceSeconds(4.9);
    tick();
    EXPECT_TRUE(noticeShows()) << "4.9 of 5 seconds";
    EXPECT_EQ(opens(), 0);
    clock_.advanceSeconds(0.2);
    tick();
    EXPECT_FALSE(noticeShows());
    ASSERT_EQ(opens(), 1);
    // 23:59:55.1 is 86400 − 4.9 = 86395.1 seconds after midnight.
    EXPECT_DOUBLE_EQ(player_.StretchStart(), 86395.1) << "play time starts when the animation appears";

    device_.commands.clear();
    // Frame 12 is PausePoint1, so the next tick sends "pause".
    device_.currentFrame = 12;
    tick();
    EXPECT_EQ(device_.commands, QStringList{"pause"});
    clock_.advanceSeconds(2.9);
    tick();
    EXPECT_EQ(device_.commands, QStringList{"pause"}) << "held 2.9 of 3 seconds";
    clock_.advanceSeconds(0.2);  // 23:59:58.2
    // After a 3.1 s hold, which is past PauseSeconds, the animation plays again.
    tick();
    EXPECT_EQ(device_.commands, QStringList({"pause", "play"}));

    // Play time 10 s plus the 3 s hold, counted across midnight, and then the loop's start.
    device_.currentFrame = 2;
    // From 23:59:55.1 it is 4.9 s to midnight, plus 8 s, giving 12.9 s, which is under the 13 s of
    // play and hold.
    clock_.set(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 8)));  // 12.9 s after the start
    tick();
    EXPECT_EQ(control<QLabel>("lblFrame")->text(), "Frame: 2");
    EXPECT_TRUE(window_.isVisible());
    // 13.1 s has now passed, so the window closes.
    clock_.advanceSeconds(0.2);
    tick();
    EXPECT_FALSE(window_.isVisible());
}

// Without a window manager nothing sizes the window for its contents but the window itself.
TEST_F(StretchDemoWindowTest, ALongDescriptionStaysBelowTheAnimation) {
    // Eight repeats make a text that needs several lines.
    window_.setInfo(QString("Sit with your feet flat on the floor and apart. ").repeated(8));
    window_.show();
    QCoreApplication::processEvents();
    const QWidget* animation = control<QWidget>("picAni");
    const QWidget* description = control<QLabel>("lblInfo");
    const int animationBottom = animation->mapTo(&window_, QPoint(0, animation->height())).y();
    EXPECT_GE(description->mapTo(&window_, QPoint(0, 0)).y(), animationBottom);
    // The label must be at least as tall as its wrapped text needs at its width, and its bottom
    // must stay inside the window.
    EXPECT_GE(description->height(), description->heightForWidth(description->width()));
    EXPECT_LE(description->mapTo(&window_, QPoint(0, description->height())).y(), window_.height());
}

}  // namespace
}  // namespace movara::shell
