// Entry point of the reminder. The main window does not exist yet: for now the
// program says what it is and ends.
#include "StretchDemo.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (const std::optional<int> stretch = movara::shell::PlayStretchArgument(argc, argv))
        return movara::shell::RunStretchDemo(argc, argv, *stretch);
    QCoreApplication app(argc, argv);
    std::printf("Movara %s: break reminder (the main window is not built yet)\n", MOVARA_VERSION);
    return 0;
}
