// Entry point of the reminder.
#include <QStringList>

#include "movara/shell/CommandLine.h"
#include "movara/shell/STR_MAIN.h"
#include "movara/shell/StretchDemo.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
    if (!movara::platform::ChooseWindowSystem("movara"))
        return movara::platform::kNoDisplayExitStatus;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const movara::shell::CommandLine commandLine = movara::shell::ReadCommandLine(arguments);
    if (commandLine.playStretch)
        return movara::shell::RunStretchDemo(argc, argv, *commandLine.playStretch);
    return movara::shell::Main(argc, argv, commandLine);
}
