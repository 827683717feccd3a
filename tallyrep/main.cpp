#include "tallyrep/cli/CommandLine.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    if (movara::tallyrep::WantsCommandLine(argc, argv)) {
        // No display needed: scripts run this on servers and in cron jobs.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tallyrep"));
        QCoreApplication::setApplicationVersion(QStringLiteral(MOVARA_VERSION));
        return movara::tallyrep::RunCommandLine(QCoreApplication::arguments());
    }
    return 0;
}
