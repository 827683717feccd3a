/*
 * Turns the locale variables into an ordered list of language codes, maps those codes to
 * translation folders under lang/, and loads the first language file that reads.
 * PreferredLanguages feeds LanguageFolders, whose folders LoadPreferredLanguage tries in order,
 * with the program folder's English files as the last try.
 */
#include "common/LanguageChoice.h"

#include <QDir>
#include <QRegularExpression>

#include "common/ContentFiles.h"
#include "common/STR_LANG.h"

namespace movara {

namespace {

const QString kEnglish = QStringLiteral("en");

// "de_AT.UTF-8@euro" as de_AT and de; nothing for C, POSIX or what is no locale name.
QStringList languagesOf(const QString& localeName) {
    // Two or three letters, then optionally an underscore and a two-letter region or a three-digit
    // area, then optionally anything after '.' or '@'. "C" and "POSIX" fail, and so does anything
    // holding a slash before such a separator.
    static const QRegularExpression name(QStringLiteral("^([A-Za-z]{2,3})(?:_([A-Za-z]{2}|[0-9]{3}))?(?:[.@].*)?$"));
    const QRegularExpressionMatch match = name.match(localeName.trimmed());
    if (!match.hasMatch())
        return {};
    const QString language = match.captured(1).toLower();
    if (match.captured(2).isEmpty())
        return {language};
    // The language is lower-cased and the region upper-cased: "DE_at" gives de_AT, then de.
    return {language + QLatin1Char('_') + match.captured(2).toUpper(), language};
}

QString messagesLocale(const EnvironmentReader& environment) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; a variable that is set but empty counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool isPlainCLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

}  // namespace

QString ProcessEnvironment(const char* name) {
    return qEnvironmentVariable(name);
}

QStringList PreferredLanguages(const EnvironmentReader& environment) {
    const QString locale = messagesLocale(environment);
    QStringList wanted;
    if (!isPlainCLocale(locale)) {
        // Example: LANGUAGE=fr:de_CH with LANG=de_AT.UTF-8 gives fr, de_CH, de, de, de_AT, de, and
        // removeDuplicates then leaves fr, de_CH, de, de_AT.
        for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            wanted += languagesOf(entry);
    }
    wanted += languagesOf(locale);
    wanted.removeDuplicates();
    return wanted;
}

std::vector<LanguageFolder> LanguageFolders(const QString& programDir, const QStringList& languages) {
    std::vector<LanguageFolder> folders;
    // Without a lang folder no language gets a folder, but English still ends the loop.
    const QString translations = SubfolderInAnyCase(programDir, QStringLiteral("lang"));
    for (const QString& language : languages) {
        const QString folder = translations.isEmpty() ? QString() : SubfolderInAnyCase(translations, language);
        if (!folder.isEmpty())
            folders.push_back({language, folder});
        else if (language == kEnglish)
            break;  // the English files of the program folder come before any later choice
    }
    // Appended in every case, so the list is never empty and the program folder always comes last.
    folders.push_back({QString(), programDir});
    return folders;
}

QString LoadPreferredLanguage(LangTable& table, const QString& programDir, const QString& fileName,
                              const QStringList& languages) {
    // A translation that cannot be read gives way to the next choice, at worst to English.
    for (const LanguageFolder& folder : LanguageFolders(programDir, languages)) {
        // LoadLanguage empties the table before each try, so a failed translation leaves no
        // entries behind.
        if (LoadLanguage(table, folder.path, fileName) == LanguageFileStatus::Read)
            return folder.language;
    }
    // Reached only when even the program folder's file fails; the table is then empty.
    return {};
}

}  // namespace movara
