// Checks the content that the build put into the program folder, as the programs will read it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

#include "common/STR_LANG.h"
#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchFile.h"
#include "movara/settings/Settings.h"
#include "platform/MediaInfo.h"
#include "testing/RunProgram.h"
#include "testing/TempFolder.h"

using namespace movara;

namespace {

// Returns an empty string when MOVARA_PROGRAM_FOLDER is unset, so every path built from it below
// starts at the root, such as "/lang".
QString programFolder() {
    return qEnvironmentVariable("MOVARA_PROGRAM_FOLDER");
}

// Reads at most count bytes and returns fewer for a shorter file; a file that cannot be opened
// yields an empty array, so each signature comparison below simply fails.
QByteArray firstBytes(const QString& path, int count) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(count) : QByteArray();
}

// A RIFF header keeps its chunk size in bytes 4 to 7, so only bytes 0 to 3 and 8 to 11 are
// compared; a file shorter than 12 bytes fails because mid returns too few bytes.
bool isWave(const QString& path) {
    const QByteArray head = firstBytes(path, 12);
    return head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// The languages shipped beside English, each in lang/<language>/.
QStringList translations() {
    // Only subfolder names are listed, sorted, without "." and "..", so the English texts in the
    // program folder itself are never among them.
    return QDir(programFolder() + "/lang").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString translationFolder(const QString& language) {
    return programFolder() + "/lang/" + language;
}

// The tool's standard error is handed back so that a failing exit code can be shown with its
// reasons.
int stretchtoolInfo(const QString& exerciseFile, QString& complaints) {
    const movara::testing::ProgramRun run =
        movara::testing::RunProgram(programFolder() + "/stretchtool", {"info", exerciseFile});
    complaints = QString::fromUtf8(run.err);
    return run.exitCode;
}

// A hold long enough for a static stretch to help.
constexpr int kShortestHold = 15, kLongestHold = 20;

// "hold for 15 seconds" in a description: how long the text says a hold lasts.
std::vector<int> statedHolds(const QString& description) {
    std::vector<int> seconds;
    // Case-insensitive and global, so "Hold for 20 seconds" counts, and every statement in one
    // description is returned, duplicates included.
    static const QRegularExpression stated(R"(hold for (\d+) seconds)", QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : stated.globalMatch(description))
        seconds.push_back(match.captured(1).toInt());
    return seconds;
}

}  // namespace

// Walks every catalogued stretch and checks its file through stretchtool, its texts, its
// animation's frames and rate, its play time and holds, and its sibling sound and picture.
TEST(ShippedContent, EveryExercisePlaysAsItsFileClaims) {
    movara::testing::TempFolder folder;  // for the extracted animations
    const playback::StretchCatalogue catalogue = playback::LoadStretchList(programFolder());
    // Catalogue entries are numbered from 1 through NumStretchesOnDisk inclusive.
    ASSERT_GE(catalogue.NumStretchesOnDisk(), 18);
    int standing = 0, holding = 0;
    for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k) {
        const playback::StretchEntry& entry = catalogue.entry(k);
        SCOPED_TRACE(entry.FileName.toStdString());
        QString complaints;
        EXPECT_EQ(stretchtoolInfo(entry.FileName, complaints), 0) << complaints.toStdString();
        EXPECT_FALSE(entry.DisplayName.isEmpty());
        EXPECT_GT(entry.Description.size(), 40);
        EXPECT_GT(entry.PlaySeconds, 0);

        const QString animation = playback::ExtractAnimation(entry.FileName);
        const std::optional<platform::VideoInfo> video = platform::ReadVideoInfo(animation);
        ASSERT_TRUE(video);
        // The frame count in the video header must match what actually decodes. The file is
        // removed once it has been read.
        EXPECT_EQ(platform::CountDecodedFrames(animation), video->frameCount);
        EXPECT_GE(video->frameRate, 12.0);
        EXPECT_LE(video->frameRate, 15.0);
        QFile::remove(animation);

        // The exercise ends at the end of a loop, holds or not.
        const double loops = (entry.PlaySeconds + 1) * video->frameRate / static_cast<double>(video->frameCount);
        EXPECT_NEAR(loops, std::round(loops), 1e-6) << "play time is not a whole number of loops less a second";

        // A pause point of 0 means no hold, so an exercise holds when either point is positive.
        const bool holds = entry.PausePoint1 > 0 || entry.PausePoint2 > 0;
        // Each point, zero included, must lie inside one loop.
        for (const int hold : {entry.PausePoint1, entry.PausePoint2})
            EXPECT_LT(hold, video->frameCount);
        // With holds, the default pause must be 15 to 20 seconds and the text must state it. Every
        // stated hold must equal DefaultPauseSeconds, so text stating 15 against a default of 20
        // fails, as does any stated hold on an exercise without holds.
        const std::vector<int> stated = statedHolds(entry.Description);
        if (holds) {
            EXPECT_GE(entry.DefaultPauseSeconds, kShortestHold);
            EXPECT_LE(entry.DefaultPauseSeconds, kLongestHold);
            EXPECT_FALSE(stated.empty()) << "the description does not say how long to hold";
        }
        for (const int seconds : stated)
            EXPECT_TRUE(holds && seconds == entry.DefaultPauseSeconds)
                << "the description says \"hold for " << seconds << " seconds\"";
        // These tallies are checked once the loop has run: at least 2 standing exercises and 4
        // with holds.
        standing += entry.Standing ? 1 : 0;
        holding += holds ? 1 : 0;

        // Dropping three characters keeps the dot, so the sibling files share the stem and differ
        // only in extension.
        const QString stem = entry.FileName.chopped(3);
        EXPECT_TRUE(isWave(stem + "wav"));
        EXPECT_TRUE(firstBytes(stem + "bmp", 2) == "BM");
    }
    EXPECT_GE(standing, 2);
    EXPECT_GE(holding, 4);
}

TEST(ShippedContent, SoundsMessageImagesAndBirds) {
    const QDir program(programFolder());
    EXPECT_TRUE(isWave(program.filePath("stretch.wav")));
    EXPECT_TRUE(isWave(program.filePath("done.wav")));
    // Every .wav in Sounds must be a real RIFF wave, and there must be at least two.
    const QStringList backgrounds = QDir(program.filePath("Sounds")).entryList({"*.wav"}, QDir::Files);
    EXPECT_GE(backgrounds.size(), 2);
    for (const QString& sound : backgrounds)
        EXPECT_TRUE(isWave(program.filePath("Sounds/" + sound))) << sound.toStdString();

    // The splash images keep a .DAT name but must hold bitmap data, which starts with "BM".
    const QStringList images = program.entryList({"SPLASH*.DAT"}, QDir::Files);
    EXPECT_GE(images.size(), 3);
    for (const QString& image : images)
        EXPECT_EQ(firstBytes(program.filePath(image), 2), "BM") << image.toStdString();

    const QDir birds(program.filePath("BirdSongs"));
    const QStringList pictures = birds.entryList({"*.jpg"}, QDir::Files);
    EXPECT_GE(pictures.size(), 2);
    for (const QString& picture : pictures) {
        const QString stem = birds.filePath(picture.chopped(3));
        // Each bird needs a JPEG, which starts with the bytes FF D8, plus a bitmap and a wave file
        // of the same stem.
        EXPECT_TRUE(firstBytes(stem + "jpg", 2) == "\xFF\xD8") << picture.toStdString();
        EXPECT_EQ(firstBytes(stem + "bmp", 2), "BM") << picture.toStdString();
        EXPECT_TRUE(isWave(stem + "wav")) << picture.toStdString();
    }
}

// The help pages open in a browser on a machine that may be offline, and must not reach
// out for anything.
TEST(ShippedContent, HelpPagesAreSelfContained) {
    // Flags any src or href whose value does not start with '#' or is empty, relative links
    // included, as well as any <link, url( or @import. href="#top" passes, while href="Ergo.html"
    // is reported.
    const QRegularExpression external(R"((src|href)\s*=\s*["']?(?![#"'])|<link|url\(|@import)",
                                      QRegularExpression::CaseInsensitiveOption);
    // English pages sit in the program folder and are tagged "en". Each translation's folder name
    // must equal the page's html lang attribute.
    std::vector<std::pair<QString, QString>> folders = {{"en", programFolder()}};
    for (const QString& language : translations())
        folders.emplace_back(language, translationFolder(language));
    for (const auto& [language, folder] : folders) {
        for (const char* page : {"Vuzuzev.html", "Ergo.html"}) {
            SCOPED_TRACE(QDir(folder).filePath(page).toStdString());
            QFile file(QDir(folder).filePath(page));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(text.contains("<html lang=\"" + language + "\">"));
            EXPECT_TRUE(text.contains("<title>"));
            const QRegularExpressionMatch reference = external.match(text);
            EXPECT_FALSE(reference.hasMatch()) << reference.captured().toStdString();
        }
    }
}

// content/lang/required-keys.txt names every text that code looks up; each must have
// its line in the shipped language file.
TEST(ShippedContent, LanguageFilesHoldEveryTextTheProgramsLookUp) {
    QFile list(qEnvironmentVariable("MOVARA_SOURCE_DIR") + "/content/lang/required-keys.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, LangTable> files;
    // Line format "FILE form,control", where control may be empty; captures are the file, the form
    // (no comma or space) and the optional control.
    const QRegularExpression line(R"(^(\S+)\s+([^,\s]+)\s*,\s*(\S*)\s*$)");
    int checked = 0;
    while (!list.atEnd()) {
        const QString text = QString::fromUtf8(list.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << "unreadable line: " << text.toStdString();
        const QString fileName = match.captured(1);
        // Each language file is loaded once, the first time it is named; operator[] creates the
        // table that LoadLanguage then fills.
        if (!files.contains(fileName))
            ASSERT_EQ(LoadLanguage(files[fileName], programFolder(), fileName), LanguageFileStatus::Read)
                << fileName.toStdString();
        const LangTable& table = files[fileName];
        const QString form = match.captured(2).toLower();
        QString control = match.captured(3).toLower();
        const bool tooltip = control.endsWith(".tooltip");
        // Eight is the length of ".tooltip", so "x.tooltip" becomes "x" and additionally requires
        // a non-empty tooltip.
        control.chop(tooltip ? 8 : 0);
        ++checked;
        // An empty control names a message, which is looked up by form name alone.
        if (control.isEmpty()) {
            EXPECT_FALSE(GetLangText(table, form).isEmpty()) << "no message text " << text.toStdString();
            continue;
        }
        const std::vector<LangEntry>& entries = table.entries();
        // The required keys were lowercased, but the table's FormName and ControlKey are compared
        // exactly as loaded.
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const LangEntry& e) {
            return e.FormName == form && e.ControlKey == control;
        });
        EXPECT_TRUE(found != entries.end()) << "no line for " << text.toStdString();
        if (found != entries.end() && tooltip)
            EXPECT_FALSE(found->ToolTip.isEmpty()) << "no tooltip for " << text.toStdString();
    }
    // Guards against a list that is empty or only comments passing silently.
    EXPECT_GT(checked, 100);
}

namespace {

// What a text must keep in every language: its numbered arguments, its line breaks and
// whether it has an access key.
QStringList markersOf(const QString& text) {
    // Sorting makes the comparison ignore order, but duplicates stay, so a text using %1 twice
    // must do so in every language.
    static const QRegularExpression marker(R"(%\d|%s|%d|\r\n|&(?!&))");
    QStringList markers;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        markers << match.captured();
    markers.sort();
    return markers;
}

QChar accessKeyOf(const QString& caption) {
    // Takes the first '&' not preceded by '&' and followed by neither '&' nor space. "Save &&
    // &Quit" yields 'q'. Case folding makes "&Open" and "&options" clash.
    static const QRegularExpression key(R"((?:^|[^&])&([^&\s]))");
    const QRegularExpressionMatch match = key.match(caption);
    return match.hasMatch() ? match.captured(1).at(0).toCaseFolded() : QChar();
}

// Uses EXPECT rather than ASSERT, so a failed load is reported and an empty table lets the test
// carry on.
LangTable loaded(const QString& folder, const QString& fileName) {
    LangTable table;
    EXPECT_EQ(LoadLanguage(table, folder, fileName), LanguageFileStatus::Read) << folder.toStdString();
    return table;
}

// Searches only the wanted form's entries and matches ControlKey exactly; returns null when there
// is none.
const LangEntry* entryFor(const LangTable& table, const LangEntry& wanted) {
    for (const qsizetype position : table.entriesOf(wanted.FormName)) {
        const LangEntry& entry = table.entries()[static_cast<std::size_t>(position)];
        if (entry.ControlKey == wanted.ControlKey)
            return &entry;
    }
    return nullptr;
}

}  // namespace

// A translation holds every text of the English file, and nothing the programs would
// never look up; each text keeps the English one's arguments, line breaks and access key.
TEST(ShippedContent, TranslationsHoldEveryEnglishText) {
    ASSERT_TRUE(translations().contains("de"));
    ASSERT_TRUE(translations().contains("fr"));
    for (const QString& language : translations()) {
        for (const char* fileName : {"VUZUZEV.LNG", "TRACK.LNG"}) {
            SCOPED_TRACE((language + "/" + fileName).toStdString());
            const LangTable english = loaded(programFolder(), fileName);
            const LangTable translated = loaded(translationFolder(language), fileName);
            for (const LangEntry& entry : english.entries()) {
                const std::string target = (entry.FormName + "," + entry.ControlKey).toStdString();
                const LangEntry* found = entryFor(translated, entry);
                if (!found) {
                    ADD_FAILURE() << "no line for " << target;
                    continue;
                }
                // Whitespace-only counts as empty, and a translation must be empty exactly where
                // English is.
                EXPECT_EQ(found->Text.trimmed().isEmpty(), entry.Text.trimmed().isEmpty()) << target;
                EXPECT_EQ(found->ToolTip.trimmed().isEmpty(), entry.ToolTip.trimmed().isEmpty()) << target;
                EXPECT_EQ(markersOf(found->Text), markersOf(entry.Text)) << target;
                EXPECT_EQ(markersOf(found->ToolTip), markersOf(entry.ToolTip)) << target;
            }
            // The reverse direction: every translated line must exist in English.
            for (const LangEntry& entry : translated.entries())
                EXPECT_TRUE(entryFor(english, entry))
                    << "not in the English file: " << (entry.FormName + "," + entry.ControlKey).toStdString();
        }
    }
}

// Alt and a letter must press one control: no two captions of a window, and no two items
// of the tray menu, share an access key.
TEST(ShippedContent, AccessKeysAreUniqueInEveryWindow) {
    std::vector<QString> folders = {programFolder()};
    for (const QString& language : translations())
        folders.push_back(translationFolder(language));
    const QStringList trayMenu = {"openmovara", "optionsmovara", "endsession", "quitmovara"};
    for (const QString& folder : folders) {
        for (const char* fileName : {"VUZUZEV.LNG", "TRACK.LNG"}) {
            SCOPED_TRACE((folder + "/" + fileName).toStdString());
            std::map<QString, std::map<QChar, QString>> keysByWindow;
            const LangTable table = loaded(folder, fileName);
            for (const LangEntry& entry : table.entries()) {
                // Empty-control entries are messages and skipped, except the four tray items,
                // which all share one "tray menu" group.
                const bool menuItem = entry.ControlKey.isEmpty() && trayMenu.contains(entry.FormName);
                if (entry.ControlKey.isEmpty() && !menuItem)
                    continue;
                const QChar key = accessKeyOf(entry.Text);
                if (key.isNull())
                    continue;
                const QString window = menuItem ? QStringLiteral("tray menu") : entry.FormName;
                // emplace fails when the key is already taken; taken then points to the earlier
                // caption, and both are reported.
                const auto [taken, added] = keysByWindow[window].emplace(key, entry.Text);
                EXPECT_TRUE(added) << window.toStdString() << ": \"" << entry.Text.toStdString() << "\" and \""
                                   << taken->second.toStdString() << "\"";
            }
        }
    }
}
