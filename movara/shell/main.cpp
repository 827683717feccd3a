// Entry point of the reminder. The main window does not exist yet: for now the
// program makes sure it is the only copy, says what it is and ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "movara/shell/CommandLine.h"
#include "movara/shell/SingleCopy.h"
#include "movara/shell/StretchDemo.h"
#include "platform/SystemPaths.h"
#include "platform/WindowFinder.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
    if (!movara::platform::ChooseWindowSystem("movara"))
        return movara::platform::kNoDisplayExitStatus;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<int> stretch = movara::shell::ReadCommandLine(arguments).playStretch)
        return movara::shell::RunStretchDemo(argc, argv, *stretch);
    QApplication app(argc, argv);

    // The application window a second start looks for; it stays hidden.
    QWidget applicationWindow;
    applicationWindow.setWindowTitle(movara::shell::kApplicationTitle);
    const auto finder = movara::platform::CreateWindowFinder();
    if (movara::shell::ShowRunningCopy(applicationWindow, *finder, movara::platform::ProgramDirectory()))
        return 0;

    std::printf("Movara %s: break reminder (the main window is not built yet)\n", MOVARA_VERSION);
    return 0;
}
