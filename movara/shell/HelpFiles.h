#pragma once
// The program's help ("Vuzuzev") and the ergonomics hints ("Ergo") are files in the program
// folder: a page, or an older compiled or classic help file of the same name.
#include <QString>

namespace movara::platform {
class HelpViewer;
}

namespace movara::shell {

inline const QString kProgramHelp = QStringLiteral("Vuzuzev");
inline const QString kErgonomicsHelp = QStringLiteral("Ergo");

// The help file of that base name, as spelled on disk: ".html", else ".chm", else ".hlp",
// each in any letter case; empty when there is none.
QString FindHelpFile(const QString& programFolder, const QString& baseName);

// Opens the help file in the viewer. False when there is no such file or the viewer could
// not be started: the caller then plays "Asterisk" and shows "ErrHelpFile".
bool OpenHelp(const QString& programFolder, const QString& baseName, platform::HelpViewer& viewer);

}  // namespace movara::shell
