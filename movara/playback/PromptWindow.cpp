#include "movara/playback/PromptWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/ControlArray.h"
#include "common/ui/Twips.h"
#include "platform/Clock.h"

namespace movara::playback {

namespace {

constexpr double kControlPoints = 12;
// The headline's distance from the top edge, and the countdown line's from the buttons.
constexpr int kHeadlineTopTwips = 60;
constexpr int kCountdownGapTwips = 90;

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

struct ButtonDesign {
    int index;  // the answer
    const char* caption;
    const char* toolTip;
    bool rightColumn;
    bool bottomRow;
};

// In tab order: Begin, Cancel, then the two delays.
constexpr ButtonDesign kButtons[] = {
    {kBeginStretch, "&Begin Vuzuzev", "Show the stretches now", false, false},
    {kCancelStretch, "&Cancel this Vuzuzev", "Show this screen again at the designated time", false, true},
    {kDelayOneMinute, "Delay for &1 Minute", "Show this again in one minute", true, false},
    {kDelayFiveMinutes, "Delay for &5 Minutes", "Show the screen again in five minutes", true, true},
};

PromptWindow::PromptWindow(const QString& formName, const PromptGeometry& geometry, const PromptServices& services,
                           PromptState& state, bool& showingFlag)
    : services_(services),
      state_(state),
      showing_(showingFlag),
      lblTimeToStretch_(new QLabel(QStringLiteral("Time To Vuzuzev!"), this)),
      lblCountdown_(new QLabel(this)),
      tmrCountdown_(new QTimer(this)) {
    setObjectName(formName);
    showing_ = true;
    setWindowTitle(QStringLiteral("Movara Control"));
    // Stays above the window the user works in, like any alert that needs an answer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(twips(geometry.clientWidth), twips(geometry.clientHeight));

    lblTimeToStretch_->setObjectName(QStringLiteral("lblTimeToStretch"));
    lblTimeToStretch_->setFont(arial(geometry.headlinePoints, true));
    lblTimeToStretch_->setAlignment(Qt::AlignCenter);
    lblTimeToStretch_->setGeometry(0, twips(kHeadlineTopTwips), width(), twips(geometry.topRow - kHeadlineTopTwips));

    for (const ButtonDesign& design : kButtons)
        addButton(design, geometry);

    lblCountdown_->setObjectName(QStringLiteral("lblCountdown"));
    lblCountdown_->setFont(arial(kControlPoints));
    lblCountdown_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int countdownTop = twips(geometry.bottomRow + geometry.buttonHeight + kCountdownGapTwips);
    lblCountdown_->setGeometry(0, countdownTop, width(), height() - countdownTop);

    tmrCountdown_->setObjectName(QStringLiteral("tmrCountdown"));
    tmrCountdown_->setInterval(1000);
    tmrCountdown_->setTimerType(Qt::PreciseTimer);
    connect(tmrCountdown_, &QTimer::timeout, this, &PromptWindow::countdownTick);

    // Key preview: the window sees the keys before its buttons do.
    installEventFilter(this);
    ApplyLanguage(services_.language, *this);
    fitToTexts(geometry);
}

PromptWindow::~PromptWindow() {
    showing_ = false;
}

int PromptWindow::twips(int value) const {
    return TwipsToPixels(value, *this);
}

void PromptWindow::addButton(const ButtonDesign& design, const PromptGeometry& geometry) {
    auto* button = new QPushButton(QString::fromLatin1(design.caption), this);
    button->setObjectName(ControlArrayName(QStringLiteral("cmdDelay"), design.index));
    button->setToolTip(QString::fromLatin1(design.toolTip));
    button->setFont(arial(kControlPoints));
    button->setGeometry(twips(design.rightColumn ? geometry.rightColumn : geometry.leftColumn),
                        twips(design.bottomRow ? geometry.bottomRow : geometry.topRow), twips(geometry.buttonWidth),
                        twips(geometry.buttonHeight));
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, index = design.index] { answer(index); });
}

void PromptWindow::fitToTexts(const PromptGeometry& geometry) {
    // A caption fits with the room of a character on either side, as in the design.
    int buttonWidth = twips(geometry.buttonWidth);
    for (const QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QFontMetrics metrics = button->fontMetrics();
        const int caption = metrics.size(Qt::TextShowMnemonic, button->text()).width();
        buttonWidth = std::max(buttonWidth, caption + 2 * metrics.averageCharWidth());
    }
    const int margin = twips(geometry.leftColumn);
    const int gap = twips(geometry.rightColumn - geometry.leftColumn - geometry.buttonWidth);
    const int buttonsWidth = 2 * buttonWidth + gap;
    // The headline spans the whole window, as in the design; one that does not fit gets
    // the buttons' margins when the window grows for it.
    int fittingWidth = buttonsWidth + 2 * margin;
    if (const int headline = lblTimeToStretch_->sizeHint().width(); headline > width())
        fittingWidth = std::max(fittingWidth, headline + 2 * margin);
    if (fittingWidth <= width() && buttonWidth == twips(geometry.buttonWidth))
        return;  // the design holds the texts as it stands

    setFixedSize(std::max(width(), fittingWidth), height());
    const int left = (width() - buttonsWidth) / 2;
    for (const ButtonDesign& design : kButtons) {
        auto* button = findChild<QPushButton*>(ControlArrayName(QStringLiteral("cmdDelay"), design.index));
        button->setGeometry(design.rightColumn ? left + buttonWidth + gap : left, button->y(), buttonWidth,
                            button->height());
    }
    lblTimeToStretch_->resize(width(), lblTimeToStretch_->height());
    lblCountdown_->resize(width(), lblCountdown_->height());
}

void PromptWindow::place() {
    placedFrame_ = frameGeometry().size();
    ++placements_;
    placeOnScreen();
}

void PromptWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // A window manager frames the window after it shows, and while it does so the frame
    // may be reported before its final size; place it again until it is framed and whole
    // on the screen. A move by the user keeps the frame's size and stays where the user
    // put it, as long as the prompt stays on the screen.
    constexpr int kMaxPlacements = 6;
    const QScreen* screen = ScreenOf(*this);
    const bool offScreen = screen && !screen->availableGeometry().contains(frameGeometry());
    if ((frameGeometry().size() != placedFrame_ || offScreen) && placements_ < kMaxPlacements)
        place();
}

void PromptWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The minute starts once, when the prompt first shows; focus coming and going, or a
    // window manager that never activates it, change nothing.
    if (!countdownStarted_)
        startCountdown();
    raise();
    activateWindow();
}

QString PromptWindow::countdownLine(int secondsLeft) const {
    const QString text = GetLangTextOr(services_.language, QStringLiteral("DismissIn"), QStringLiteral("Dismiss in"));
    return text + QLatin1Char(' ') + QString::number(secondsLeft);
}

void PromptWindow::startCountdown() {
    countdownStarted_ = true;
    shownAt_ = services_.clock.monotonicSeconds();
    lblCountdown_->setText(countdownLine(kCountdownSeconds));
    tmrCountdown_->start();
    if (services_.mainStepTimer)
        services_.mainStepTimer->stop();
}

void PromptWindow::countdownTick() {
    if (answered_ || !countdownStarted_)
        return;
    // Rounded, so that ticks a little early or late still count whole seconds.
    const auto elapsed = std::max<long>(0, std::lround(services_.clock.monotonicSeconds() - shownAt_));
    if (elapsed >= kCountdownSeconds) {
        tmrCountdown_->stop();
        answer(kTimedOut);
        return;
    }
    lblCountdown_->setText(countdownLine(kCountdownSeconds - static_cast<int>(elapsed)));
}

void PromptWindow::answer(int index) {
    if (answered_)
        return;
    answered_ = true;
    stopSound();
    showing_ = false;
    tmrCountdown_->stop();
    state_.PromptResult = static_cast<std::int16_t>(index);
    QDialog::done(index);
    services_.activeWindow.giveFocusTo(state_.PreviousActiveWindow);
}

void PromptWindow::reject() {
    answer(kCancelStretch);
}

bool PromptWindow::eventFilter(QObject* watched, QEvent* event) {
    // The space bar would press the focused button; only a deliberate click or an access
    // key answers.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace movara::playback
