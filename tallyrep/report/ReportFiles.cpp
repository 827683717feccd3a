#include "tallyrep/report/ReportFiles.h"

#include "common/STR_LANG.h"
#include "platform/SystemPaths.h"

namespace movara::tallyrep {

QString DefaultTrackerPath() {
    return platform::DataDirectory() + QStringLiteral("/VUZUZEV.STT");
}

void LoadReportLanguage(LangTable& table) {
    LoadLanguage(table, platform::ProgramDirectory(), QString::fromLatin1(kReportLanguageFile));
}

}  // namespace movara::tallyrep
