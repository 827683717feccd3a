#include "movara/shell/StretchDemoWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "movara/playback/STR_ANI.h"
#include "movara/shell/FollowSessionStep.h"

namespace movara::shell {

StretchDemoWindow::StretchDemoWindow(const platform::Clock& clock)
    : PaneStretchView(new StretchPane(this)),
      sessionStep_(clock),
      cmdPrev_(new QPushButton(QStringLiteral("<< &Previous Vuzuzev"), this)),
      cmdNext_(new QPushButton(QStringLiteral("&Next Vuzuzev >>"), this)),
      tmrNext_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Movara"));
    // The main window's session on its own: its buttons take the main window's texts.
    setObjectName(QStringLiteral("frmMainMenu"));
    cmdPrev_->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext_->setObjectName(QStringLiteral("cmdNext"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrev_);
    buttons->addWidget(cmdNext_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pane_);
    layout->addLayout(buttons);
    // Without a window manager nothing stops the window from opening smaller than its
    // contents, and the wrapped description would then cover the animation.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(cmdNext_, &QPushButton::clicked, this, [this] { stepButton(+1); });
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { stepButton(-1); });
    tmrNext_->setObjectName(QStringLiteral("tmrNext"));
    tmrNext_->setInterval(100);
    connect(tmrNext_, &QTimer::timeout, this, &StretchDemoWindow::step);
}

void StretchDemoWindow::play(playback::StretchPlayer& player, const playback::StretchEntry& entry) {
    player_ = &player;
    entry_ = &entry;
    show();
    stepButton(+1);
}

void StretchDemoWindow::stepButton(int direction) {
    tmrNext_->stop();
    if (!player_->PostureWait())
        player_->ResetPlayer();
    int index = 0;
    const QString file = player_->NextStretch(direction, index);
    if (!file.isEmpty())
        player_->ShowStretch(index, file);
    if (inSession_)
        tmrNext_->start();
}

void StretchDemoWindow::ClearHold() {
    sessionStep_.ClearHold();
}

void StretchDemoWindow::step() {
    if (player_->StepPostureWait())
        return;
    const int32_t frame = player_->AnimationFrame();
    // Content authors see every hold, whatever the user's pause setting says.
    if (FollowSessionStep(sessionStep_.Step(player_->StretchStart(), frame, *entry_, true), *player_)) {
        close();
        return;
    }
    pane_->showFrame(frame);
}

void StretchDemoWindow::closeEvent(QCloseEvent* event) {
    // Ends a stand/sit notice that is waiting, and the stepping.
    inSession_ = false;
    tmrNext_->stop();
    event->accept();
}

}  // namespace movara::shell
