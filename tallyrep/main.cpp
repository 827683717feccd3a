#include "common/ProgramVersion.h"
#include "common/QtTranslations.h"
#include "common/STR_LANG.h"
#include "common/ui/ProgramIcon.h"
#include "platform/Clock.h"
#include "platform/WindowSystem.h"
#include "tallyrep/cli/CommandLine.h"
#include "tallyrep/report/ReportFiles.h"
#include "tallyrep/ui/ReportDialogs.h"
#include "tallyrep/ui/frmMain.h"

#include <QApplication>

namespace {

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("tallyrep"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(movara::kProgramVersion));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace movara::tallyrep;
    if (WantsCommandLine(argc, argv)) {
        // No display needed: scripts run this on servers and in cron jobs.
        QCoreApplication app(argc, argv);
        nameProgram();
        return RunCommandLine(QCoreApplication::arguments());
    }
    if (!movara::platform::ChooseWindowSystem("tallyrep"))
        return movara::platform::kNoDisplayExitStatus;
    QApplication app(argc, argv);
    nameProgram();
    QApplication::setWindowIcon(movara::ProgramIcon(QStringLiteral("tallyrep")));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quenlo.Movara.TrackerReport"));
    movara::LangTable language;
    movara::InstallQtTranslations(LoadReportLanguage(language));
    const auto clock = movara::platform::CreateSystemClock();
    SystemReportDialogs dialogs(language, *clock);
    // A tracker named on the command line is listed instead of the reminder's.
    const QStringList arguments = QCoreApplication::arguments();
    frmMain window(language, dialogs, arguments.size() > 1 ? arguments.at(1) : DefaultTrackerPath());
    window.show();
    window.activateWindow();  // keys reach it at once, also on a desktop without a window manager
    window.LoadReport(window.trackerPath(), window.reportRange());
    return app.exec();
}
