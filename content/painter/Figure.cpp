/*
 * Draws one animation frame of a figure into a kFrameSize square from a Scene and a Pose. jointsOf
 * turns the pose's pelvis point and absolute angles into neck, head, shoulder and hip points. The
 * paint helpers then chain each limb's three segment angles from those points with along.
 * PaintFrame calls them in a fixed back-to-front order, so overlap follows that order and not
 * depth. Mix blends two poses field by field for the frames between keyed poses.
 */
#include "content/painter/Figure.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace movara::content {

namespace {

constexpr double kTorso = 62, kNeck = 7, kHeadRadius = 15;
constexpr double kUpperArm = 36, kForearm = 32, kHand = 13;
constexpr double kThigh = 46, kShin = 46, kFoot = 17;
constexpr double kFrontThigh = 12;  // thighs pointing at the viewer look short
constexpr double kFloorY = 214;

const QColor kShirt(47, 128, 201), kShirtFar(34, 96, 156);
const QColor kTrousers(69, 90, 100), kTrousersFar(47, 62, 70);
const QColor kSkin(241, 194, 125), kSkinFar(214, 166, 100);
const QColor kHair(93, 64, 55), kShoe(38, 50, 56), kChair(141, 110, 99), kLine(55, 71, 79);

// Turns an absolute angle into a step in y-down screen space: 0 gives (0, 1), straight down; 90
// gives (1, 0), right; 180 gives (0, -1), up. So along((120, 150), 180, 62) is (120, 88).
QPointF along(QPointF from, double degrees, double length) {
    const double radians = degrees * M_PI / 180.0;
    return from + QPointF(std::sin(radians), std::cos(radians)) * length;
}

void segment(QPainter& painter, QPointF a, QPointF b, const QColor& colour, double width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(a, b);
}

// A body part with a thin darker edge, so that an arm in front of the body stands out.
void outlined(QPainter& painter, QPointF a, QPointF b, const QColor& colour, double width) {
    // The underlay is 3 px wider, so 1.5 px of the darker colour shows on each side of the part
    // drawn over it.
    segment(painter, a, b, colour.darker(150), width + 3);
    segment(painter, a, b, colour, width);
}

void outlinedShape(QPainter& painter, const QPainterPath& shape, const QColor& colour) {
    painter.setBrush(colour);
    // The 9 px dark stroke reaches 4.5 px outside the path. The 6 px stroke in the fill colour
    // covers all but its outer 1.5 px, which leaves a thin edge and softly rounded corners.
    painter.setPen(QPen(colour.darker(150), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
}

// The trunk from the hips to the shoulders, wider at the shoulders when seen from the front.
QPainterPath torsoShape(QPointF pelvis, QPointF shoulderLine, double torsoDegrees, bool front) {
    // across is the unit vector perpendicular to the spine, which runs at 180 - torso from the
    // pelvis; with torso 0 it is (1, 0).
    const QPointF across = along(QPointF(), 90 - torsoDegrees, 1);
    // Half-widths are 21 at the shoulders and 15 at the hips from the front, and a 10 px slab in
    // profile.
    const double top = front ? 21 : 10, bottom = front ? 15 : 10;
    // The hip edge sits 4 px below the pelvis along the spine, so the shirt covers the top of the
    // thighs.
    const QPointF hipLine = pelvis + along(QPointF(), -torsoDegrees, 4);
    QPainterPath path;
    path.moveTo(shoulderLine - across * top);
    path.lineTo(shoulderLine + across * top);
    path.lineTo(hipLine + across * bottom);
    path.lineTo(hipLine - across * bottom);
    path.closeSubpath();
    return path;
}

void dot(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

struct Joints {
    // Index 0 and 1 of shoulders and hips pair with arms and legs of the same index; in side view
    // both points of each pair coincide.
    QPointF pelvis, neck, head, shoulderLine, shoulders[2], hips[2];
};

Joints jointsOf(const Scene& scene, const Pose& pose) {
    Joints j;
    j.pelvis = QPointF(pose.x, pose.y);
    // For the default pose (pelvis at 120, 150, everything upright) the neck lands at (120, 88)
    // and the head centre 22 px higher, at (120, 66).
    j.neck = along(j.pelvis, 180 - pose.torso, kTorso);
    j.head = along(j.neck, 180 - pose.head, kNeck + kHeadRadius);
    // Sideways offsets exist only in the front view; from the side, the shoulders and the hips
    // each collapse to one point.
    const double across = scene.view == View::Front ? 1 : 0;
    const QPointF sideways = (along(QPointF(), 90 - pose.torso, 1)) * across;
    // Shoulders sit 5 px down the spine from the neck, then rise along the spine by shrug. The
    // default front pose gives shoulders at (98, 93) and (142, 93) and hips at x 109 and 131.
    const QPointF shoulderBase = along(j.neck, -pose.torso, 5) + along(QPointF(), 180 - pose.torso, pose.shrug);
    j.shoulderLine = shoulderBase;
    j.shoulders[0] = shoulderBase - sideways * 22;
    j.shoulders[1] = shoulderBase + sideways * 22;
    j.hips[0] = j.pelvis - sideways * 11;
    j.hips[1] = j.pelvis + sideways * 11;
    return j;
}

void paintBackground(QPainter& painter, const Scene& scene) {
    QLinearGradient wall(0, 0, 0, kFloorY);
    wall.setColorAt(0, QColor(226, 238, 247));
    wall.setColorAt(1, QColor(245, 249, 252));
    painter.fillRect(QRectF(0, 0, kFrameSize, kFloorY), wall);
    painter.fillRect(QRectF(0, kFloorY, kFrameSize, kFrameSize - kFloorY), QColor(207, 216, 220));
    if (!scene.deskAndWindow)
        return;
    // A window with a far view on the left, a desk with a monitor on the right.
    const QRectF window(10, 28, 62, 84);
    painter.fillRect(window, QColor(176, 222, 250));
    QPainterPath hills;
    hills.moveTo(window.left(), 92);
    hills.cubicTo(30, 70, 50, 90, window.right(), 78);
    hills.lineTo(window.bottomRight());
    hills.lineTo(window.bottomLeft());
    painter.fillPath(hills, QColor(129, 199, 132));
    // A small tree: a trunk from y 100 up to 86, with a crown of radius 8 above it.
    segment(painter, QPointF(52, 100), QPointF(52, 86), QColor(121, 85, 72), 3);
    dot(painter, QPointF(52, 82), 8, QColor(56, 142, 60));
    painter.setPen(QPen(Qt::white, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(window);
    painter.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    painter.fillRect(QRectF(178, 136, 62, 7), kChair);
    segment(painter, QPointF(232, 143), QPointF(232, kFloorY), kChair, 5);
    // A thin upright bar on a wide foot: the monitor in profile, ahead of a figure facing right.
    painter.fillRect(QRectF(206, 84, 8, 44), kLine);
    painter.fillRect(QRectF(196, 126, 28, 6), kLine);
}

// A soft circle around the chest: it grows while breathing in and shrinks while breathing out.
void paintBreathingGuide(QPainter& painter, const Pose& pose) {
    const QPointF chest(pose.x, pose.y - 40);
    // Radius 52 breathed out and 92 breathed in. The circle centres 40 px above the pelvis and is
    // translucent; it is drawn before the figure so it stays behind.
    const double radius = 52 + 40 * pose.breath;
    painter.setPen(QPen(QColor(129, 212, 250), 4));
    painter.setBrush(QColor(179, 229, 252, 170));
    painter.drawEllipse(chest, radius, radius);
}

void paintChair(QPainter& painter, const Scene& scene, const Pose& pose) {
    // The seat line lies 12 px below the pelvis, so the chair follows pose.x and pose.y.
    const double seatY = pose.y + 12;
    if (scene.view == View::Side) {
        // Side view: the backrest rises 62 px from the rear (left) end of the seat, behind a
        // figure facing right.
        segment(painter, QPointF(pose.x - 26, seatY), QPointF(pose.x + 30, seatY), kChair, 7);
        segment(painter, QPointF(pose.x - 26, seatY), QPointF(pose.x - 30, seatY - 62), kChair, 6);
        segment(painter, QPointF(pose.x - 20, seatY), QPointF(pose.x - 22, kFloorY), kChair, 5);
        segment(painter, QPointF(pose.x + 24, seatY), QPointF(pose.x + 26, kFloorY), kChair, 5);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kChair);
        // Front view: a rounded backrest centred on the pelvis with its bottom 20 px above the
        // seat; the torso drawn later covers it.
        painter.drawRoundedRect(QRectF(pose.x - 32, seatY - 80, 64, 60), 8, 8);
        segment(painter, QPointF(pose.x - 36, seatY), QPointF(pose.x + 36, seatY), kChair, 7);
        segment(painter, QPointF(pose.x - 32, seatY), QPointF(pose.x - 34, kFloorY), kChair, 5);
        segment(painter, QPointF(pose.x + 32, seatY), QPointF(pose.x + 34, kFloorY), kChair, 5);
    }
}

void paintArm(QPainter& painter, QPointF shoulder, const Limb& arm, bool far) {
    // Each segment chains from the previous joint with an absolute angle, so a Limb of {90, 90,
    // 90} is a straight arm pointing right.
    const QPointF elbow = along(shoulder, arm.upper, kUpperArm);
    const QPointF wrist = along(elbow, arm.lower, kForearm);
    const QPointF fingers = along(wrist, arm.end, kHand);
    // Parts go from hand to shoulder, so each segment nearer the body covers the end of the one
    // beyond it; far limbs use the darker colours.
    outlined(painter, wrist, fingers, far ? kSkinFar : kSkin, 10);
    outlined(painter, elbow, wrist, far ? kShirtFar : kShirt, 11);
    outlined(painter, shoulder, elbow, far ? kShirtFar : kShirt, 13);
    segment(painter, elbow, wrist, far ? kShirtFar : kShirt, 11);  // no edge across the bent joint
}

void paintLeg(QPainter& painter, const Scene& scene, QPointF hip, const Limb& leg, double outward, bool far) {
    // A seated thigh seen from the front points at the viewer and looks short, unless the
    // knee is swung out to the side (a crossed leg).
    const double sideways = std::pow(std::sin(leg.upper * M_PI / 180.0), 4);
    // Example: upper 15 gives sin^4 of about 0.0045 and a 12 px thigh; upper 80 (the crossed leg)
    // gives about 0.94 and a thigh near 44 px.
    const double thigh =
        scene.view == View::Front && scene.seated ? kFrontThigh + (kThigh - kFrontThigh) * sideways : kThigh;
    const QPointF knee = along(hip, leg.upper, thigh);
    const QPointF ankle = along(knee, leg.lower, kShin);
    if (scene.view == View::Side) {
        // Side view: the shoe runs from a heel 4 px behind the ankle to 17 px ahead along the foot
        // angle, lighter for the far leg.
        const QPointF heel = along(ankle, leg.end, -4);
        segment(painter, heel, along(ankle, leg.end, kFoot), far ? kShoe.lighter(130) : kShoe, 9);
    } else {
        // Front view: a short stub turned outward by outward (-1 left, +1 right) and slightly
        // down.
        segment(painter, ankle, ankle + QPointF(4 * outward, 3), kShoe, 11);
    }
    // Trousers go on after the shoe, so the shin covers where the foot starts.
    outlined(painter, knee, ankle, far ? kTrousersFar : kTrousers, 14);
    outlined(painter, hip, knee, far ? kTrousersFar : kTrousers, 17);
    segment(painter, knee, ankle, far ? kTrousersFar : kTrousers, 14);  // no edge across the bent joint
}

void paintHead(QPainter& painter, const Scene& scene, const Pose& pose, QPointF centre) {
    dot(painter, centre, kHeadRadius + 1.5, kSkin.darker(150));
    dot(painter, centre, kHeadRadius, kSkin);
    painter.save();
    painter.translate(centre);
    // Hair and features are drawn in the head's frame, rotated by pose.head degrees about its
    // centre, so a tilt carries them along.
    painter.rotate(pose.head);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHair);
    if (scene.view == View::Front) {
        // Qt chord and arc angles are in sixteenths of a degree, counter-clockwise from 3 o'clock.
        // 20 to 160 degrees is a cap over the top, and the mouth arc from 200 over 140 degrees is
        // the lower curve.
        painter.drawChord(QRectF(-kHeadRadius, -kHeadRadius, 2 * kHeadRadius, 2 * kHeadRadius), 20 * 16, 140 * 16);
        dot(painter, QPointF(-5.5, -1), 1.8, kLine);
        dot(painter, QPointF(5.5, -1), 1.8, kLine);
        painter.setPen(QPen(kLine, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(-5, 1, 10, 7), 200 * 16, 140 * 16);
    } else {
        const double facing = std::cos(pose.turn * M_PI);  // 1 right, -1 left
        const double hairCentre = 90 + 45 * facing;        // over the back of the head
        // The hair chord spans 200 degrees centred on hairCentre. At turn 0.5, facing is 0, which
        // puts the hair straight over the top and both eyes at x ±4.5.
        painter.drawChord(QRectF(-kHeadRadius, -kHeadRadius, 2 * kHeadRadius, 2 * kHeadRadius),
                          static_cast<int>((hairCentre - 100) * 16), 200 * 16);
        const double toward = 1 - std::abs(facing);  // how much the face turns to the viewer
        dot(painter, QPointF(8 * facing - 4.5 * toward, -1), 1.8, kLine);
        // The second eye appears only once the face is turned more than 0.3 toward the viewer.
        if (toward > 0.3)
            dot(painter, QPointF(8 * facing + 4.5 * toward, -1), 1.8, kLine);
        // A small skin-coloured bump on the facing edge of the head, shown only near profile.
        if (std::abs(facing) > 0.3)
            dot(painter, QPointF(kHeadRadius * facing, 3), 3, kSkin);
    }
    painter.restore();
}

void paintFace(QPainter& painter, const Pose& pose) {
    // Shoulders, neck and a large face, so that the eyes' movements can be followed.
    painter.setPen(Qt::NoPen);
    // The close-up ignores the pose's position and uses fixed places in the 240 px square.
    painter.setBrush(kShirt);
    painter.drawRoundedRect(QRectF(20, 200, 200, 80), 40, 40);
    painter.fillRect(QRectF(100, 170, 40, 36), kSkinFar);
    const QPointF centre(120, 108);
    dot(painter, centre, 78, kSkin);
    painter.setBrush(kHair);
    painter.drawChord(QRectF(centre.x() - 80, centre.y() - 80, 160, 160), 15 * 16, 150 * 16);
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(28 * side, 4);
        // eyesOpen scales the opening: 1 gives a 13 px half-height and 0.05 about 0.65 px. The 0.5
        // floor keeps a closed eye visible as a line.
        const double height = 13 * pose.eyesOpen;
        painter.setPen(QPen(kLine, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye, 17, std::max(height, 0.5));
        if (pose.eyesOpen > 0.3) {
            // Pupils are hidden at eyesOpen 0.3 or below. When shown, they are clipped to the
            // eye's box so a narrow eye cuts them off, and clipping is switched off again before
            // the brows.
            painter.setClipRect(QRectF(eye.x() - 17, eye.y() - height, 34, 2 * height));
            // Gaze from -1 to 1 moves the pupil up to 9 px sideways and 6 px vertically.
            dot(painter, eye + QPointF(9 * pose.gazeX, 6 * pose.gazeY), 7, QColor(78, 52, 46));
            dot(painter, eye + QPointF(9 * pose.gazeX, 6 * pose.gazeY), 3, Qt::black);
            painter.setClipping(false);
        }
        // The brows shift 3 px against the pupils' vertical direction.
        segment(painter, eye + QPointF(-15, -20 - 3 * pose.gazeY), eye + QPointF(15, -22 - 3 * pose.gazeY), kHair, 5);
    }
    painter.setPen(QPen(kSkinFar.darker(115), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(0, 14), centre + QPointF(-5, 36));
    painter.setPen(QPen(kLine, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - 18, centre.y() + 34, 36, 18), 200 * 16, 140 * 16);
}

}  // namespace

Pose Mix(const Pose& from, const Pose& to, double amount) {
    // Every field is interpolated linearly, with amount 0 giving from and 1 giving to. Angles take
    // no shortest turn, so an arm going from 10 to 198 degrees passes 104 halfway, swinging out to
    // the side on its way up.
    auto mix = [amount](double a, double b) {
        return a + (b - a) * amount;
    };
    auto mixLimb = [&](const Limb& a, const Limb& b) {
        return Limb{mix(a.upper, b.upper), mix(a.lower, b.lower), mix(a.end, b.end)};
    };
    Pose pose;
    pose.x = mix(from.x, to.x);
    pose.y = mix(from.y, to.y);
    pose.torso = mix(from.torso, to.torso);
    pose.head = mix(from.head, to.head);
    pose.shrug = mix(from.shrug, to.shrug);
    pose.turn = mix(from.turn, to.turn);
    pose.gazeX = mix(from.gazeX, to.gazeX);
    pose.gazeY = mix(from.gazeY, to.gazeY);
    pose.eyesOpen = mix(from.eyesOpen, to.eyesOpen);
    pose.breath = mix(from.breath, to.breath);
    for (int i = 0; i < 2; ++i) {
        pose.arms[i] = mixLimb(from.arms[i], to.arms[i]);
        pose.legs[i] = mixLimb(from.legs[i], to.legs[i]);
    }
    return pose;
}

void PaintFrame(QPainter& painter, const Scene& scene, const Pose& pose) {
    // Drawing order sets overlap: background, breathing circle and chair first, then the limbs
    // behind the body, neck, torso and head, and last the arms in front.
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, scene);
    if (scene.view == View::Face) {
        paintFace(painter, pose);
        return;
    }
    if (scene.breathingGuide)
        paintBreathingGuide(painter, pose);
    if (scene.seated)
        paintChair(painter, scene, pose);
    const Joints j = jointsOf(scene, pose);
    if (scene.view == View::Side) {
        // Side view: the far arm and far leg (index 0) go behind, then the near leg; the near arm
        // comes after the head, in front of the torso.
        paintArm(painter, j.shoulders[0], pose.arms[0], true);
        paintLeg(painter, scene, j.hips[0], pose.legs[0], 0, true);
        paintLeg(painter, scene, j.hips[1], pose.legs[1], 0, false);
    } else {
        // Front view: both legs go first and both arms last, in front of the torso.
        paintLeg(painter, scene, j.hips[0], pose.legs[0], -1, false);
        paintLeg(painter, scene, j.hips[1], pose.legs[1], 1, false);
    }
    // The neck is an 11 px stub toward the head, drawn before the torso so the shirt covers its
    // base.
    outlined(painter, j.neck, along(j.neck, 180 - pose.head, kNeck + 4), kSkin, 9);
    outlinedShape(painter, torsoShape(j.pelvis, j.shoulderLine, pose.torso, scene.view == View::Front), kShirt);
    paintHead(painter, scene, pose, j.head);
    if (scene.view == View::Side) {
        paintArm(painter, j.shoulders[1], pose.arms[1], false);
    } else {
        paintArm(painter, j.shoulders[0], pose.arms[0], false);
        paintArm(painter, j.shoulders[1], pose.arms[1], false);
    }
}

}  // namespace movara::content
