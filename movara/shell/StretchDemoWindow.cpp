#include "movara/shell/StretchDemoWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "movara/playback/STR_ANI.h"
#include "movara/shell/StretchPane.h"

namespace movara::shell {

StretchDemoWindow::StretchDemoWindow(const platform::Clock& clock)
    : sessionStep_(clock),
      pane_(new StretchPane(this)),
      cmdPrev_(new QPushButton(QStringLiteral("<< &Previous Vuzuzev"), this)),
      cmdNext_(new QPushButton(QStringLiteral("&Next Vuzuzev >>"), this)),
      tmrNext_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Movara"));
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

QWidget* StretchDemoWindow::picAni() {
    return pane_->picAni();
}

void StretchDemoWindow::setAnimationVisible(bool visible) {
    pane_->setAnimationVisible(visible);
}

void StretchDemoWindow::setTitle(const QString& text) {
    pane_->setTitle(text);
}

void StretchDemoWindow::setInfo(const QString& text) {
    pane_->setInfo(text);
}

void StretchDemoWindow::showNotice(const QString& text) {
    pane_->showNotice(text);
}

void StretchDemoWindow::hideNotice() {
    pane_->hideNotice();
}

void StretchDemoWindow::ClearHold() {
    sessionStep_.ClearHold();
}

void StretchDemoWindow::step() {
    if (player_->StepPostureWait())
        return;
    const int32_t frame = player_->AnimationFrame();
    // Content authors see every hold, whatever the user's pause setting says.
    switch (sessionStep_.Step(player_->StretchStart(), frame, *entry_, true)) {
        case scheduler::SessionStep::Decision::StretchOver:
            close();
            return;
        case scheduler::SessionStep::Decision::Hold:
            player_->HoldAnimation();
            break;
        case scheduler::SessionStep::Decision::Release:
            player_->ReleaseAnimation();
            break;
        case scheduler::SessionStep::Decision::Play:
            break;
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
