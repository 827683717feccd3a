/*
 * Checks where SystemPaths places its folders. TempFolder's overrides redirect them; without the
 * config override, the settings folder lies below XDG_CONFIG_HOME and is created. TempFileName
 * makes empty files with distinct names.
 */
#include "platform/SystemPaths.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

using namespace movara::platform;

TEST(SystemPaths, FollowTheOverrides) {
    movara::testing::TempFolder folder;
    EXPECT_EQ(ProgramDirectory(), folder.programDir());
    // Unlike the other two, this folder ends with a slash.
    EXPECT_EQ(WindowsDirectory(), folder.configDir() + "/");
    EXPECT_EQ(DataDirectory(), folder.dataDir());
}

TEST(SystemPaths, DefaultSettingsFolderIsBelowXdgConfigHome) {
    movara::testing::TempFolder folder;
    qunsetenv("MOVARA_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8() + "/xdg");
    EXPECT_EQ(WindowsDirectory(), folder.path() + "/xdg/Quenlo/");
    EXPECT_TRUE(QFileInfo(folder.path() + "/xdg/Quenlo").isDir());
}

TEST(TempFileName, ExtensionsAndUniqueness) {
    movara::testing::TempFolder folder;
    struct Case {
        const char* extension;
        const char* suffix;
    };
    // The leading dot is optional, letter case is kept, and an empty extension gives .tmp.
    const Case cases[] = {{"avi", ".avi"}, {".avi", ".avi"}, {"Avi", ".Avi"}, {"", ".tmp"}};
    for (const Case& c : cases) {
        const QString name = TempFileName(c.extension);
        EXPECT_TRUE(name.endsWith(c.suffix)) << name.toStdString();
        EXPECT_TRUE(QFileInfo(name).fileName().startsWith("STR"));
        EXPECT_EQ(QFileInfo(name).absolutePath(), folder.tempDir());
        EXPECT_TRUE(QFileInfo(name).isFile());
        EXPECT_EQ(QFileInfo(name).size(), 0);
    }
    // Another extension leaves no stray .tmp file behind.
    EXPECT_EQ(QDir(folder.tempDir()).entryList({"*.tmp"}, QDir::Files).size(), 1);
    QSet<QString> names;
    for (int i = 0; i < 200; ++i)
        names.insert(TempFileName("avi"));
    // 200 calls must yield 200 distinct names.
    EXPECT_EQ(names.size(), 200);
}
