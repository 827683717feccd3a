#pragma once
#include <QCursor>
#include <QGuiApplication>

namespace movara::playback {

// The hourglass pointer while content is looked for on disk.
class BusyPointer {
public:
    BusyPointer() {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyPointer() {
        QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace movara::playback
