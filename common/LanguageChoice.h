#pragma once
// Which language the user reads. Translations live in lang/<language>/ below the program
// folder (lang/de/VUZUZEV.LNG, lang/de_AT/Vuzuzev.html); the English files sit in the
// program folder itself and stand in for every file a translation lacks.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace movara {

class LangTable;

// Reads one environment variable; an unset one reads as empty.
using EnvironmentReader = std::function<QString(const char* name)>;
QString ProcessEnvironment(const char* name);

// The languages the user asks for, most preferred first, each as ll_CC and then ll
// ("de_AT.UTF-8@euro" gives de_AT, de). The colon list in LANGUAGE comes first, but only
// when the messages locale is not C or POSIX, as gettext has it; then the messages locale,
// the first of LC_ALL, LC_MESSAGES and LANG that is set. Entries that are no language
// code are passed over, so a variable never leads outside the program folder.
QStringList PreferredLanguages(const EnvironmentReader& environment = ProcessEnvironment);

struct LanguageFolder {
    QString language;  // "de", "de_AT"; empty for the English files of the program folder
    QString path;
};

// The folders to search for a file of texts, most preferred first: lang/<language>/ in
// any letter case for each preferred language the program folder has, up to the first
// English one; last of all the program folder.
std::vector<LanguageFolder> LanguageFolders(const QString& programDir, const QStringList& languages);

// Loads the language file of that name from the first of the folders where it can be
// read, and gives that folder's language (empty for English, or when none could be read).
QString LoadPreferredLanguage(LangTable& table, const QString& programDir, const QString& fileName,
                              const QStringList& languages = PreferredLanguages());

}  // namespace movara
