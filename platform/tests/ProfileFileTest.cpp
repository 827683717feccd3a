/*
 * Checks the profile-file reader and writer against a hand-written INI text. Section and key
 * lookups ignore case; integers take their leading number, clamped to the int range, or the
 * default; texts are trimmed, unquoted and cut to the buffer size including its NUL. A write
 * replaces one key in place and keeps comments and other sections.
 */
#include "platform/ProfileFile.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace movara::platform;

namespace {

// Covers spaces around values, text after a number, a value too large for int, a quoted value with
// spaces, and a key repeated in another case.
const QByteArray kIni =
    "; settings written by hand\n"
    "[Setup]\n"
    "Interval=45\n"
    "Sound = 2 \n"
    "Trailing=12 minutes\n"
    "Negative=-3\n"
    "Word=often\n"
    "Empty=\n"
    "Huge=99999999999999999999\n"
    "LogFile=  \"/home/ann/My Tracker.stt\"  \n"
    "Long=abcdefghij\n"
    "Twice=first\n"
    "Single='quoted'\n"
    "twice=second\n"
    "[Other]\n"
    "Key=kept\n";

}  // namespace

TEST(ProfileFile, ReadsNumbersAndTextsAsTheProfileServiceDoes) {
    movara::testing::TempFolder folder;
    const auto ini = OpenProfileFile(folder.write("config/Vuzuzev.INI", kIni));
    struct IntCase {
        const char* section;
        const char* key;
        int want;
    };
    // "Trailing=12 minutes" reads as 12. "Word=often", "Empty=" and any missing key or section
    // give the default -1. "Huge" stops at INT32_MAX.
    const IntCase ints[] = {
        {"Setup", "Interval", 45},   {"SETUP", "interval", 45},    {"Setup", "Sound", 2},  {"Setup", "Trailing", 12},
        {"Setup", "Negative", -3},   {"Setup", "Word", -1},        {"Setup", "Empty", -1}, {"Setup", "Missing", -1},
        {"Nowhere", "Interval", -1}, {"Setup", "Huge", INT32_MAX},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(ini->readInt(c.section, c.key, -1), c.want) << c.section << "/" << c.key;

    struct TextCase {
        const char* key;
        int buffer;
        const char* want;
    };
    // Buffer 1 holds only the NUL, so the result is empty. A missing key's fallback is cut to the
    // buffer the same way: four bytes give "fal". Single quotes are stripped like double ones.
    const TextCase texts[] = {
        {"LogFile", 256, "/home/ann/My Tracker.stt"},
        {"Long", 4, "abc"},  // a buffer of 4 holds three characters and the NUL
        {"Long", 1, ""},
        {"Empty", 10, ""},
        {"Missing", 10, "fallback"},
        {"Missing", 4, "fal"},
        {"Twice", 10, "first"},  // a repeated key: its first line counts
        {"Single", 10, "quoted"},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(ini->readString("setup", c.key, "fallback", c.buffer), c.want) << c.key;
}

TEST(ProfileFile, WritingOneKeyKeepsTheRest) {
    movara::testing::TempFolder folder;
    const QString path = folder.write("config/Vuzuzev.INI", kIni);
    // Each write opens the file anew. The PauseAni section does not exist yet and must be added.
    ASSERT_TRUE(OpenProfileFile(path)->writeString("pauseani", "Vuzuzev12", "30"));
    ASSERT_TRUE(OpenProfileFile(path)->writeString("SETUP", "interval", "50"));

    const auto ini = OpenProfileFile(path);
    EXPECT_EQ(ini->readInt("PauseAni", "Vuzuzev12", 0), 30);
    EXPECT_EQ(ini->readInt("Setup", "Interval", 0), 50);
    EXPECT_EQ(ini->readString("Other", "Key", "", 10), "kept");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("; settings written by hand"));
    // "nterval" matches the key whatever the case of its first letter. A count of 1 shows that the
    // write replaced the line instead of adding a second one.
    EXPECT_EQ(text.count("nterval"), 1);

    // After this write, a read of the key in any case gives the new value, although the file held
    // two lines matching it.
    ASSERT_TRUE(OpenProfileFile(path)->writeString("Setup", "Twice", "third"));
    EXPECT_EQ(OpenProfileFile(path)->readString("Setup", "TWICE", "", 10), "third");
}

TEST(ProfileFile, AMissingFileReadsAsEmptyAndIsCreatedByAWrite) {
    movara::testing::TempFolder folder;
    const QString path = folder.configDir() + "/Vuzuzev.INI";
    EXPECT_EQ(OpenProfileFile(path)->readInt("Setup", "Interval", 30), 30);
    // Reading a missing file does not create it.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(OpenProfileFile(path)->writeString("Setup", "Interval", "20"));
    EXPECT_EQ(OpenProfileFile(path)->readInt("Setup", "Interval", 30), 20);
    // The write fails when the file's folder does not exist.
    EXPECT_FALSE(OpenProfileFile(folder.path() + "/no/such/folder/x.ini")->writeString("A", "B", "C"));
}
