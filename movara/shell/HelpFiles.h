#pragma once
// The program's help ("Vuzuzev") and the ergonomics hints ("Ergo") are files in the program
// folder, translated ones below lang/<language>/: a page, or an older compiled or classic
// help file of the same name.
#include <QString>
#include <QStringList>

#include "common/LanguageChoice.h"

namespace movara::platform {
class HelpViewer;
}

namespace movara::shell {

inline const QString kProgramHelp = QStringLiteral("Vuzuzev");
inline const QString kErgonomicsHelp = QStringLiteral("Ergo");

// The help file of that base name in the user's language, as spelled on disk: in the
// first language folder that has one (see LanguageFolders), ".html", else ".chm", else
// ".hlp", each in any letter case; empty when there is none.
QString FindHelpFile(const QString& programFolder, const QString& baseName,
                     const QStringList& languages = PreferredLanguages());

// Opens the help file in the viewer. False when there is no such file or the viewer could
// not be started: the caller then plays "Asterisk" and shows "ErrHelpFile".
bool OpenHelp(const QString& programFolder, const QString& baseName, platform::HelpViewer& viewer,
              const QStringList& languages = PreferredLanguages());

}  // namespace movara::shell
