/*
 * Holds the table of exercise animations and samples them. buildMovements runs once, on the first
 * call to movements(). Each Movement there names a scene, a loop length in frames and keyed poses
 * sorted by frame, starting at frame 0. PoseAt wraps a frame into the loop and eases between the
 * two keys around it. IsHoldFrame uses PoseAt to find frames where the figure keeps still away
 * from its starting pose, and FindMovement and MovementNames read the same table in build order.
 */
#include "content/painter/Movements.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace movara::content {

namespace {

// Seated front-view rest pose: the arms hang slightly out from the body and the legs splay 15
// degrees, mirrored left to right.
Pose sittingFront() {
    Pose p;
    p.y = 150;
    p.arms[0] = {-10, -4, -2};
    p.arms[1] = {10, 4, 2};
    p.legs[0] = {-15, -3, 0};
    p.legs[1] = {15, 3, 0};
    return p;
}

Pose sittingSide() {
    Pose p;
    p.x = 110;
    p.y = 158;
    p.arms[0] = p.arms[1] = {8, 75, 80};
    p.legs[0] = p.legs[1] = {90, 0, 90};
    return p;
}

// Standing side rest: the pelvis sits 42 px higher than seated, with the legs straight down and
// the feet flat, pointing forward.
Pose standingSide() {
    Pose p;
    p.x = 116;
    p.y = 116;
    p.arms[0] = p.arms[1] = {2, 6, 6};
    p.legs[0] = p.legs[1] = {0, 0, 90};
    return p;
}

Limb mirrored(const Limb& limb) {
    // Negating every angle reflects a limb about the vertical, since sin flips sign while cos does
    // not: {20, 162, 165} becomes {-20, -162, -165}.
    return {-limb.upper, -limb.lower, -limb.end};
}

// Swaps the two sides of a front-view pose.
Pose mirrored(Pose pose, const Pose& rest) {
    // The pelvis is reflected about the rest pose's x, so a pose shifted 4 px right ends 4 px
    // left.
    pose.x = 2 * rest.x - pose.x;
    pose.torso = -pose.torso;
    pose.head = -pose.head;
    // The arms and legs arrays are walked through pointers into this copy, so the swap and
    // negation change the returned pose.
    for (Limb* pair : {pose.arms, pose.legs}) {
        std::swap(pair[0], pair[1]);
        pair[0] = mirrored(pair[0]);
        pair[1] = mirrored(pair[1]);
    }
    return pose;
}

// rest, move, hold, rest — once or for both sides.
std::vector<Key> holdOnce(const Pose& rest, const Pose& held, int reach, int holdEnd, int back, int end) {
    // Keys are frame numbers in ascending order; the last rest key, at end, makes the pause before
    // the loop restarts.
    return {{0, rest}, {reach, held}, {holdEnd, held}, {back, rest}, {end, rest}};
}

std::vector<Key> holdTwice(const Pose& rest, const Pose& first, const Pose& second, int span) {
    // Each half: reach in span/5 frames, stay, come back, pause briefly.
    const int half = span / 2, reach = half / 3, stay = half / 6 + reach, back = half - half / 6;
    return {{0, rest},    {reach, first},         {stay, first},         {back, rest},
            {half, rest}, {half + reach, second}, {half + stay, second}, {half + back, rest},
            {span, rest}};
}

std::vector<Movement> buildMovements() {
    std::vector<Movement> all;
    const Scene sitFront{View::Front, true, false};
    const Scene sitSide{View::Side, true, false}, standSide{View::Side, false, false};

    {
        Pose left = sittingFront(), right = sittingFront();
        left.head = -32;
        right.head = 32;
        all.push_back({"neck-side", sitFront, 60, holdTwice(sittingFront(), left, right, 60), 10});
    }
    {
        Pose up = sittingFront();
        up.shrug = 16;
        const Pose rest = sittingFront();
        all.push_back(
            {"shoulder-shrugs",
             sitFront,
             48,
             {{0, rest}, {8, up}, {14, up}, {22, rest}, {24, rest}, {32, up}, {38, up}, {46, rest}, {48, rest}},
             10});
    }
    {
        Pose reach = sittingFront();
        // Angles just beyond 180 put the arms straight overhead. Mix sweeps them from 10 through
        // 104 on the way, out to the sides and up.
        reach.arms[0] = {-198, -196, -200};
        reach.arms[1] = {198, 196, 200};
        reach.head = 0;
        all.push_back({"overhead-reach", sitFront, 60, holdOnce(sittingFront(), reach, 16, 28, 44, 60), 16});
    }
    {
        Pose across = sittingFront();
        // arms[1] crosses to the picture's left and arms[0] bends up toward it; the second half is
        // the mirror image.
        across.arms[1] = {-80, -95, -95};
        across.arms[0] = {20, 162, 165};
        all.push_back({"arm-across-chest", sitFront, 72,
                       holdTwice(sittingFront(), across, mirrored(across, sittingFront()), 72), 12});
    }
    {
        // The hand bent down, first the near arm's, then the far arm's.
        Pose nearDown = sittingSide(), farDown = sittingSide();
        // In side view arms[1] is the near arm, so nearDown and farDown swap the same two limb
        // settings; a hand angle of 15 points down.
        nearDown.arms[1] = farDown.arms[0] = {90, 90, 15};
        nearDown.arms[0] = farDown.arms[1] = {78, 82, 20};
        all.push_back({"wrist-stretch", sitSide, 72, holdTwice(sittingSide(), nearDown, farDown, 72), 12});
    }
    {
        Pose open = sittingSide();
        open.arms[0] = open.arms[1] = {-30, -30, -35};
        open.torso = -8;
        open.head = -8;
        all.push_back({"chest-opener", sitSide, 48, holdOnce(sittingSide(), open, 14, 26, 40, 48), 14});
    }
    {
        Pose bend = sittingSide();
        bend.torso = 55;
        bend.head = 75;
        bend.arms[0] = bend.arms[1] = {10, 5, 5};
        all.push_back({"forward-bend", sitSide, 60, holdOnce(sittingSide(), bend, 18, 30, 48, 60), 18});
    }
    {
        Pose nearUp = sittingSide(), farUp = sittingSide();
        // A shin at 85 straightens the leg forward, and a foot at 170 turns it up.
        nearUp.legs[1] = {90, 85, 170};
        farUp.legs[0] = {90, 85, 170};
        all.push_back({"leg-extension", sitSide, 72, holdTwice(sittingSide(), nearUp, farUp, 72), 12});
    }
    {
        Pose bend = sittingFront();
        bend.torso = -20;
        bend.head = -24;
        // arms[1] goes up over the head while the torso leans -20, toward the picture's left.
        bend.arms[1] = {196, 245, 255};
        bend.arms[0] = {-8, -4, -2};
        all.push_back(
            {"side-bend", sitFront, 72, holdTwice(sittingFront(), bend, mirrored(bend, sittingFront()), 72), 12});
    }
    {
        Pose lean = standingSide();
        lean.torso = -14;
        lean.head = -16;
        lean.x += 4;
        lean.arms[0] = lean.arms[1] = {-40, 25, 40};
        all.push_back({"back-extension", standSide, 48, holdOnce(standingSide(), lean, 14, 24, 36, 48), 14});
    }
    {
        const Pose rest = standingSide();
        Pose up = rest;
        up.y -= 10;
        // The pelvis rises 10 px and the foot tips from flat (90) to 51, down and forward, so the
        // heel lifts off the floor.
        up.legs[0].end = up.legs[1].end = 51;
        all.push_back(
            {"calf-raises",
             standSide,
             48,
             {{0, rest}, {8, up}, {14, up}, {22, rest}, {24, rest}, {32, up}, {38, up}, {46, rest}, {48, rest}},
             10});
    }
    {
        // These default poses differ only in the gaze and eye fields set here. An eyesOpen of 0.05
        // is below the 0.3 at which pupils are drawn, and the loop ends with two quick blinks.
        Pose centre, left, right, up, down, closed;
        left.gazeX = -1;
        right.gazeX = 1;
        up.gazeY = -1;
        down.gazeY = 1;
        closed.eyesOpen = 0.05;
        all.push_back({"eye-movements",
                       Scene{View::Face, true, false},
                       96,
                       {{0, centre},
                        {8, left},
                        {16, left},
                        {24, right},
                        {32, right},
                        {40, centre},
                        {48, up},
                        {56, up},
                        {64, down},
                        {72, down},
                        {80, centre},
                        {84, closed},
                        {86, closed},
                        {88, centre},
                        {90, closed},
                        {92, centre},
                        {96, centre}},
                       8});
    }
    {
        Pose atDesk = sittingSide();
        atDesk.x = 125;
        atDesk.arms[0] = atDesk.arms[1] = {35, 80, 90};
        Pose away = atDesk;
        away.turn = 1;
        away.head = -4;
        // Turning to face left (turn 1) points the figure at the window behind it while it stays
        // on the chair.
        all.push_back({"look-far", Scene{View::Side, true, true}, 60, holdOnce(atDesk, away, 14, 40, 54, 60), 20});
    }
    {
        // The ankle of one leg on the other knee, the raised knee falling outward.
        Pose cross = sittingFront();
        // The thigh of legs[1] swings out to 80 degrees, which keeps it near full length in the
        // seated front view, and the shin crosses back at -85.
        cross.legs[1] = {80, -85, 0};
        cross.arms[1] = {25, 24, 30};
        cross.arms[0] = {10, 31, 40};
        all.push_back(
            {"figure-four", sitFront, 72, holdTwice(sittingFront(), cross, mirrored(cross, sittingFront()), 72), 12});
    }
    {
        // One leg stretched out, the foot pointed and pulled back three times, then the other leg.
        const Pose rest = sittingSide();
        Pose nearOut = rest;
        nearOut.legs[1] = {86, 70, 160};
        nearOut.arms[0] = nearOut.arms[1] = {10, 70, 75};
        Pose nearFlexed = nearOut, nearPointed = nearOut;
        nearFlexed.legs[1].end = 200;
        nearPointed.legs[1].end = 95;
        Pose farOut = rest, farFlexed, farPointed;
        farOut.legs[0] = nearOut.legs[1];
        farOut.arms[0] = farOut.arms[1] = nearOut.arms[0];
        farFlexed = farPointed = farOut;
        farFlexed.legs[0].end = 200;
        farPointed.legs[0].end = 95;
        std::vector<Key> keys;
        // Each side takes 48 frames: out at +8, pointed at +12, +22 and +32, flexed at +17, +27
        // and +37, and back out at +42. The next start, or frame 96, brings the rest pose.
        for (const auto& [start, out, flexed, pointed] :
             {std::tuple{0, nearOut, nearFlexed, nearPointed}, std::tuple{48, farOut, farFlexed, farPointed}}) {
            keys.push_back({start, rest});
            keys.push_back({start + 8, out});
            for (int pump = 0; pump < 3; ++pump) {
                keys.push_back({start + 12 + 10 * pump, pointed});
                keys.push_back({start + 17 + 10 * pump, flexed});
            }
            keys.push_back({start + 42, out});
        }
        keys.push_back({96, rest});
        all.push_back({"ankle-pumps", sitSide, 96, keys, 22});
    }
    {
        // Arms reaching forward, then the elbows pulled back past the sides as if rowing,
        // chest up, the shoulder blades pressed together for a count of three.
        const Pose rest = sittingSide();
        Pose reach = rest, pulled = rest;
        // The arms reach forward level, then the upper arms swing back to -35 as the torso leans
        // back 5; the pull is held from frame 16 to 40.
        reach.arms[0] = reach.arms[1] = {80, 88, 90};
        pulled.arms[0] = pulled.arms[1] = {-35, 80, 85};
        pulled.torso = -5;
        pulled.head = -5;
        all.push_back({"shoulder-blade-squeeze",
                       sitSide,
                       60,
                       {{0, rest}, {8, reach}, {16, pulled}, {40, pulled}, {48, reach}, {56, rest}, {60, rest}},
                       28});
    }
    {
        // Palms together in front of the chin, then lowered with the palms still together.
        const Pose rest = sittingFront();
        Pose high = rest, low = rest;
        high.arms[0] = {5, 160, 180};
        // The hand angles stay at ±180, pointing up, in both keys, so the palms stay upright as
        // the forearms lower.
        low.arms[0] = {-25, 80, 180};
        high.arms[1] = mirrored(high.arms[0]);
        low.arms[1] = mirrored(low.arms[0]);
        all.push_back({"forearm-stretch",
                       sitFront,
                       60,
                       {{0, rest}, {10, high}, {22, low}, {34, low}, {44, high}, {52, rest}, {60, rest}},
                       22});
    }
    {
        // Four seconds in, a moment full, six seconds out: one calm breath a loop.
        Pose out = sittingFront();
        out.arms[0] = {-5, 60, 80};
        out.arms[1] = mirrored(out.arms[0]);
        Pose in = out;
        in.breath = 1;
        in.shrug = 4;
        // Frames 0 to 48 breathe in, 48 to 54 hold and 54 to 120 breathe out; Scene's fourth field
        // turns the breathing guide on.
        all.push_back(
            {"breathing", Scene{View::Front, true, false, true}, 120, {{0, out}, {48, in}, {54, in}, {120, out}}, 50});
    }
    {
        // Hands rubbed warm, then cupped over the closed eyes, elbows low.
        const Pose rest = sittingSide();
        Pose rub = rest, rubOther = rest, cupped = rest;
        // Switching between rub and rubOther every 3 frames shakes the hands together before they
        // lift to the bowed face.
        rub.arms[0] = rub.arms[1] = {40, 150, 170};
        rubOther.arms[0] = rubOther.arms[1] = {40, 160, 185};
        cupped.torso = 20;
        cupped.head = 30;
        cupped.arms[0] = cupped.arms[1] = {45, 185, 200};
        all.push_back({"palming",
                       sitSide,
                       60,
                       {{0, rest},
                        {6, rub},
                        {9, rubOther},
                        {12, rub},
                        {15, rubOther},
                        {18, rub},
                        {26, cupped},
                        {40, cupped},
                        {52, rest},
                        {60, rest}},
                       30});
    }
    {
        Pose open, closed;
        closed.eyesOpen = 0.05;
        all.push_back({"slow-blinks",
                       Scene{View::Face, true, false},
                       36,
                       {{0, open}, {8, closed}, {18, closed}, {26, open}, {36, open}},
                       12});
    }
    {
        // One knee drawn up to the chest with both hands, then the other.
        const Pose rest = sittingSide();
        Pose nearUp = rest, farUp = rest;
        nearUp.legs[1] = {150, 10, 90};
        nearUp.arms[0] = nearUp.arms[1] = {60, 20, 60};
        nearUp.torso = 6;
        // farUp starts as a copy of nearUp so the arms and torso match, then moves the raised leg
        // to index 0 and puts the near leg back at rest.
        farUp = nearUp;
        farUp.legs[1] = rest.legs[1];
        farUp.legs[0] = nearUp.legs[1];
        all.push_back({"knee-hug", sitSide, 72, holdTwice(rest, nearUp, farUp, 72), 12});
    }
    return all;
}

const std::vector<Movement>& movements() {
    // Built on first use and kept for the program's lifetime, so FindMovement's pointers stay
    // valid.
    static const std::vector<Movement> all = buildMovements();
    return all;
}

double eased(double t) {
    // Smoothstep: 0 and 1 map to themselves with zero slope, so motion slows into every key; 0.25
    // gives 0.15625 and 0.5 stays 0.5.
    return t * t * (3 - 2 * t);
}

}  // namespace

const Movement* FindMovement(const QString& name) {
    for (const Movement& movement : movements())
        if (movement.name == name)
            return &movement;
    return nullptr;
}

QStringList MovementNames() {
    QStringList names;
    for (const Movement& movement : movements())
        names << movement.name;
    return names;
}

Pose PoseAt(const Movement& movement, int frame) {
    // Keys must be sorted by frame with the first at frame 0, since the key before the one found
    // is dereferenced.
    frame %= movement.frameCount;
    const auto next = std::upper_bound(movement.keys.begin(), movement.keys.end(), frame,
                                       [](int f, const Key& key) { return f < key.frame; });
    const Key& before = *(next - 1);
    // Reached only when no key lies after the frame; the last key's pose then holds.
    if (next == movement.keys.end())
        return before.pose;
    // Example: neck-side at frame 15 lies between keys 12 and 18, so t is 0.5 and the eased mix is
    // halfway.
    const double t = static_cast<double>(frame - before.frame) / (next->frame - before.frame);
    return Mix(before.pose, next->pose, eased(t));
}

bool IsHoldFrame(const Movement& movement, int frame) {
    // The first frame and the last two are never hold frames, since the test looks two frames
    // ahead.
    if (frame <= 0 || frame + 2 >= movement.frameCount)
        return false;
    const Pose held = PoseAt(movement, frame);
    // Poses compare exactly, and Mix at amount 0 returns the key's values unchanged. So in
    // neck-side, frames 12 to 16 count as holding, and frame 17 does not, because frame 19 has
    // left the key.
    return !(held == PoseAt(movement, 0)) && held == PoseAt(movement, frame + 1) && held == PoseAt(movement, frame + 2);
}

}  // namespace movara::content
