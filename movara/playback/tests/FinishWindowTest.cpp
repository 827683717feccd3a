/*
 * Tests the finishing window frmDone and the message-picture window that ShowMessageImage opens,
 * and runs both on the fixture's fake clock instead of real time. Each test writes pictures into
 * the fixture folder, sets the picture order and settings, and then builds frmDone or calls
 * ShowMessageImage. The callback queued with answerNextModal receives the next dialog that is run
 * modally. There it advances the clock and makes the window's "tmrDone" ClockTimer act on it. The
 * checks cover the next-break wording, closing after four seconds, handing on to the next picture,
 * placement, display times, click-to-close, accessible names and the cases where nothing shows.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "movara/playback/ClockTimer.h"
#include "movara/playback/frmDone.h"
#include "movara/playback/frmName.h"
#include "movara/playback/tests/FinishFixture.h"
#include "testing/AccessibleControls.h"

namespace movara::playback {
namespace {

// Adds two helpers that make time pass only on the fake clock, so timing checks are exact and do
// not depend on how fast the machine runs.
class FinishWindowTest : public FinishFixture {
protected:
    // Moves the fake clock on and lets the window's timer look at it.
    void pass(QDialog& window, double seconds) {
        clock_.advanceSeconds(seconds);
        // Makes the timer act on the advanced clock now, instead of waiting for a real tick that
        // the test never lets happen.
        window.findChild<ClockTimer*>(QStringLiteral("tmrDone"))->check();
    }
    // How long the message picture stayed up, to the tenth of a second, at most `limit` seconds.
    double shownSeconds(const QString& imageName, double limit = 200) {
        // Stays -1 if the window is still visible after `limit` seconds, or if no window was ever
        // run modally.
        double shown = -1;
        modal_.answerNextModal([&](QDialog& window) {
            // The extra 0.05 allows for floating error that builds up from adding 0.1 again and
            // again; without it the last step, at t close to limit, could be skipped.
            for (double t = 0.1; t <= limit + 0.05; t += 0.1) {
                pass(window, 0.1);
                if (!window.isVisible()) {
                    // Rounding to tenths removes that error: after 130 steps t may be 12.9999…,
                    // which rounds to 13.0, so the exact EXPECT_EQ comparisons hold.
                    shown = std::round(t * 10) / 10;
                    return;
                }
            }
        });
        // The queued callback runs inside this call, so `shown` is set by the time it returns.
        ShowMessageImage(services_, imageName);
        return shown;
    }
};

TEST_F(FinishWindowTest, SaysWhenTheNextBreakComesInTheLanguageOfTheUser) {
    struct Case {
        int16_t interval;
        bool language;
        const char* want;
    };
    // Covers the singular for 1 minute; the third case clears the language table and expects the
    // same sentence from the built-in text.
    const Case cases[] = {
        {30, true, "Next stretch in 30 minutes."},
        {1, true, "Next stretch in 1 minute."},
        {45, false, "Next stretch in 45 minutes."},  // no language file: the built-in words
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // Clearing the table before each case stops one case's language from carrying into the
        // next.
        lang_.clear();
        if (c.language)
            useLanguage();
        settings_.Interval = c.interval;
        frmDone done(services_, state_);
        EXPECT_EQ(done.findChild<QLabel*>(QStringLiteral("lblNext"))->text(), QString::fromLatin1(c.want));
    }

    // With half hours ticked, the minutes to the next of them.
    useLanguage();
    // Ticking a fixed time makes the label count to that slot instead of using Interval, which
    // still holds 45 from the last case.
    settings_.TimeToStretch[19] = true;  // 09:30; the clock stands at 09:00
    frmDone done(services_, state_);
    EXPECT_EQ(done.findChild<QLabel*>(QStringLiteral("lblNext"))->text(),
              QStringLiteral("Next stretch in 30 minutes."));
}

TEST_F(FinishWindowTest, ClosesItselfFourSecondsAfterItShowsAndHandsOnTheNextPicture) {
    writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
    writePicture(QStringLiteral("program/SPLASH2.DAT"), "BMP");
    setOrder({1, 2});
    settings_.CurrentImageSeq = 1;
    // Building the window already moves CurrentImageSeq from 1 to 2 and sets DoneShowing, before
    // it is shown.
    frmDone done(services_, state_);
    EXPECT_TRUE(state_.DoneShowing);
    EXPECT_EQ(settings_.CurrentImageSeq, 2);
    // Time before it shows is not the user's to read it.
    clock_.advanceSeconds(30);

    bool openBeforeTheEnd = false;
    modal_.answerNextModal([&](QDialog& window) {
        // Steps of 3.9 and then 0.1 seconds: the window must still be open and flagged just before
        // four seconds and gone at four, counted from showing and not from construction.
        pass(window, 3.9);
        openBeforeTheEnd = window.isVisible() && state_.DoneShowing;
        pass(window, 0.1);
    });
    // The callback never accepts or rejects, so an Accepted result can only come from the timer.
    EXPECT_EQ(modal_.runModal(done), QDialog::Accepted) << "closed by its timer, not by the test";
    EXPECT_TRUE(openBeforeTheEnd);
    EXPECT_FALSE(state_.DoneShowing);
    // The picture handed on is the one at the new position 2.
    EXPECT_EQ(state_.CurrentImageName, QStringLiteral("SPLASH2.DAT"));
}

TEST_F(FinishWindowTest, StandsCentredJustBelowTheMiddleOfTheScreen) {
    frmDone done(services_, state_);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = done.frameGeometry();
    EXPECT_EQ(frame.left(), screen.width() / 2 - frame.width() / 2);
    // The top is half the screen height plus 6 pixels; integer division rounds an odd height down.
    EXPECT_EQ(frame.top(), screen.height() / 2 + 6) << "90 twips at 96 dpi";
    EXPECT_LE(frame.bottom(), screen.bottom());
    done.show();
    // Clicking OK must end the same way as the timer does: accepted, with DoneShowing cleared.
    QTest::mouseClick(done.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_EQ(done.result(), QDialog::Accepted);
    EXPECT_FALSE(state_.DoneShowing);
}

TEST_F(FinishWindowTest, ABirdPictureStaysUpForItsSongAndTheSongIsLeftToEnd) {
    writePicture(QStringLiteral("program/BirdSongs/robin.jpg"), "JPG");
    const QString song = folder_.write(QStringLiteral("program/BirdSongs/robin.mp3"), "song");
    setOrder({1});
    struct Case {
        int32_t songMs;
        double want;
    };
    // 12.3 seconds of song: 13 seconds; a song whose length cannot be read: 5.
    for (const Case c : {Case{12300, 13.0}, Case{0, 5.0}}) {
        SCOPED_TRACE(c.songMs);
        // The song length the fake sound device will report for this file.
        soundDevice_.lengths[song] = c.songMs;
        soundDevice_.calls.clear();
        EXPECT_EQ(shownSeconds(QStringLiteral("robin.jpg")), c.want);
        // A play as the last call, and only one play, shows the window closed on its timer without
        // stopping the song.
        EXPECT_EQ(soundDevice_.calls.last(), QStringLiteral("play ") + song) << "played once, and not stopped";
        EXPECT_EQ(soundDevice_.calls.count(QStringLiteral("play ") + song), 1);
    }
}

TEST_F(FinishWindowTest, APictureKeepsItsOwnTimeAlsoBeyondATimersRange) {
    writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
    writePicture(QStringLiteral("program/SPLASH2.DAT"), "BMP");
    setOrder({1, 2});
    settings_.MessageSeconds[1] = 100;  // above the 65.5 seconds one timer interval could hold
    settings_.MessageSeconds[2] = 0;
    EXPECT_EQ(shownSeconds(QStringLiteral("SPLASH1.DAT")), 100.0);
    EXPECT_EQ(shownSeconds(QStringLiteral("SPLASH2.DAT")), 4.0) << "no time of its own, none by default";
    // Both pictures were shown in a window named frmName.
    EXPECT_EQ(modal_.shownModals, (std::vector<QString>{QStringLiteral("frmName"), QStringLiteral("frmName")}));
}

TEST_F(FinishWindowTest, AClickOnThePictureStopsTheSongAndClosesIt) {
    writePicture(QStringLiteral("program/BirdSongs/robin.jpg"), "JPG", QSize(300, 200));
    const QString song = folder_.write(QStringLiteral("program/BirdSongs/robin.mp3"), "song");
    setOrder({1});
    soundDevice_.lengths[song] = 40'000;
    modal_.answerNextModal([&](QDialog& window) {
        EXPECT_EQ(window.size(), QSize(300, 200)) << "sized to the picture";
        pass(window, 2);
        // A click on the picture label closes the window at once, 2 seconds into a 40-second song.
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("pictName")), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    ShowMessageImage(services_, QStringLiteral("robin.jpg"));
    // Closing by a click must end with a stop call to the sound device.
    EXPECT_EQ(soundDevice_.calls.last(), QStringLiteral("stop"));
}

TEST_F(FinishWindowTest, AScreenReaderNamesTheButtonAndThePictures) {
    frmDone done(services_, state_);
    done.show();
    // Passes when the list of controls without an accessible name is empty; comparing as
    // std::string prints any such names if it fails.
    EXPECT_EQ(::movara::testing::UnnamedControls(done).toStdString(), "");

    writePicture(QStringLiteral("program/SPLASH1.DAT"), "BMP");
    setOrder({1});
    // The placeholder stays if the picture window never opens modally, so the final check fails in
    // that case too.
    QString unnamed = QStringLiteral("not shown");
    modal_.answerNextModal([&](QDialog& window) {
        unnamed = ::movara::testing::UnnamedControls(window);
        // Rejecting ends the modal run, so ShowMessageImage can return.
        window.reject();
    });
    ShowMessageImage(services_, QStringLiteral("SPLASH1.DAT"));
    EXPECT_EQ(unnamed.toStdString(), "");
}

TEST_F(FinishWindowTest, NothingShowsWithoutAPictureToShow) {
    folder_.write(QStringLiteral("program/SPLASH1.DAT"), "no picture");
    writePicture(QStringLiteral("program/SPLASH2.DAT"), "BMP");
    setOrder({1, 2});
    // Three calls, none of which may open a modal: a SPLASH1 file that does not hold a picture, an
    // empty name, and a real picture with ShowMessages turned off.
    ShowMessageImage(services_, QStringLiteral("SPLASH1.DAT"));
    ShowMessageImage(services_, QString());
    settings_.ShowMessages = false;
    ShowMessageImage(services_, QStringLiteral("SPLASH2.DAT"));
    EXPECT_TRUE(modal_.shownModals.empty());
}

}  // namespace
}  // namespace movara::playback
