// Entry point of the reminder.
#include <QStringList>
#include <QTextStream>

#include "movara/shell/CommandLine.h"
#include "movara/shell/STR_MAIN.h"
#include "movara/shell/StretchDemo.h"
#include "platform/WindowSystem.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const movara::shell::CommandLine commandLine = movara::shell::ReadCommandLine(arguments);
    // Answered before any display, settings or running copy is looked for: packagers and
    // scripts ask on machines that have none.
    if (commandLine.printHelp || commandLine.printVersion) {
        QTextStream(stdout) << (commandLine.printHelp ? movara::shell::HelpText() : movara::shell::VersionText());
        return 0;
    }
    if (!movara::platform::ChooseWindowSystem("movara"))
        return movara::platform::kNoDisplayExitStatus;
    if (commandLine.playStretch)
        return movara::shell::RunStretchDemo(argc, argv, *commandLine.playStretch);
    return movara::shell::Main(argc, argv, commandLine);
}
