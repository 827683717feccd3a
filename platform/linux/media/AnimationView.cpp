/*
 * Paints the latest frame, centred and scaled with its proportions kept, in a child widget that
 * follows its parent's size through an event filter on the parent.
 */
#include "platform/linux/media/AnimationView.h"

#include <QEvent>
#include <QPainter>

namespace movara::platform {

AnimationView::AnimationView(QWidget* parent) : QWidget(parent) {
    // paintEvent fills every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

void AnimationView::setFrame(QImage frame) {
    frame_ = std::move(frame);
    update();
}

bool AnimationView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void AnimationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (frame_.isNull())
        return;
    // For example, a 320x240 frame in an 800x400 view becomes 533x400, centred, with the window
    // colour at the sides. Smoothing is used only when the size changes.
    const QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fitted != frame_.size());
    painter.drawImage(target, frame_);
}

}  // namespace movara::platform
