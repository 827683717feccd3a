#pragma once
// A friendly figure drawn from a few joint angles, seen from the front, from the side
// (facing right) or as a close-up of the face, on a chair or standing.
#include <QPainter>

namespace movara::content {

enum class View { Front, Side, Face };

// Absolute segment angles in degrees: 0 points straight down, 90 points right, 180 up.
struct Limb {
    double upper = 0;
    double lower = 0;
    double end = 0;
    bool operator==(const Limb&) const = default;
};

struct Pose {
    double x = 120;  // pelvis
    double y = 150;
    double torso = 0;  // lean from upright, positive to the right
    double head = 0;   // neck-to-head direction from upright, positive to the right
    double shrug = 0;  // shoulders lifted, pixels
    double turn = 0;   // side view: 0 faces right, 1 faces left
    double gazeX = 0;  // face view: -1 … 1
    double gazeY = 0;
    double eyesOpen = 1;
    double breath = 0;  // breathing guide: 0 breathed out … 1 breathed in
    Limb arms[2];       // front view: [0] on the left of the picture; side view: [0] the far arm
    Limb legs[2];
    bool operator==(const Pose&) const = default;
};

struct Scene {
    View view = View::Front;
    bool seated = true;
    bool deskAndWindow = false;   // a monitor ahead and a window with a view behind
    bool breathingGuide = false;  // a circle behind the figure that grows and shrinks with the breath
};

Pose Mix(const Pose& from, const Pose& to, double amount);

inline constexpr int kFrameSize = 240;
void PaintFrame(QPainter& painter, const Scene& scene, const Pose& pose);

}  // namespace movara::content
