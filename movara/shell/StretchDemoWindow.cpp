#include "movara/shell/StretchDemoWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "movara/playback/STR_ANI.h"

namespace movara::shell {

StretchDemoWindow::StretchDemoWindow(const platform::Clock& clock)
    : sessionStep_(clock),
      lblTitle_(new QLabel(this)),
      picAni_(new QWidget(this)),
      lblStanding_(new QLabel(this)),
      lblInfo_(new QLabel(this)),
      lblFrame_(new QLabel(this)),
      cmdPrev_(new QPushButton(QStringLiteral("<"), this)),
      cmdNext_(new QPushButton(QStringLiteral(">"), this)),
      tmrNext_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Movara"));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    picAni_->setObjectName(QStringLiteral("picAni"));
    lblStanding_->setObjectName(QStringLiteral("lblStanding"));
    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    lblFrame_->setObjectName(QStringLiteral("lblFrame"));
    cmdPrev_->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext_->setObjectName(QStringLiteral("cmdNext"));
    QFont titleFont = lblTitle_->font();
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    picAni_->setMinimumSize(320, 240);
    lblStanding_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStanding_->setMinimumSize(320, 240);
    lblStanding_->hide();
    lblInfo_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblFrame_);
    buttons->addStretch();
    buttons->addWidget(cmdPrev_);
    buttons->addWidget(cmdNext_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle_);
    layout->addWidget(picAni_, 1);
    layout->addWidget(lblStanding_, 1);
    layout->addWidget(lblInfo_);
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

void StretchDemoWindow::setInfo(const QString& text) {
    lblInfo_->setText(text);
    // A wrapped description needs more height than the window's minimum tells; grow the
    // window so that the text never covers the animation.
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void StretchDemoWindow::showNotice(const QString& text) {
    lblStanding_->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblStanding_->show();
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
    lblFrame_->setText(QStringLiteral("Frame: %1").arg(frame));
}

void StretchDemoWindow::closeEvent(QCloseEvent* event) {
    // Ends a stand/sit notice that is waiting, and the stepping.
    inSession_ = false;
    tmrNext_->stop();
    event->accept();
}

}  // namespace movara::shell
