/*
 * Builds the modal finish dialog: a framed information icon beside a bold headline and a
 * next-break line, with an OK button below. The constructor sets DoneShowing, applies the
 * language, writes the next-break text, lets MessageImageChoice pick the picture after the
 * session, and then sizes and places the window. The timer started on showing, OK, Escape and the
 * close box all end in CloseDialog, which copies the chosen picture name into the shared
 * FinishState and accepts. The destructor clears DoneShowing too, for a window that never got that
 * far.
 */
#include "movara/playback/frmDone.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "common/ui/Twips.h"
#include "movara/playback/ClockTimer.h"
#include "movara/playback/MessageImageChoice.h"
#include "movara/scheduler/BreakClock.h"
#include "movara/settings/Settings.h"

namespace movara::playback {

namespace {

constexpr double kTextPoints = 18;
// How far below the middle of the screen the window's top edge lies.
constexpr int kBelowMiddleTwips = 90;
// Room around the picture and the texts inside the frame, and the OK button's width.
constexpr int kFrameSideTwips = 240;
constexpr int kFrameEndTwips = 180;
constexpr int kTextRightTwips = 360;
constexpr int kButtonWidthTwips = 1200;

// Every text on the window uses Arial at kTextPoints; only the headline is bold.
QLabel* textLabel(const QString& name, const QString& text, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kTextPoints);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The number as the platform's number-to-text conversion writes it: a blank where a
// negative number has its sign.
QString NumberWithSign(int number) {
    // For example 30 gives " 30" and -5 gives "-5", so nextBreakText adds no blank of its own
    // before the number.
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

// Message pictures are handled only when enabled and the order holds at least one entry; both the
// choice in the constructor and the hand-over in CloseDialog check this.
bool MessagePicturesOn(const Settings& settings) {
    return settings.ShowMessages && settings.SplashSequenceCount > 0;
}

}  // namespace

frmDone::frmDone(const FinishServices& services, FinishState& state)
    : services_(services),
      state_(state),
      lblNext_(textLabel(QStringLiteral("lblNext"), QStringLiteral("Next stretch in 30 minutes."), false, this)),
      tmrDone_(new ClockTimer(
          services.clock, [this] { CloseDialog(); }, this)) {
    setObjectName(QStringLiteral("frmDone"));
    state_.DoneShowing = true;
    setWindowTitle(QStringLiteral("Movara"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tmrDone_->setObjectName(QStringLiteral("tmrDone"));

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::StyledPanel);
    auto* picture1 = new QLabel(frame1);
    picture1->setObjectName(QStringLiteral("Picture1"));
    const int iconSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSide, iconSide));
    picture1->setAlignment(Qt::AlignTop);
    auto* lblDone = textLabel(QStringLiteral("lblDone"), QStringLiteral("Finished!"), true, frame1);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblDone);
    texts->addWidget(lblNext_);
    auto* frameLayout = new QHBoxLayout(frame1);
    const auto px = [this](int twips) {
        return TwipsToPixels(twips, *this);
    };
    // Margins go left, top, right, bottom: 240 twips left of the picture, 180 above and below, 360
    // right of the texts.
    frameLayout->setContentsMargins(px(kFrameSideTwips), px(kFrameEndTwips), px(kTextRightTwips), px(kFrameEndTwips));
    frameLayout->setSpacing(px(kFrameSideTwips));
    frameLayout->addWidget(picture1);
    frameLayout->addLayout(texts, 1);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(px(kButtonWidthTwips));
    connect(cmdOK, &QPushButton::clicked, this, &frmDone::CloseDialog);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->addWidget(frame1);
    windowLayout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Language texts replace the built-in ones here, before the headline is read for the picture's
    // accessible name and before the next-break line is written.
    ApplyLanguage(services_.language, *this);
    // The picture beside the headline stands for it.
    picture1->setAccessibleName(lblDone->text());
    lblNext_->setText(nextBreakText());
    if (MessagePicturesOn(services_.settings))
        MessageImageChoice(services_.settings, services_.programDirectory, services_.saveSettings)
            .ChooseImageAfterSession();
    // The final size must be known first, since placeOnScreen centres by the frame's width.
    adjustSize();
    placeOnScreen();
    cmdOK->setFocus();
}

frmDone::~frmDone() {
    state_.DoneShowing = false;
}

QString frmDone::nextBreakText() const {
    const scheduler::BreakClock& breakClock = services_.breakClock;
    // Without a schedule in use, the configured interval stands for the time left.
    const int minutes = breakClock.ScheduleInUse() ? breakClock.MinutesToNextBreak() : services_.settings.Interval;
    const LangTable& language = services_.language;
    const QString unit = minutes == 1 ? GetLangTextOr(language, QStringLiteral("Minute"), QStringLiteral("minute."))
                                      : GetLangTextOr(language, QStringLiteral("Minutes"), QStringLiteral("minutes."));
    // For 30 minutes this gives "Next stretch in 30 minutes."; for 1, "Next stretch in 1 minute.",
    // with the fallback words when the language has none.
    return GetLangTextOr(language, QStringLiteral("NextStretchIn"), QStringLiteral("Next stretch in")) +
           NumberWithSign(minutes) + QLatin1Char(' ') + unit;
}

void frmDone::placeOnScreen() {
    const QScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int width = frameGeometry().width();
    // Horizontally centred, but never starting left of the screen; e.g. on a 1920-pixel screen a
    // 400-pixel window starts at 760. Vertically, the top edge sits just below the middle.
    move(area.x() + std::max(0, area.width() / 2 - width / 2),
         area.y() + area.height() / 2 + TwipsToPixels(kBelowMiddleTwips, *this));
}

void frmDone::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The 4 seconds are the user's to read the window, so they start when it shows.
    if (!closed_ && !tmrDone_->isActive())
        tmrDone_->start(kShowSeconds);
}

void frmDone::CloseDialog() {
    // Timer, OK and close box may all arrive; the flag makes the hand-over and accept happen once.
    if (closed_)
        return;
    closed_ = true;
    tmrDone_->stop();
    if (MessagePicturesOn(services_.settings))
        state_.CurrentImageName =
            MessageImageChoice(services_.settings, services_.programDirectory, services_.saveSettings)
                .CurrentImageName();
    state_.DoneShowing = false;
    QDialog::accept();
}

void frmDone::reject() {
    // Escape and the close box go through CloseDialog, so the dialog ends accepted and the picture
    // is still handed over.
    CloseDialog();
}

}  // namespace movara::playback
