#pragma once
// The window of the exercise demo: the controls the stretch player drives, stepped by the
// session step for one exercise.
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "movara/scheduler/SessionStep.h"
#include "movara/shell/PaneStretchView.h"

namespace movara::playback {
class StretchPlayer;
struct StretchEntry;
}  // namespace movara::playback

namespace movara::platform {
class Clock;
}

namespace movara::shell {

class StretchDemoWindow final : public QWidget, public PaneStretchView {
public:
    explicit StretchDemoWindow(const platform::Clock& clock);

    // Shows the exercise and steps it every 100 ms until it has played its time, then closes.
    // cmdNext and cmdPrev start it again (cmdNext first ends a stand/sit notice).
    void play(playback::StretchPlayer& player, const playback::StretchEntry& entry);

    void setPrevEnabled(bool enabled) override {
        cmdPrev_->setEnabled(enabled);
    }
    void setNextEnabled(bool enabled) override {
        cmdNext_->setEnabled(enabled);
    }
    void repaintWindow() override {
        repaint();
    }
    bool IsInSession() const override {
        return inSession_;
    }
    void ClearHold() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void step();
    void stepButton(int direction);

    playback::StretchPlayer* player_ = nullptr;
    const playback::StretchEntry* entry_ = nullptr;
    bool inSession_ = true;
    scheduler::SessionStep sessionStep_;

    QPushButton* cmdPrev_;
    QPushButton* cmdNext_;
    QTimer* tmrNext_;  // the session step
};

}  // namespace movara::shell
