#include "platform/WindowSystem.h"

#include "platform/linux/DisplayProbe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace movara::platform {

namespace {

// Empty when the window system of that name (as QT_QPA_PLATFORM spells it) can start:
// those that show on no display of the desktop (offscreen, a VNC server, ...) always can.
QString ProblemOf(QStringView windowSystem) {
    const QStringView name = windowSystem.left(windowSystem.indexOf(u':'));
    if (name == u"xcb")
        return XDisplayProblem();
    if (name.startsWith(u"wayland"))
        return WaylandDisplayProblem();
    return {};
}

// Empty when one of the window systems the user listed can start; else why the first cannot.
QString ProblemOfChoice(const QString& choice) {
    QString first;
    for (const QString& windowSystem : choice.split(u';', Qt::SkipEmptyParts)) {
        const QString problem = ProblemOf(windowSystem);
        if (problem.isEmpty())
            return {};
        if (first.isEmpty())
            first = problem;
    }
    return first;
}

// Picks X11 when DISPLAY names one (the finder looks for X11 windows), else Wayland; empty
// when one answers, else why not.
QString ChooseReachable() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        return XDisplayProblem();
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
        return WaylandDisplayProblem();
    }
    return QStringLiteral("no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

}  // namespace

bool ChooseWindowSystem(const char* programName) {
    const QString choice = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString problem = choice.isEmpty() ? ChooseReachable() : ProblemOfChoice(choice);
    if (problem.isEmpty())
        return true;
    std::fprintf(stderr, "%s: %s\n", programName, problem.toLocal8Bit().constData());
    return false;
}

}  // namespace movara::platform
