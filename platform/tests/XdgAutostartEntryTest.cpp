/*
 * Checks the autostart entry. enable writes a desktop file in the autostart folder under the XDG
 * config home, with an Exec line that runs the program with -STARTUP. disable removes that file
 * alone. isEnabled reads the file back and counts it as off when it is missing, hidden or switched
 * off. Failures return false, and errorString names the path involved. entryPath is static and
 * follows the folders TempFolder sets.
 */
#include "platform/linux/XdgAutostartEntry.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using movara::platform::XdgAutostartEntry;

namespace {

// Empty when there is no entry file.
QByteArray entryText() {
    QFile file(XdgAutostartEntry::entryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(XdgAutostartEntry, WritesAnEntryThatStartsTheProgramAtLogIn) {
    movara::testing::TempFolder folder;
    const QString program = folder.programDir() + "/movara";
    XdgAutostartEntry entry(program);
    EXPECT_EQ(XdgAutostartEntry::entryPath(), folder.xdgConfigHome() + "/autostart/movara.desktop");
    EXPECT_FALSE(entry.isEnabled());

    // The autostart folder does not exist yet.
    ASSERT_TRUE(entry.enable()) << entry.errorString().toStdString();
    EXPECT_TRUE(entry.isEnabled());
    EXPECT_EQ(entryText(),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Movara\n"
              "Exec=" +
                  program.toUtf8() +
                  " -STARTUP\n"
                  "Icon=movara\n"
                  "X-GNOME-Autostart-enabled=true\n");
    // Written again over itself, no stray copy is left beside it.
    ASSERT_TRUE(entry.enable());
    // Only the entry itself is in the folder after it is rewritten.
    EXPECT_EQ(QDir(folder.xdgConfigHome() + "/autostart").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"movara.desktop"});
}

// The command a session runs, read back from the Exec line: a path the desktop's command
// line would split or expand is quoted, and its escapes survive the string escapes.
TEST(XdgAutostartEntry, TheExecLineQuotesWhatTheDesktopWouldReadSpecially) {
    movara::testing::TempFolder folder;
    struct Case {
        QString program;
        QByteArray exec;
    };
    // Traced quoting rules. Spaces call for quotes. Inside quotes, a quote, dollar sign or
    // backtick gets a backslash, and the file's string escaping doubles that backslash again, so
    // one backslash in the path becomes four. A percent sign is doubled whether or not quotes are
    // needed. A tab calls for quotes and is written as \t. A relative path is made absolute
    // against the current directory.
    const Case cases[] = {
        {"/opt/movara/bin/movara", "/opt/movara/bin/movara -STARTUP"},
        {"/home/ann/My Programs/movara", "\"/home/ann/My Programs/movara\" -STARTUP"},
        {"/home/ann/a\"b$c`d/movara", "\"/home/ann/a\\\\\"b\\\\$c\\\\`d/movara\" -STARTUP"},
        {"/home/ann/back\\slash/movara", "\"/home/ann/back\\\\\\\\slash/movara\" -STARTUP"},
        {"/home/ann/100%/movara", "/home/ann/100%%/movara -STARTUP"},
        {"/home/ann/50% off/movara", "\"/home/ann/50%% off/movara\" -STARTUP"},
        {"/home/ann/tab\there/movara", "\"/home/ann/tab\\there/movara\" -STARTUP"},
        {"relative/movara", (QDir::currentPath() + "/relative/movara -STARTUP").toUtf8()},
        // A program that a log-in session finds by its name is written by its name.
        {"/usr/bin/env", "env -STARTUP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        XdgAutostartEntry entry(c.program);
        ASSERT_TRUE(entry.enable());
        const QByteArray text = entryText();
        // 6 is the length of "\nExec=", so start points at the first character of the command.
        const qsizetype start = text.indexOf("\nExec=") + 6;
        EXPECT_EQ(text.mid(start, text.indexOf('\n', start) - start), c.exec);
    }
}

// Desktop settings turn an entry off without removing it; a missing or odd entry is off.
TEST(XdgAutostartEntry, AnEntryTurnedOffElsewhereCountsAsOff) {
    movara::testing::TempFolder folder;
    struct Case {
        const char* what;
        QByteArray text;  // empty: no file
        bool enabled;
    };
    // Only the [Desktop Entry] group counts. Hidden=true or X-GNOME-Autostart-enabled=false turn
    // the entry off, the opposite settings leave it on, and Hidden in another group is ignored.
    const Case cases[] = {
        {"no entry", {}, false},
        {"plain", "[Desktop Entry]\nType=Application\nExec=movara -STARTUP\n", true},
        {"hidden", "[Desktop Entry]\nExec=movara -STARTUP\nHidden=true\n", false},
        {"not hidden", "[Desktop Entry]\nExec=movara -STARTUP\nHidden=false\n", true},
        {"switched off", "[Desktop Entry]\nExec=movara -STARTUP\nX-GNOME-Autostart-enabled=false\n", false},
        {"switched on", "[Desktop Entry]\nExec=movara -STARTUP\nX-GNOME-Autostart-enabled=true\n", true},
        {"hidden in another group", "[Desktop Action x]\nHidden=true\n[Desktop Entry]\nExec=movara\n", true},
    };
    XdgAutostartEntry entry(folder.programDir() + "/movara");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry is removed before each case so that an empty text leaves no file at all.
        QFile::remove(XdgAutostartEntry::entryPath());
        if (!c.text.isEmpty())
            folder.write("xdg-config/autostart/movara.desktop", c.text);
        EXPECT_EQ(entry.isEnabled(), c.enabled);
    }
    // A folder of that name is no entry.
    QFile::remove(XdgAutostartEntry::entryPath());
    // A directory at the entry path.
    QDir().mkpath(XdgAutostartEntry::entryPath());
    EXPECT_FALSE(entry.isEnabled());
}

TEST(XdgAutostartEntry, RemovingTakesOurEntryAloneAndAMissingOneIsNoFailure) {
    movara::testing::TempFolder folder;
    const QString other = folder.write("xdg-config/autostart/other.desktop", "[Desktop Entry]\nExec=other\n");
    XdgAutostartEntry entry(folder.programDir() + "/movara");
    ASSERT_TRUE(entry.enable());
    ASSERT_TRUE(entry.disable()) << entry.errorString().toStdString();
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_FALSE(QFileInfo::exists(XdgAutostartEntry::entryPath()));
    EXPECT_TRUE(QFileInfo::exists(other));
    // Disabling again with nothing to remove succeeds and leaves no error text.
    EXPECT_TRUE(entry.disable());
    EXPECT_TRUE(entry.errorString().isEmpty());
}

TEST(XdgAutostartEntry, AFailureSaysWhyAndLeavesNoEntry) {
    movara::testing::TempFolder folder;
    // A file where the autostart folder belongs.
    folder.write("xdg-config/autostart", "not a folder");
    XdgAutostartEntry entry(folder.programDir() + "/movara");
    // enable fails because the autostart folder cannot be made; the error names that folder, and
    // no entry is left.
    EXPECT_FALSE(entry.enable());
    EXPECT_TRUE(entry.errorString().contains(folder.xdgConfigHome() + "/autostart"))
        << entry.errorString().toStdString();
    EXPECT_FALSE(entry.isEnabled());
}
