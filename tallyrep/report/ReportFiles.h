#pragma once
// Where the report finds its files.
#include <QString>

namespace movara {
class LangTable;
}

namespace movara::tallyrep {

// The report's own language file in the program folder.
inline constexpr char kReportLanguageFile[] = "TRACK.LNG";

// The tracker file the reminder writes by default.
QString DefaultTrackerPath();

// Loads the report's language file in the user's language from the program folder (empty
// table when missing) and gives that language (empty for English).
QString LoadReportLanguage(LangTable& table);

}  // namespace movara::tallyrep
