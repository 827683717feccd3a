#pragma once
// The finish window: "Finished!" and when the next break comes, after a session has
// played all its stretches. It closes itself 4 seconds after it shows, and chooses the
// message picture that follows it.
#include <QDialog>

#include "movara/playback/FinishServices.h"

class QLabel;

namespace movara::playback {

class ClockTimer;

class frmDone final : public QDialog {
public:
    static constexpr int kShowSeconds = 4;

    frmDone(const FinishServices& services, FinishState& state);
    ~frmDone() override;

    // OK, the 4 seconds, Escape and the close box: hands the chosen message picture to
    // CurrentImageName and closes the window. Only the first call counts.
    void CloseDialog();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString nextBreakText() const;
    void placeOnScreen();

    FinishServices services_;
    FinishState& state_;
    bool closed_ = false;
    QLabel* lblNext_;
    ClockTimer* tmrDone_;
};

}  // namespace movara::playback
