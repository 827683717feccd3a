#pragma once
// The shipped message images (an ergonomic hint beside a drawing) and bird pictures.
#include <QImage>
#include <QString>
#include <optional>

namespace movara::content {

// Message image 1, 2 or 3; none for another number.
std::optional<QImage> MessageImage(int number);

// The picture of a bird on a branch: "robin" or "blackbird"; none for another name.
std::optional<QImage> BirdPicture(const QString& name);

}  // namespace movara::content
