#include "Movements.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace movara::content {

namespace {

Pose sittingFront() {
    Pose p;
    p.y = 150;
    p.arms[0] = {-10, -4, -2};
    p.arms[1] = {10, 4, 2};
    p.legs[0] = {-15, -3, 0};
    p.legs[1] = {15, 3, 0};
    return p;
}

Pose standingFront() {
    Pose p = sittingFront();
    p.y = 116;
    p.legs[0] = {-4, 0, 0};
    p.legs[1] = {4, 0, 0};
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

Pose standingSide() {
    Pose p;
    p.x = 116;
    p.y = 116;
    p.arms[0] = p.arms[1] = {2, 6, 6};
    p.legs[0] = p.legs[1] = {0, 0, 90};
    return p;
}

Limb mirrored(const Limb& limb) {
    return {-limb.upper, -limb.lower, -limb.end};
}

// Swaps the two sides of a front-view pose.
Pose mirrored(Pose pose, const Pose& rest) {
    pose.x = 2 * rest.x - pose.x;
    pose.torso = -pose.torso;
    pose.head = -pose.head;
    std::swap(pose.arms[0], pose.arms[1]);
    pose.arms[0] = mirrored(pose.arms[0]);
    pose.arms[1] = mirrored(pose.arms[1]);
    return pose;
}

// rest, move, hold, rest — once or for both sides.
std::vector<Key> holdOnce(const Pose& rest, const Pose& held, int reach, int holdEnd, int back, int end) {
    return {{0, rest}, {reach, held}, {holdEnd, held}, {back, rest}, {end, rest}};
}

std::vector<Key> holdTwice(const Pose& rest, const Pose& first, const Pose& second, int span) {
    // Each half: reach in span/5 frames, stay, come back, pause briefly.
    const int half = span / 2, reach = half / 3, stay = half / 6 + reach, back = half - half / 6;
    return {{0, rest}, {reach, first}, {stay, first}, {back, rest}, {half, rest},
            {half + reach, second}, {half + stay, second}, {half + back, rest}, {span, rest}};
}

std::vector<Movement> buildMovements() {
    std::vector<Movement> all;
    const Scene sitFront{View::Front, true, false}, standFront{View::Front, false, false};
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
        all.push_back({"shoulder-shrugs", sitFront, 48,
                       {{0, rest}, {8, up}, {14, up}, {22, rest}, {24, rest}, {32, up}, {38, up}, {46, rest}, {48, rest}}, 10});
    }
    {
        Pose reach = sittingFront();
        reach.arms[0] = {-198, -196, -200};
        reach.arms[1] = {198, 196, 200};
        reach.head = 0;
        all.push_back({"overhead-reach", sitFront, 60, holdOnce(sittingFront(), reach, 16, 28, 44, 60), 16});
    }
    {
        Pose across = sittingFront();
        across.arms[1] = {-80, -95, -95};
        across.arms[0] = {20, 162, 165};
        all.push_back({"arm-across-chest", sitFront, 72, holdTwice(sittingFront(), across, mirrored(across, sittingFront()), 72), 12});
    }
    {
        Pose up = sittingSide(), down = sittingSide();
        up.arms[1] = {90, 90, 160};
        up.arms[0] = {70, 115, 170};
        down.arms[1] = {90, 90, 15};
        down.arms[0] = {78, 82, 20};
        all.push_back({"wrist-stretch", sitSide, 72, holdTwice(sittingSide(), up, down, 72), 12});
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
        nearUp.legs[1] = {90, 85, 170};
        farUp.legs[0] = {90, 85, 170};
        all.push_back({"leg-extension", sitSide, 72, holdTwice(sittingSide(), nearUp, farUp, 72), 12});
    }
    {
        Pose bend = standingFront();
        bend.torso = -20;
        bend.head = -24;
        bend.x += 4;
        bend.arms[1] = {196, 245, 255};
        bend.arms[0] = {-8, -4, -2};
        all.push_back({"side-bend", standFront, 72, holdTwice(standingFront(), bend, mirrored(bend, standingFront()), 72), 12});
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
        up.legs[0].end = up.legs[1].end = 51;
        all.push_back({"calf-raises", standSide, 48,
                       {{0, rest}, {8, up}, {14, up}, {22, rest}, {24, rest}, {32, up}, {38, up}, {46, rest}, {48, rest}}, 10});
    }
    {
        Pose centre, left, right, up, down, closed;
        left.gazeX = -1;
        right.gazeX = 1;
        up.gazeY = -1;
        down.gazeY = 1;
        closed.eyesOpen = 0.05;
        all.push_back({"eye-movements", Scene{View::Face, true, false}, 96,
                       {{0, centre}, {8, left}, {16, left}, {24, right}, {32, right}, {40, centre}, {48, up}, {56, up}, {64, down},
                        {72, down}, {80, centre}, {84, closed}, {86, closed}, {88, centre}, {90, closed}, {92, centre}, {96, centre}},
                       8});
    }
    {
        Pose atDesk = sittingSide();
        atDesk.x = 125;
        atDesk.arms[0] = atDesk.arms[1] = {35, 80, 90};
        Pose away = atDesk;
        away.turn = 1;
        away.head = -4;
        all.push_back({"look-far", Scene{View::Side, true, true}, 60, holdOnce(atDesk, away, 14, 40, 54, 60), 20});
    }
    return all;
}

const std::vector<Movement>& movements() {
    static const std::vector<Movement> all = buildMovements();
    return all;
}

double eased(double t) {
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
    frame %= movement.frameCount;
    const auto next = std::upper_bound(movement.keys.begin(), movement.keys.end(), frame,
                                       [](int f, const Key& key) { return f < key.frame; });
    const Key& before = *(next - 1);
    if (next == movement.keys.end())
        return before.pose;
    const double t = static_cast<double>(frame - before.frame) / (next->frame - before.frame);
    return Mix(before.pose, next->pose, eased(t));
}

bool IsHoldFrame(const Movement& movement, int frame) {
    if (frame <= 0 || frame + 2 >= movement.frameCount)
        return false;
    const Pose held = PoseAt(movement, frame);
    return !(held == PoseAt(movement, 0)) && held == PoseAt(movement, frame + 1) && held == PoseAt(movement, frame + 2);
}

}  // namespace movara::content
