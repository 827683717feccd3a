/*
 * Resolves the default tracker path in the data directory and loads the report's language file
 * from the program directory.
 */
#include "tallyrep/report/ReportFiles.h"

#include "common/LanguageChoice.h"
#include "platform/SystemPaths.h"

namespace movara::tallyrep {

QString DefaultTrackerPath() {
    return platform::DataDirectory() + QStringLiteral("/VUZUZEV.STT");
}

QString LoadReportLanguage(LangTable& table) {
    return LoadPreferredLanguage(table, platform::ProgramDirectory(), QString::fromLatin1(kReportLanguageFile));
}

}  // namespace movara::tallyrep
