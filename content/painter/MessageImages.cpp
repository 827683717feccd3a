/*
 * Renders ready-made pictures into new images on request. MessageImage puts a seated side-view
 * figure at a desk, drawn by PaintFrame, in the left 240 px of a 520 by 260 image. It sets a bold
 * title and wrapped body text on the right and picks the pose per hint. BirdPicture looks a name
 * up in a small table of colours and scale and draws that bird on a branch against a sky gradient.
 * Both return nothing for unknown input instead of a blank image.
 */
#include "content/painter/MessageImages.h"

#include "content/painter/Figure.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace movara::content {

namespace {

struct Hint {
    const char* title;
    const char* text;
    Pose pose;
};

// A seated side-view pose at the desk: turn 0 faces right toward the monitor and turn 1 faces left
// toward the window. The arms reach forward and the thighs lie level.
Pose atDesk(double turn) {
    Pose pose;
    pose.x = 125;
    pose.y = 158;
    pose.turn = turn;
    pose.arms[0] = pose.arms[1] = {35, 80, 90};
    pose.legs[0] = pose.legs[1] = {90, 0, 90};
    return pose;
}

void paintText(QPainter& painter, const QRectF& area, const Hint& hint) {
    painter.setPen(QColor(38, 50, 56));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(24);
    title.setBold(true);
    painter.setFont(title);
    // The title fills the top 40 px of the area, set on its bottom edge; the body starts 56 px
    // down and wraps within the area's width.
    painter.drawText(area.adjusted(0, 0, 0, -area.height() + 40), Qt::AlignLeft | Qt::AlignBottom,
                     QString::fromLatin1(hint.title));
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPixelSize(17);
    painter.setFont(body);
    painter.drawText(area.adjusted(0, 56, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromLatin1(hint.text));
}

QPainterPath birdShape(double scale) {
    // Body, breast and tail of a small songbird facing right, centred on the origin.
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 60 * scale, 42 * scale);
    QPainterPath tail;
    tail.moveTo(-45 * scale, -5 * scale);
    tail.lineTo(-110 * scale, 25 * scale);
    tail.lineTo(-100 * scale, 42 * scale);
    tail.lineTo(-40 * scale, 20 * scale);
    tail.closeSubpath();
    // Uniting body and tail gives one outline, so the overlapping fill shows no seam.
    return body.united(tail);
}

struct Bird {
    const char* name;
    QColor back, breast, beak;
    double scale;
};

void paintBird(QPainter& painter, const Bird& bird) {
    const QPointF perch(200, 200);
    painter.setPen(QPen(QColor(121, 85, 72), 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 232), QPointF(380, 205));
    painter.setPen(QPen(QColor(66, 66, 66), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(perch + QPointF(-10, -10), perch + QPointF(-14, 18));
    painter.drawLine(perch + QPointF(12, -10), perch + QPointF(10, 16));
    // After the branch and legs, the origin moves 55 px above the perch, where the body is
    // centred; all bird sizes then scale with bird.scale.
    painter.translate(perch + QPointF(0, -55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bird.back);
    painter.drawPath(birdShape(bird.scale));
    painter.setBrush(bird.breast);
    painter.drawEllipse(QPointF(22 * bird.scale, 12 * bird.scale), 38 * bird.scale, 28 * bird.scale);
    painter.setBrush(bird.back.darker(130));
    painter.drawEllipse(QPointF(-15 * bird.scale, -2 * bird.scale), 40 * bird.scale, 20 * bird.scale);
    const QPointF head(52 * bird.scale, -38 * bird.scale);
    painter.setBrush(bird.back);
    painter.drawEllipse(head, 30 * bird.scale, 28 * bird.scale);
    painter.setBrush(bird.breast);
    // The breast colour covers the lower front of the head as a chord from -100 degrees across
    // 150.
    painter.drawChord(QRectF(head.x() - 30 * bird.scale, head.y() - 28 * bird.scale, 60 * bird.scale, 56 * bird.scale),
                      -100 * 16, 150 * 16);
    QPainterPath beak;
    beak.moveTo(head + QPointF(24 * bird.scale, -6 * bird.scale));
    beak.lineTo(head + QPointF(52 * bird.scale, 2 * bird.scale));
    beak.lineTo(head + QPointF(24 * bird.scale, 8 * bird.scale));
    beak.closeSubpath();
    painter.setBrush(bird.beak);
    painter.drawPath(beak);
    painter.setBrush(bird.beak.lighter(120));
    // The eye is a lighter ring of the beak colour with a black pupil, 10 px ahead of and 8 px
    // above the head centre at scale 1.
    painter.drawEllipse(head + QPointF(10 * bird.scale, -8 * bird.scale), 8 * bird.scale, 8 * bird.scale);
    painter.setBrush(Qt::black);
    painter.drawEllipse(head + QPointF(10 * bird.scale, -8 * bird.scale), 5 * bird.scale, 5 * bird.scale);
}

}  // namespace

std::optional<QImage> MessageImage(int number) {
    Pose screen = atDesk(0);
    Pose upright = atDesk(0);
    upright.torso = 0;
    Pose far = atDesk(1);
    far.head = -4;
    const Hint hints[] = {
        {"Sit back",
         "Sit right back in your chair, let it support your lower back, and keep both feet flat on the floor.",
         upright},
        {"Screen height", "Put your screen about an arm's length away, with its top edge at or just below eye level.",
         screen},
        {"Rest your eyes", "Every 20 minutes, look at something at least 6 metres away for 20 seconds, and blink.",
         far},
    };
    // The check comes before indexing: numbers 1 to 3 map to hints[0] to hints[2].
    if (number < 1 || number > 3)
        return std::nullopt;
    const Hint& hint = hints[number - 1];
    QImage image(520, 260, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 245));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The figure's 240 px frame is shifted 10 px in; the transform is reset before the text so its
    // area is in image coordinates.
    painter.translate(10, 10);
    // Side view, seated, with desk and window; the breathing guide stays off.
    PaintFrame(painter, Scene{View::Side, true, true}, hint.pose);
    painter.resetTransform();
    paintText(painter, QRectF(268, 16, 236, 228), hint);
    return image;
}

std::optional<QImage> BirdPicture(const QString& name) {
    const Bird birds[] = {
        {"robin", QColor(128, 106, 74), QColor(226, 109, 43), QColor(60, 50, 40), 1.0},
        {"blackbird", QColor(33, 33, 33), QColor(45, 45, 45), QColor(250, 176, 28), 1.15},
    };
    for (const Bird& bird : birds) {
        // Names compare exactly and case-sensitively against the table.
        if (name != QLatin1String(bird.name))
            continue;
        QImage image(400, 300, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor(144, 202, 249));
        sky.setColorAt(1, QColor(232, 245, 233));
        painter.fillRect(image.rect(), sky);
        paintBird(painter, bird);
        return image;
    }
    return std::nullopt;
}

}  // namespace movara::content
