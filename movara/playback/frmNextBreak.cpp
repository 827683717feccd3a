/*
 * Runs the countdown tool window: a label and a 0–100 bar fed through SetLabel, with an optional
 * clickable icon that opens the main window. The constructor sets NextBreakShowing, lays out from
 * the language's prefix, places the window at its remembered place or the lower right corner, and
 * subscribes to screen changes so keepOnScreen can pull it back. unload, reached from closeEvent
 * or the destructor, clears the flag and, for a window that was shown, saves its place in twips.
 */
#include "movara/playback/frmNextBreak.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ContentFiles.h"
#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/ScreenPlacement.h"
#include "common/ui/Twips.h"
#include "movara/scheduler/BreakClock.h"
#include "movara/settings/Settings.h"

namespace movara::playback {

namespace {

// The client area and its parts, in twips.
constexpr int kClientWidth = 2655;
constexpr int kClientHeight = 735;
constexpr int kMargin = 90;
constexpr int kIconSide = 480;
constexpr int kLabelTop = 60;
constexpr int kLabelHeight = 330;
constexpr int kBarTop = 420;
constexpr int kBarHeight = 225;

// 5 gives "05"; longer numbers are not cut, so 123 stays "123".
QString TwoDigits(int32_t number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The setting is 16-bit: 40000 twips is stored as 32767, and -40000 as -32768.
int16_t StoredTwips(int pixels, const QWidget& window) {
    // A place beyond what the setting holds is kept at its nearest end, never wrapped.
    return static_cast<int16_t>(std::clamp<int>(PixelsToTwips(pixels, window), std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max()));
}

}  // namespace

frmNextBreak::frmNextBreak(const FinishServices& services, FinishState& state)
    : services_(services),
      state_(state),
      lblNext_(new QLabel(QStringLiteral("Next Vuzuzev in 00:00"), this)),
      progressNext_(new QProgressBar(this)),
      imgStretch_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmNextBreak"));
    state_.NextBreakShowing = true;
    setWindowTitle(QStringLiteral("Movara"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblNext_->setObjectName(QStringLiteral("lblNext"));
    progressNext_->setObjectName(QStringLiteral("progressNext"));
    progressNext_->setAccessibleName(QStringLiteral("Time gone by until the next break"));
    progressNext_->setRange(0, 100);
    progressNext_->setTextVisible(false);
    imgStretch_->setObjectName(QStringLiteral("imgStretch"));
    imgStretch_->setAccessibleName(QStringLiteral("Open Movara"));

    // An empty result from FileInAnyCase leaves the picture null, so the icon stays hidden and
    // unclickable.
    const QString icon = FileInAnyCase(services_.programDirectory + QStringLiteral("/Sinuo.ico"));
    const int side = TwipsToPixels(kIconSide, *this);
    // From the icon's own sizes, at the screen's pixel density.
    const QPixmap iconPicture = icon.isEmpty() ? QPixmap() : QIcon(icon).pixmap(QSize(side, side), devicePixelRatioF());
    if (!iconPicture.isNull()) {
        imgStretch_->setPixmap(iconPicture);
        imgStretch_->setCursor(Qt::PointingHandCursor);
        // Clicks on the icon are caught only when an icon is shown.
        imgStretch_->installEventFilter(this);
    }
    imgStretch_->setVisible(!iconPicture.isNull());

    ApplyLanguage(services_.language, *this);
    // The prefix is read once; layOut measures with it and SetLabel writes it, so it must be set
    // before layOut runs.
    prefix_ = GetLangTextOr(services_.language, QStringLiteral("NextStretchIn"), QStringLiteral("Next Vuzuzev in")) +
              QLatin1Char(' ');
    layOut(!iconPicture.isNull());
    // After layOut, since the corner placement and keepOnScreen depend on the final size.
    placeAtRememberedPosition();
    // The placeholder text is cleared so nothing shows until the first SetLabel.
    lblNext_->clear();
    progressNext_->setValue(0);

    for (const QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &frmNextBreak::watchScreen);
    // Queued: the screen is still listed while the signal is delivered.
    connect(qApp, &QGuiApplication::screenRemoved, this, &frmNextBreak::keepOnScreen, Qt::QueuedConnection);
}

frmNextBreak::~frmNextBreak() {
    unload();
}

void frmNextBreak::layOut(bool withIcon) {
    const auto px = [this](int twips) {
        return TwipsToPixels(twips, *this);
    };
    // With the icon, the text starts after margin, icon and margin: 90 + 480 + 90 = 660 twips.
    const int textLeft = withIcon ? px(kMargin + kIconSide + kMargin) : px(kMargin);
    // Wide enough for the longest time the label shows, in whatever words the language gives.
    const int textWidth = lblNext_->fontMetrics().horizontalAdvance(prefix_ + QStringLiteral("00:00:00"));
    // The window grows past 2655 twips only when the measured text would not fit with its right
    // margin.
    const int width = std::max(px(kClientWidth), textLeft + textWidth + px(kMargin));
    setFixedSize(width, px(kClientHeight));
    imgStretch_->setGeometry(px(kMargin), (height() - px(kIconSide)) / 2, px(kIconSide), px(kIconSide));
    lblNext_->setGeometry(textLeft, px(kLabelTop), width - textLeft - px(kMargin), px(kLabelHeight));
    progressNext_->setGeometry(textLeft, px(kBarTop), width - textLeft - px(kMargin), px(kBarHeight));
}

void frmNextBreak::placeAtRememberedPosition() {
    const Settings& settings = services_.settings;
    // A place saved before the flag existed still counts.
    const bool remembered = settings.CountdownPlaced || settings.CountdownLeft != 0 || settings.CountdownTop != 0;
    if (!remembered) {
        PlaceInLowerRightCorner(*this, kCornerMarginTwips);
        return;
    }
    // Remembered places are stored in twips and converted back to pixels for this window's screen.
    move(TwipsToPixels(settings.CountdownLeft, *this), TwipsToPixels(settings.CountdownTop, *this));
    keepOnScreen();
}

void frmNextBreak::keepOnScreen() {
    // The size is at least the client size, so a frame reported smaller than the contents still
    // covers the whole window.
    const QRect frame(frameGeometry().topLeft(), frameGeometry().size().expandedTo(size()));
    // When no usable screen area can take the frame, the corner placement is used instead.
    if (const auto place = PositionOnScreens(frame, UsableScreenAreas()))
        move(*place);
    else
        PlaceInLowerRightCorner(*this, kCornerMarginTwips);
}

void frmNextBreak::watchScreen(const QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, &frmNextBreak::keepOnScreen);
}

void frmNextBreak::SetLabel(int32_t seconds) {
    if (seconds <= 0) {
        lblNext_->clear();
        progressNext_->setValue(0);
        return;
    }
    const int32_t h = seconds / 3600;
    const int32_t m = (seconds - 3600 * h) / 60;
    const int32_t s = seconds - 3600 * h - 60 * m;
    // For example, 3725 seconds gives h 1, m 2, s 5, so "01:02:05"; 299 gives "04:59" with no
    // hours part.
    lblNext_->setText(prefix_ + (h > 0 ? TwoDigits(h) + QLatin1Char(':') : QString()) + TwoDigits(m) +
                      QLatin1Char(':') + TwoDigits(s));
    const int32_t full = services_.breakClock.NextBreakFullSeconds();
    // A full length of 0 would divide by zero below.
    if (full == 0) {
        progressNext_->setValue(0);
        return;
    }
    // On a whole minute the bar keeps its value, except at the countdown's start, where
    // the previous countdown's full bar would stand for a second.
    if (s > 0 || seconds >= full) {
        // With full at 300, 299 seconds left gives 0.33 percent, rounded to 0; 150 left gives 50.
        const double gone = static_cast<double>(full - seconds) / full * 100.0;
        progressNext_->setValue(std::clamp(static_cast<int>(std::lround(gone)), 0, 100));
    }
}

void frmNextBreak::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
    // Checked again once shown, with the frame it now has.
    keepOnScreen();
}

void frmNextBreak::closeEvent(QCloseEvent* event) {
    unload();
    QWidget::closeEvent(event);
}

void frmNextBreak::unload() {
    // Both closeEvent and the destructor call this; the flag makes the second call do nothing.
    if (!state_.NextBreakShowing)
        return;
    state_.NextBreakShowing = false;
    // Only a place the user has seen: a window closed before it ever showed keeps the
    // corner for whatever screen comes next.
    if (!shown_)
        return;
    Settings& settings = services_.settings;
    // The frame's top left corner is saved, the same point that placeAtRememberedPosition moves
    // the window back to.
    settings.CountdownLeft = StoredTwips(frameGeometry().left(), *this);
    settings.CountdownTop = StoredTwips(frameGeometry().top(), *this);
    settings.CountdownPlaced = true;
    services_.saveSettings();
}

void frmNextBreak::keyPressEvent(QKeyEvent* event) {
    // The keyboard's way to the icon's click.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Returns without passing the key on, so Enter does not also reach the base handler.
        services_.openMainWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmNextBreak::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgStretch_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        services_.openMainWindow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace movara::playback
