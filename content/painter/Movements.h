#pragma once
// The movements of the shipped exercises as key poses on a frame timeline. Every loop
// starts and ends in the rest pose; a hold frame is the first frame of a still stretch
// of at least three frames, so the animation can stop there in the pose to hold.
#include "content/painter/Figure.h"

#include <QString>
#include <vector>

namespace movara::content {

struct Key {
    int frame;
    Pose pose;
};

struct Movement {
    QString name;
    Scene scene;
    int frameCount;         // frames of one loop
    std::vector<Key> keys;  // from frame 0 to frameCount, which repeats frame 0
    int previewFrame;
};

// The movement of that name; null when there is none.
const Movement* FindMovement(const QString& name);
QStringList MovementNames();

// The pose at a frame, eased between the keys around it.
Pose PoseAt(const Movement& movement, int frame);

// True when frames h, h + 1 and h + 2 show the same pose, other than the rest pose.
bool IsHoldFrame(const Movement& movement, int frame);

}  // namespace movara::content
