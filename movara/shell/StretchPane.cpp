/*
 * Builds the exercise pane. It holds a bold title, a stack fixed at the animation's size, a
 * description of the same width that wraps, and a frame label that stays hidden at first. The
 * stack holds the animation widget and the notice label, so switching between them never moves the
 * rest of the layout. picAni_ and lblStanding_ start without a parent, and the stack takes
 * ownership when they are added to it.
 */
#include "movara/shell/StretchPane.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace movara::shell {

namespace {

// The exercise animations are drawn at this size.
constexpr int kAnimationWidth = 320;
constexpr int kAnimationHeight = 240;

// Each label gets the given object name, as Latin-1 text.
QLabel* NewLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Scales the current point size and makes it bold. For example, 1.5 on a 10 pt font gives 15 pt,
// while 1.0 only adds bold.
void Embolden(QLabel& label, double scale) {
    QFont font = label.font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label.setFont(font);
}

}  // namespace

StretchPane::StretchPane(QWidget* parent)
    : QWidget(parent),
      lblTitle_(NewLabel("lblTitle", this)),
      aniArea_(new QStackedWidget(this)),
      picAni_(new QWidget),
      lblStanding_(NewLabel("lblStanding", nullptr)),
      lblInfo_(NewLabel("lblInfo", this)),
      lblFrame_(NewLabel("lblFrame", this)) {
    Embolden(*lblTitle_, 1.0);
    picAni_->setObjectName(QStringLiteral("picAni"));
    lblStanding_->setAlignment(Qt::AlignCenter);
    lblStanding_->setWordWrap(true);
    Embolden(*lblStanding_, 1.5);
    aniArea_->addWidget(picAni_);
    aniArea_->addWidget(lblStanding_);
    // A fixed 320x240 area keeps the animation's size whichever page of the stack is showing.
    aniArea_->setFixedSize(kAnimationWidth, kAnimationHeight);

    lblInfo_->setWordWrap(true);
    lblInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo_->setFixedWidth(kAnimationWidth);
    // At least four lines are reserved, so short descriptions leave the pane at the same height.
    lblInfo_->setMinimumHeight(lblInfo_->fontMetrics().lineSpacing() * 4);
    lblFrame_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblTitle_);
    layout->addWidget(aniArea_);
    layout->addWidget(lblInfo_);
    layout->addWidget(lblFrame_);
    layout->addStretch();
}

void StretchPane::setAnimationVisible(bool visible) {
    picAni_->setVisible(visible);
    // Hiding only hides picAni. The stack keeps whichever page it had.
    if (visible)
        aniArea_->setCurrentWidget(picAni_);
}

void StretchPane::setTitle(const QString& text) {
    lblTitle_->setText(text);
    // The animation shows that exercise; a screen reader names it so.
    picAni_->setAccessibleName(text);
}

void StretchPane::setInfo(const QString& text) {
    lblInfo_->setText(text);
}

void StretchPane::showNotice(const QString& text) {
    // Windows line ends become plain newlines and outer whitespace is trimmed, so "Stand up\r\n"
    // shows as "Stand up".
    lblStanding_->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    aniArea_->setCurrentWidget(lblStanding_);
}

void StretchPane::hideNotice() {
    aniArea_->setCurrentWidget(picAni_);
}

void StretchPane::showFrame(int32_t frame) {
    // The frame label shows itself the first time a number arrives.
    lblFrame_->setText(QStringLiteral("Frame: %1").arg(frame));
    lblFrame_->show();
}

}  // namespace movara::shell
