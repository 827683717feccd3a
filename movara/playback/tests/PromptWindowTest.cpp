/*
 * Tests the break prompt that CreatePromptWindow builds, which is frmControl or frmControlSmall
 * depending on StretchNowPos and shares PromptState with the caller. The fixture wires a fake
 * clock, a fake active-window service, a fake sound device and a main step timer into
 * PromptServices. tick() advances the fake clock one second at a time and calls countdownTick, so
 * the one-minute countdown runs on clock time alone. Every way of answering must write the same
 * code to PromptState.PromptResult and to the dialog result, hide the window, clear both showing
 * flags, and give focus back once to PreviousActiveWindow. That covers a button, an access key,
 * Escape, closing and time-out. Further tests check placement, size, tab order, texts and growth
 * for long captions.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/STR_LANG.h"
#include "common/ui/ControlArray.h"
#include "movara/playback/PromptChoice.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/fake/FakeActiveWindow.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "platform/fake/FakeSoundDevice.h"

namespace movara::playback {
namespace {

// The window the user worked in: an id above 31 bits, which a signed 32-bit test would drop.
constexpr platform::DesktopWindowId kUsersWindow = 0x9000'0001;

// Members are built in the order they are declared, so sound_ and services_ must stay below the
// fakes, settings and timer they take as arguments.
class PromptWindowTest : public ::testing::Test {
protected:
    PromptWindowTest() {
        // Every prompt starts with the user's window on record, so each answer can be checked to
        // give focus back to it.
        state_.PreviousActiveWindow = kUsersWindow;
    }

    // Unlike a bare CreatePromptWindow call, this also shows the prompt.
    std::unique_ptr<PromptWindow> open(int StretchNowPos) {
        auto prompt = CreatePromptWindow(StretchNowPos, services_, state_);
        prompt->show();
        return prompt;
    }
    static QPushButton* button(PromptWindow& prompt, int index) {
        return prompt.findChild<QPushButton*>(ControlArrayName(QStringLiteral("cmdDelay"), index));
    }
    static QString countdown(PromptWindow& prompt) {
        return prompt.findChild<QLabel*>(QStringLiteral("lblCountdown"))->text();
    }
    void tick(PromptWindow& prompt, int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            clock_.advanceSeconds(1);
            // countdownTick reads the fake clock, so each call here counts the one second just
            // added.
            prompt.countdownTick();
        }
    }
    bool showingFlag() const {
        // Either flag counts, so one helper serves both the large and the small prompt.
        return state_.PromptShowing || state_.SmallPromptShowing;
    }
    // Answered with `code`: the window is gone, its flag clear, and the user's window has the focus.
    void expectAnswered(PromptWindow& prompt, int code) {
        EXPECT_EQ(state_.PromptResult, code);
        EXPECT_EQ(prompt.result(), code);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_FALSE(showingFlag());
        // Exactly one focus hand-off, to kUsersWindow; a second hand-off would fail here.
        EXPECT_EQ(activeWindow_.focusGivenTo, std::vector<platform::DesktopWindowId>{kUsersWindow});
    }

    platform::FakeClock clock_;
    platform::FakeActiveWindow activeWindow_;
    platform::FakeSoundDevice soundDevice_;
    Settings settings_;
    sound::SoundPlayer sound_{soundDevice_, clock_, settings_, [] {
                              }};
    LangTable lang_;
    // Stands for the main window's step timer; the prompt must stop it while it runs modally.
    QTimer mainStepTimer_;
    PromptServices services_{lang_, clock_, activeWindow_, sound_, &mainStepTimer_};
    PromptState state_;
};

TEST_F(PromptWindowTest, ShownModallyWithoutAnAnswerItTimesOutAfterAMinute) {
    lang_.addLine(QStringLiteral("dismissin"), QString(), QStringLiteral("Closes in"));
    // Both prompts word their line from the language file.
    for (const auto& [StretchNowPos, words] : {std::pair{1, "Closes in "}, std::pair{2, "Closes in "}}) {
        SCOPED_TRACE(StretchNowPos);
        // Resets the shared state and the focus record so each position starts fresh.
        state_ = PromptState{.PreviousActiveWindow = kUsersWindow};
        activeWindow_.focusGivenTo.clear();
        // Started so the check inside the modal run can show that the prompt stopped it.
        mainStepTimer_.start(100);
        auto prompt = CreatePromptWindow(StretchNowPos, services_, state_);
        EXPECT_TRUE(showingFlag());
        // Time between loading and showing is not the user's minute.
        clock_.advanceSeconds(30);

        platform::FakeMessageBoxes modal;
        std::vector<QString> lines;
        modal.answerNextModal([&](QDialog&) {
            EXPECT_FALSE(mainStepTimer_.isActive());
            lines.push_back(countdown(*prompt));
            // One line is read before any tick, and the loop's ticks add one line each, giving 60
            // lines from 60 down to 1.
            for (int second = 1; second < PromptWindow::kCountdownSeconds; ++second) {
                tick(*prompt);
                lines.push_back(countdown(*prompt));
            }
            EXPECT_TRUE(prompt->isVisible());
            EXPECT_EQ(state_.PromptResult, kNoAnswerYet);
            // This tick completes the minute and closes the prompt with kTimedOut.
            tick(*prompt);
        });
        EXPECT_EQ(modal.runModal(*prompt), kTimedOut);

        ASSERT_EQ(lines.size(), 60u);
        EXPECT_EQ(lines.front(), words + QStringLiteral("60"));
        EXPECT_EQ(lines[1], words + QStringLiteral("59"));
        EXPECT_EQ(lines.back(), words + QStringLiteral("1"));
        expectAnswered(*prompt, kTimedOut);
    }
}

TEST_F(PromptWindowTest, TheMinuteRunsOnTheClockWhateverTheFocusDoes) {
    auto prompt = open(2);
    tick(*prompt, 20);
    // The user clicks into another window and back: the minute goes on.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(prompt.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(prompt.get(), &activate);
    tick(*prompt);
    // 20 ticks plus one after the focus change make 21 seconds gone and 39 left.
    EXPECT_EQ(countdown(*prompt), QStringLiteral("Dismiss in 39"));
    // A busy machine delivers one late tick after five seconds: it counts five.
    clock_.advanceSeconds(5);
    prompt->countdownTick();
    EXPECT_EQ(countdown(*prompt), QStringLiteral("Dismiss in 34"));
    // Ticks lost altogether: the next one still ends the minute on time.
    clock_.advanceSeconds(40);
    prompt->countdownTick();
    expectAnswered(*prompt, kTimedOut);
}

struct AnswerCase {
    const char* name;
    std::function<void(PromptWindow&)> act;
    int code;
};

TEST_F(PromptWindowTest, EveryWayOfAnsweringGivesItsCodeAndTheFocusBack) {
    // The factories build each action with its own button index or key captured by value.
    const auto clickButton = [](int index) {
        return [index](PromptWindow& prompt) {
            QTest::mouseClick(button(prompt, index), Qt::LeftButton);
        };
    };
    const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [key, modifiers](PromptWindow& prompt) {
            QTest::keyClick(&prompt, key, modifiers);
        };
    };
    // Buttons 1, 3, 4 and 6 and their Alt access keys give the four codes; Escape and closing from
    // the frame both cancel.
    const AnswerCase cases[] = {
        {"Begin", clickButton(1), kBeginStretch},
        {"Delay 1", clickButton(3), kDelayOneMinute},
        {"Delay 5", clickButton(4), kDelayFiveMinutes},
        {"Cancel", clickButton(6), kCancelStretch},
        {"Alt+B", keys(Qt::Key_B, Qt::AltModifier), kBeginStretch},
        {"Alt+1", keys(Qt::Key_1, Qt::AltModifier), kDelayOneMinute},
        {"Alt+5", keys(Qt::Key_5, Qt::AltModifier), kDelayFiveMinutes},
        {"Alt+C", keys(Qt::Key_C, Qt::AltModifier), kCancelStretch},
        {"Escape", keys(Qt::Key_Escape, Qt::NoModifier), kCancelStretch},
        {"closed from the frame", [](PromptWindow& prompt) { prompt.close(); }, kCancelStretch},
    };
    for (const int StretchNowPos : {1, 2}) {
        for (const AnswerCase& answerCase : cases) {
            SCOPED_TRACE(testing::Message() << "StretchNowPos " << StretchNowPos << ", " << answerCase.name);
            state_ = PromptState{.PreviousActiveWindow = kUsersWindow};
            activeWindow_.focusGivenTo.clear();
            auto prompt = open(StretchNowPos);
            // Keys reach the prompt only once it is the active window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(prompt.get()));
            answerCase.act(*prompt);
            // An access key presses its button after the button has shown itself pressed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return state_.PromptResult != kNoAnswerYet; }));
            expectAnswered(*prompt, answerCase.code);
            // A later event, such as the close that follows, changes nothing.
            prompt->close();
            // A full minute of ticks after the answer must neither turn it into a time-out nor
            // give focus a second time.
            tick(*prompt, PromptWindow::kCountdownSeconds);
            EXPECT_EQ(state_.PromptResult, answerCase.code);
            EXPECT_EQ(activeWindow_.focusGivenTo.size(), 1u);
        }
    }
}

TEST_F(PromptWindowTest, TheSpaceBarPressesNoButton) {
    auto prompt = open(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(prompt.get()));
    // Each button in turn gets the focus and Space as a click, then as a separate press and
    // release; none of these may answer.
    for (const int index : {1, 6, 3, 4}) {
        button(*prompt, index)->setFocus();
        QTest::keyClick(button(*prompt, index), Qt::Key_Space);
        QTest::keyPress(button(*prompt, index), Qt::Key_Space);
        QTest::keyRelease(button(*prompt, index), Qt::Key_Space);
    }
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(state_.PromptResult, kNoAnswerYet);
    // Position 1 sets PromptShowing, which must still be set.
    EXPECT_TRUE(state_.PromptShowing);
}

TEST_F(PromptWindowTest, AnAnswerStopsTheWarningSound) {
    for (const int StretchNowPos : {1, 2}) {
        SCOPED_TRACE(StretchNowPos);
        // A warning sound is started first so the answer has something to stop; the calls are then
        // cleared so only what the answer does is checked.
        sound_.PlaySoundFile(QStringLiteral("Asterisk"), false);
        soundDevice_.calls.clear();
        auto prompt = open(StretchNowPos);
        QTest::mouseClick(button(*prompt, 3), Qt::LeftButton);
        // The only device call left is the stop.
        EXPECT_EQ(soundDevice_.calls, QStringList{QStringLiteral("stop")});
    }
}

TEST_F(PromptWindowTest, PlacedSizedAndOrderedByStretchNowPos) {
    // This line is for the small window only, so the large window's Begin caption must not take
    // it.
    lang_.addLine(QStringLiteral("frmcontrolsmall"), QStringLiteral("cmddelay(1)"), QStringLiteral("&Begin now"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int StretchNowPos;
        const char* window;
        QSize client;  // 15 twips to the pixel
        bool corner;
    };
    // Only position 2 goes to the lower right corner. Position 1 gives the large window, and 0, 3
    // and 6 give the small one centred.
    const Case cases[] = {
        {1, "frmControl", {493, 235}, false},      {2, "frmControlSmall", {338, 168}, true},
        {3, "frmControlSmall", {338, 168}, false}, {0, "frmControlSmall", {338, 168}, false},
        {6, "frmControlSmall", {338, 168}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.StretchNowPos);
        auto prompt = CreatePromptWindow(c.StretchNowPos, services_, state_);
        EXPECT_EQ(prompt->objectName(), QLatin1String(c.window));
        // Wider only where the font makes a caption longer than the design holds.
        EXPECT_EQ(prompt->height(), c.client.height());
        EXPECT_GE(prompt->width(), c.client.width());
        EXPECT_TRUE(prompt->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect frame = prompt->frameGeometry();
        if (c.corner) {
            // The frame's edges stand 32 pixels in from the usable area.
            EXPECT_EQ(usable.right() - frame.right(), 32);
            EXPECT_EQ(usable.bottom() - frame.bottom(), 32);
        } else {
            // Centred on the whole screen, not on the usable area, with integer division.
            EXPECT_EQ(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
            EXPECT_EQ(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
        }
        // Tab order: Begin, Cancel, Delay 1, Delay 5; every control inside the window.
        std::vector<QWidget*> order;
        // Walks the focus chain from Begin and collects the first four push buttons it meets.
        for (QWidget* w = button(*prompt, 1); order.size() < 4; w = w->nextInFocusChain())
            if (qobject_cast<QPushButton*>(w))
                order.push_back(w);
        EXPECT_EQ(order, (std::vector<QWidget*>{button(*prompt, 1), button(*prompt, 6), button(*prompt, 3),
                                                button(*prompt, 4)}));
        // Every child widget must lie inside the client rectangle.
        for (QWidget* child : prompt->findChildren<QWidget*>())
            EXPECT_TRUE(prompt->rect().contains(child->geometry())) << child->objectName().toStdString();
        // Texts come from the window's own lines of the language file.
        EXPECT_EQ(button(*prompt, 1)->text(),
                  c.StretchNowPos == 1 ? QStringLiteral("&Begin Vuzuzev") : QStringLiteral("&Begin now"));
    }
}

// Translations run longer than the English captions: the buttons and the window grow so
// that every caption shows whole, and the two columns of buttons never overlap.
TEST_F(PromptWindowTest, LongerCaptionsWidenTheButtonsAndTheWindow) {
    for (const char* form : {"frmcontrol", "frmcontrolsmall"}) {
        // The same long lines are added under both window names, so both prompts get them.
        lang_.addLine(form, "lbltimetostretch", "C\u2019est l\u2019heure du Vuzuzev\u00a0!");
        lang_.addLine(form, "cmddelay(6)", "Dieses Vuzuzev &auslassen und erst später wieder erinnern");
    }
    for (const int StretchNowPos : {1, 2}) {
        SCOPED_TRACE(StretchNowPos);
        auto prompt = open(StretchNowPos);
        const auto* headline = prompt->findChild<QLabel*>(QStringLiteral("lblTimeToStretch"));
        // The headline must be at least as wide as its text needs and still end inside the window.
        EXPECT_GE(headline->width(), headline->sizeHint().width());
        EXPECT_LE(headline->geometry().right(), prompt->rect().right());
        for (const int index : {kBeginStretch, kDelayOneMinute, kDelayFiveMinutes, kCancelStretch}) {
            const QPushButton* caption = button(*prompt, index);
            const QFontMetrics metrics = caption->fontMetrics();
            // TextShowMnemonic measures the caption without the & sign, as it is drawn.
            EXPECT_GT(caption->width(), metrics.size(Qt::TextShowMnemonic, caption->text()).width()) << index;
            EXPECT_TRUE(prompt->rect().contains(caption->geometry())) << index;
        }
        // In both rows, the right column of buttons starts after the left one ends.
        EXPECT_LT(button(*prompt, kCancelStretch)->geometry().right(), button(*prompt, kDelayFiveMinutes)->x());
        EXPECT_LT(button(*prompt, kBeginStretch)->geometry().right(), button(*prompt, kDelayOneMinute)->x());
    }
}

}  // namespace
}  // namespace movara::playback
