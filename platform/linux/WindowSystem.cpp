#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>

namespace movara::platform {

void ChooseWindowSystem() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // X11, through XWayland in a Wayland session: the finder looks for X11 windows.
    // A display that is named but cannot be reached falls back to no window system.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    else
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;offscreen"));
}

}  // namespace movara::platform
