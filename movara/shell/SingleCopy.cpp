#include "movara/shell/SingleCopy.h"

#include <QGuiApplication>
#include <QWidget>

namespace movara::shell {

bool ShowRunningCopy(QWidget& applicationWindow, platform::WindowFinder& finder, const QString& programFolder) {
    const QString title = applicationWindow.windowTitle();
    applicationWindow.setWindowTitle(QStringLiteral("Qo"));
    // The finder asks the window system, which must see the changed title first.
    QGuiApplication::sync();
    const platform::WindowHandle running = finder.findRunningApp(programFolder);
    if (running > 0) {
        finder.showWindow(running);
        return true;
    }
    applicationWindow.setWindowTitle(title);
    // A later start must find this copy even while the window stays hidden, and a
    // window that was never shown does not exist on the display yet.
    applicationWindow.winId();
    return false;
}

}  // namespace movara::shell
