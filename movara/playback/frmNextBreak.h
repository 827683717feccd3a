#pragma once
// The next-break window: a small tool window with the time left to the next break, as
// text and as a bar, while the main window waits in the notification area. The user may
// move it; its place is remembered, and kept on a screen when the screens change.
#include <QWidget>
#include <cstdint>

#include "movara/playback/FinishServices.h"

class QLabel;
class QProgressBar;

namespace movara::playback {

class frmNextBreak final : public QWidget {
public:
    // Its distance from the right and bottom edges of the screen until the user moves it.
    static constexpr int kCornerMarginTwips = 500;

    frmNextBreak(const FinishServices& services, FinishState& state);
    // A window the program ends without closing remembers its place too.
    ~frmNextBreak() override;

    // The time left, every second of the countdown: "Next stretch in 04:59" (hours only
    // when there are any); empty at 0. The bar shows the part of the countdown gone by.
    void SetLabel(int32_t seconds);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut(bool withIcon);
    void placeAtRememberedPosition();
    void keepOnScreen();
    void watchScreen(const QScreen* screen);
    void unload();

    FinishServices services_;
    FinishState& state_;
    QString prefix_;
    bool shown_ = false;  // the user has seen it, so its place is one to remember
    QLabel* lblNext_;
    QProgressBar* progressNext_;
    QLabel* imgStretch_;
};

}  // namespace movara::playback
