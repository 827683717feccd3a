#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <string>

#include "common/LanguageChoice.h"
#include "common/LanguageFileCodec.h"
#include "common/STR_LANG.h"
#include "testing/TempFolder.h"

using namespace movara;

namespace {

using Environment = std::map<std::string, QString>;

QStringList preferredIn(const Environment& environment) {
    return PreferredLanguages([&environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QString() : found->second;
    });
}

TEST(LanguageChoice, LocaleVariablesGiveLanguagesMostPreferredFirst) {
    struct Case {
        Environment environment;
        QStringList want;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "de_AT@euro"}}, {"de_AT", "de"}},
        {{{"LANG", "fr"}}, {"fr"}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANG", ""}}, {}},
        {{{"LANG", "es_419.UTF-8"}}, {"es_419", "es"}},
        // The first variable that is set wins, as for every other part of the locale.
        {{{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}}, {"fr_CA", "fr"}},
        {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, {"fr_FR", "fr"}},
        {{{"LC_ALL", ""}, {"LANG", "de_DE"}}, {"de_DE", "de"}},
        // LANGUAGE comes first, every entry in order, then the locale.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, {"fr", "de", "en_US", "en"}},
        {{{"LANGUAGE", "de_CH::fr_FR"}, {"LANG", "C.UTF-8"}}, {"de_CH", "de", "fr_FR", "fr"}},
        {{{"LANGUAGE", "de:de_DE"}, {"LANG", "de_DE.UTF-8"}}, {"de", "de_DE"}},
        // ... but not in the C locale, whose texts must not change.
        {{{"LANGUAGE", "de"}}, {}},
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, {}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "fr_FR"}}, {}},
        // Names that are no language code never become a folder name.
        {{{"LANGUAGE", "../..:de/../x:d:deutsch"}, {"LANG", "../fr_FR"}}, {}},
        {{{"LANG", "de_DE/../../x"}}, {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& [name, value] : c.environment)
            trace += name + "=" + value.toStdString() + " ";
        SCOPED_TRACE(trace);
        EXPECT_EQ(preferredIn(c.environment), c.want);
    }
}

class LanguageFolderTest : public ::testing::Test {
protected:
    void writeLanguage(const QString& relative, const QByteArray& caption) const {
        folder_.write("program/" + relative, EncipherLanguageFile("frmQuit,frmQuit," + caption + "\r\n"));
    }
    // The caption read for the languages, and the language it came in.
    std::pair<QString, QString> load(const QStringList& languages) const {
        LangTable table;
        const QString language = LoadPreferredLanguage(table, folder_.programDir(), "VUZUZEV.LNG", languages);
        return {table.isEmpty() ? QString() : table.entries().front().Text, language};
    }
    movara::testing::TempFolder folder_;
};

TEST_F(LanguageFolderTest, TheFirstLanguageThatShipsTheFileElseEnglish) {
    writeLanguage("VUZUZEV.LNG", "Quit");
    writeLanguage("lang/de/VUZUZEV.LNG", "Beenden");
    writeLanguage("lang/FR/vuzuzev.lng", "Quitter");  // folders and files in any letter case
    writeLanguage("lang/fr_CA/VUZUZEV.LNG", "Sortir");
    folder_.write("program/lang/es/Vuzuzev.html", "only the help");
    folder_.write("program/lang/it/VUZUZEV.LNG", "not a language file");

    using Result = std::pair<QString, QString>;
    struct Case {
        QStringList languages;
        Result want;
    };
    const Case cases[] = {
        {{"de_DE", "de"}, {"Beenden", "de"}},
        {{"fr_CA", "fr"}, {"Sortir", "fr_CA"}},
        {{"fr_BE", "fr"}, {"Quitter", "fr"}},
        {{"es", "fr"}, {"Quitter", "fr"}},      // a folder without the file gives way
        {{"it", "de"}, {"Beenden", "de"}},      // so does a file that cannot be read
        {{"en_GB", "en", "de"}, {"Quit", ""}},  // English is a choice too
        {{"nl"}, {"Quit", ""}},
        {{}, {"Quit", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages.join(':').toStdString());
        EXPECT_EQ(load(c.languages), c.want);
    }
}

TEST_F(LanguageFolderTest, NoFileAnywhereLeavesTheTableEmpty) {
    writeLanguage("Lang/de/TRACK.LNG", "Beenden");
    EXPECT_EQ(load({"de"}), std::make_pair(QString(), QString()));
    const std::vector<LanguageFolder> folders = LanguageFolders(folder_.programDir(), {"de", "fr"});
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].path, folder_.programDir() + "/Lang/de");  // named as on disk
    EXPECT_EQ(folders[1].path, folder_.programDir());
}

}  // namespace
