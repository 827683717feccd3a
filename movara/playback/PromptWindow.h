#pragma once
// What the two break prompts share: the headline, the four answer buttons cmdDelay(1),
// (3), (4) and (6), the one-minute countdown, and the answer handed to the break cycle.
// frmControl and frmControlSmall differ in size, placement, countdown wording and the
// way they stop a sound.
#include <QDialog>

#include "movara/playback/PromptState.h"

class QLabel;
class QPushButton;
class QTimer;

namespace movara {
class LangTable;
}
namespace movara::platform {
class Clock;
}
namespace movara::sound {
class SoundPlayer;
}

namespace movara::playback {

struct ButtonDesign;

// What a prompt uses of the program around it.
struct PromptServices {
    const LangTable& language;
    const platform::Clock& clock;
    platform::ActiveWindow& activeWindow;
    sound::SoundPlayer& sound;
    // The main window's session step (tmrNext), held while the prompt asks; may be null.
    QTimer* mainStepTimer = nullptr;
};

// Sizes and places of a prompt's client area, in twips; the headline in points.
struct PromptGeometry {
    int clientWidth;
    int clientHeight;
    double headlinePoints;
    int buttonWidth;
    int buttonHeight;
    int leftColumn;
    int rightColumn;
    int topRow;
    int bottomRow;
};

class PromptWindow : public QDialog {
public:
    // How long the prompt waits for an answer.
    static constexpr int kCountdownSeconds = 60;

    ~PromptWindow() override;

    // tmrCountdown's handler: counts the seconds since the prompt showed on the clock, so
    // a late or lost tick neither lengthens nor shortens the minute; answers kTimedOut
    // once it is over.
    void countdownTick();
    // cmdDelay(index)'s handler: stops the sound, records the answer, hides the window
    // (ending its modal show) and gives the focus back to the window the user worked in.
    // Only the first answer counts.
    void answer(int index);

    // Escape, Alt+F4 and the frame's close button cancel this break.
    void reject() override;

protected:
    PromptWindow(const QString& formName, const PromptGeometry& geometry, const PromptServices& services,
                 PromptState& state, bool& showingFlag);

    virtual void stopSound() = 0;
    // Moves the window, frame included, to its place on the screen.
    virtual void placeOnScreen() = 0;

    // Places the window now, and again once a window manager has framed it, so that
    // the frame, not just the client area, keeps the place.
    void place();

    const PromptServices& services() const {
        return services_;
    }

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int twips(int value) const;
    void addButton(const ButtonDesign& design, const PromptGeometry& geometry);
    // Captions longer than the design's, as other languages have them, widen the buttons
    // and the window; the buttons stay centred under the headline.
    void fitToTexts(const PromptGeometry& geometry);
    // "Dismiss in 42", worded by the language file.
    QString countdownLine(int secondsLeft) const;
    void startCountdown();

    PromptServices services_;
    PromptState& state_;
    bool& showing_;
    bool countdownStarted_ = false;
    bool answered_ = false;
    double shownAt_ = 0;  // the clock's monotonic seconds
    QSize placedFrame_;   // the frame's size when last placed
    int placements_ = 0;  // bounded, so that a window manager that keeps moving it is not chased forever

    QLabel* lblTimeToStretch_;
    QLabel* lblCountdown_;
    QTimer* tmrCountdown_;
};

}  // namespace movara::playback
