/*
 * Checks that file lookups ignore letter case but return the name as spelled on disk. Hidden files
 * are skipped, and missing files or folders yield an empty path. Sound file names are recognised
 * by their extension in any case.
 */
#include <gtest/gtest.h>

#include "common/ContentFiles.h"
#include "testing/TempFolder.h"

using namespace movara;

TEST(ContentFiles, FoundInAnyLetterCaseAndNamedAsOnDisk) {
    movara::testing::TempFolder folder;
    const QString program = folder.programDir();
    // Two spellings of robin.jpg sit side by side, which only a case-sensitive file system allows,
    // to test which spelling is chosen.
    for (const char* name : {"STRTCH01.dat", "strtch02.DAT", "Robin.JPG", "robin.jpg", "Lark.JPG", ".hidden.wav"})
        folder.write(QStringLiteral("program/") + name, "x");

    const FolderInAnyCase listing(program);
    struct Case {
        const char* asked;
        const char* found;
    };
    const Case cases[] = {
        {"STRTCH01.dat", "STRTCH01.dat"}, {"strtch01.DAT", "STRTCH01.dat"},
        {"STRTCH02.dat", "strtch02.DAT"}, {"robin.jpg", "robin.jpg"},  // the exact spelling wins
        {"Robin.JPG", "Robin.JPG"},       {"ROBIN.Jpg", "Robin.JPG"},  // else the first by character code
        {"lark.jpg", "Lark.JPG"},         {".HIDDEN.wav", nullptr},    // hidden files are no content
        {"STRTCH03.dat", nullptr},
    };
    for (const Case& c : cases) {
        const QString want = c.found ? program + "/" + c.found : QString();
        EXPECT_EQ(listing.filePath(c.asked), want) << c.asked;
        // FolderInAnyCase and FileInAnyCase must agree on every case.
        EXPECT_EQ(FileInAnyCase(program + "/" + c.asked), want) << c.asked;
    }
    EXPECT_EQ(FolderInAnyCase(program + "/missing").filePath("x"), QString());
    EXPECT_EQ(FileInAnyCase(program + "/missing/Robin.JPG"), QString());
}

TEST(ContentFiles, SoundFileNamesInAnyLetterCase) {
    struct Case {
        const char* name;
        bool sound;
    };
    for (const Case& c : {Case{"a.mp3", true}, Case{"a.WAV", true}, Case{"a.Wma", true}, Case{"a.jpg", false},
                          Case{"mp3", false}, Case{"a.mp3.bak", false}})
        EXPECT_EQ(IsSoundFileName(QString::fromLatin1(c.name)), c.sound) << c.name;
}
