/*
 * Searches the language folders in the order LanguageFolders returns, and in each tries .html,
 * .chm and .hlp in turn. FileInAnyCase returns the on-disk spelling of the first match. OpenHelp
 * never calls the viewer when no file is found.
 */
#include "movara/shell/HelpFiles.h"

#include "common/ContentFiles.h"
#include "platform/HelpViewer.h"

#include <QDir>

namespace movara::shell {

QString FindHelpFile(const QString& programFolder, const QString& baseName, const QStringList& languages) {
    for (const LanguageFolder& folder : LanguageFolders(programFolder, languages)) {
        const QString base = QDir(folder.path).filePath(baseName);
        for (const char* extension : {".html", ".chm", ".hlp"}) {
            const QString found = FileInAnyCase(base + QLatin1String(extension));
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

bool OpenHelp(const QString& programFolder, const QString& baseName, platform::HelpViewer& viewer,
              const QStringList& languages) {
    const QString file = FindHelpFile(programFolder, baseName, languages);
    return !file.isEmpty() && viewer.open(file);
}

}  // namespace movara::shell
