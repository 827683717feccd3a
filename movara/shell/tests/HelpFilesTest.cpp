/*
 * Tests FindHelpFile and OpenHelp against files written into a temporary program folder.
 * FindHelpFile matches the base name and extension in any letter case, prefers an .html page to a
 * .chm, and a .chm to a .hlp, and returns the path spelled as the file is. OpenHelp succeeds only
 * when a file is found and the viewer starts it.
 */
#include "movara/shell/HelpFiles.h"
#include "platform/fake/FakeHelpViewer.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using movara::shell::FindHelpFile;
using movara::shell::OpenHelp;

TEST(HelpFiles, APageComesFirstThenCompiledThenClassicHelpInAnyCase) {
    struct Case {
        QStringList files;
        QString found;  // empty: none
    };
    // Near misses find nothing: .htm, .txt, a page of another name and .html.bak are all passed
    // over, and an empty folder gives an empty string.
    const Case cases[] = {
        {{"Vuzuzev.hlp", "Vuzuzev.chm", "Vuzuzev.html"}, "Vuzuzev.html"},
        {{"Vuzuzev.hlp", "VUZUZEV.CHM"}, "VUZUZEV.CHM"},
        {{"vuzuzev.HLP"}, "vuzuzev.HLP"},
        {{"Vuzuzev.htm", "Vuzuzev.txt", "Ergo.html", "Vuzuzev.html.bak"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        movara::testing::TempFolder folder;
        for (const QString& file : c.files)
            folder.write("program/" + file, "help");
        const QString expected = c.found.isEmpty() ? QString() : QDir(folder.programDir()).filePath(c.found);
        EXPECT_EQ(FindHelpFile(folder.programDir(), "Vuzuzev"), expected);
    }
}

TEST(HelpFiles, AFolderOfTheHelpFilesNameIsNoHelp) {
    movara::testing::TempFolder folder;
    // A directory named like the page is skipped, so the compiled help is returned instead.
    QDir(folder.programDir()).mkpath("Ergo.html");
    folder.write("program/Ergo.chm", "help");
    EXPECT_EQ(FindHelpFile(folder.programDir(), "Ergo"), folder.programDir() + "/Ergo.chm");
}

TEST(HelpFiles, OpenHelpSucceedsOnlyWhenAFileExistsAndItsViewerStarts) {
    movara::testing::TempFolder folder;
    const QString page = folder.write("program/ERGO.Html", "<p>hints</p>");
    movara::platform::FakeHelpViewer viewer;

    EXPECT_TRUE(OpenHelp(folder.programDir(), "Ergo", viewer));
    // A name with no file never reaches the viewer: only the one page is recorded as opened.
    EXPECT_FALSE(OpenHelp(folder.programDir(), "Vuzuzev", viewer));
    EXPECT_EQ(viewer.opened, QStringList{page});

    // With the viewer failing to start, an existing page still gives false.
    viewer.starts = false;
    EXPECT_FALSE(OpenHelp(folder.programDir(), "Ergo", viewer));
}

}  // namespace
