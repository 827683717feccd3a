/*
 * Builds exercise files in a temporary program folder from an encoded head followed by animation
 * bytes, then checks what the catalogue, the description trailer, the pause override lookup,
 * animation extraction and file writing make of them. Each test writes its own files, so none
 * depends on another's order. Damaged and truncated files are part of the inputs, because the
 * catalogue must still list what it can and drop what it cannot read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchDescription.h"
#include "movara/playback/StretchFile.h"
#include "platform/ProfileFile.h"
#include "testing/TempFolder.h"

using namespace movara::playback;

namespace {

// std::string::resize both pads with spaces and cuts, so the result is always exactly size
// characters long.
std::string padded(std::string text, size_t size) {
    text.resize(size, ' ');
    return text;
}

// With the default four-byte animation the file is only just longer than a head, which is enough
// for the catalogue to accept it.
QByteArray exerciseFile(const std::string& name, const std::string& descriptionField, int32_t playSeconds,
                        const QByteArray& animation = "RIFF") {
    const std::string head = EncodeStretchHead({name, descriptionField, playSeconds});
    return QByteArray(head.data(), static_cast<qsizetype>(head.size())) + animation;
}

// Byte i is (i*7 + i/256) cut to a char; the i/256 term shifts each 256-byte block, so i=0 gives 0
// but i=256 gives 1, and a dropped or repeated block shows up as a mismatch.
QByteArray patternBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 256);
    return bytes;
}

}  // namespace

// Entries are numbered from 1 in ascending stretch-number order, so files 01, 03 and 07 become
// entries 1, 2 and 3.
TEST(StretchCatalogue, EntriesFollowTheFilesPresentAndSkipShortOnes) {
    movara::testing::TempFolder folder;
    folder.write("program/STRTCH01.dat", exerciseFile("Neck turn", padded("Turn", 1024), 20));
    folder.write("program/STRTCH03.dat", exerciseFile("Shoulder roll", padded("Roll", 1024), 25));
    // Cutting the file to 1000 bytes leaves it shorter than a head with its 1024-byte description
    // field, so it is not catalogued at all.
    folder.write("program/STRTCH05.dat", exerciseFile("Cut off", padded("x", 1024), 25).left(1000));
    // A lower-case name with an upper-case extension is still recognised, and FileName keeps the
    // case found on disk.
    folder.write("program/strtch07.DAT", exerciseFile("Other case", padded("x", 1024), 25));

    const StretchCatalogue catalogue = LoadStretchList(folder.programDir());
    ASSERT_EQ(catalogue.NumStretchesOnDisk(), 3);
    EXPECT_EQ(catalogue.entry(3).StretchNumber, 7);
    EXPECT_EQ(catalogue.entry(3).FileName, folder.programDir() + "/strtch07.DAT");
    EXPECT_EQ(catalogue.entry(2).StretchNumber, 3);
    EXPECT_EQ(catalogue.entry(2).DisplayName, "Shoulder roll");
    EXPECT_EQ(catalogue.entry(2).Description, "Roll");
    EXPECT_EQ(catalogue.entry(2).PlaySeconds, 25);
    EXPECT_EQ(catalogue.entry(2).FileName, folder.programDir() + "/STRTCH03.dat");
    EXPECT_EQ(catalogue.indexOfNumber(3), 2);
    // indexOfNumber returns 0 for a stretch number that has no file.
    EXPECT_EQ(catalogue.indexOfNumber(2), 0);
    // Indices outside 1..NumStretchesOnDisk give an empty default entry instead of failing.
    EXPECT_EQ(catalogue.entry(4).PlaySeconds, 0);
    EXPECT_TRUE(catalogue.entry(0).FileName.isEmpty());
}

TEST(StretchCatalogue, DamagedHeadsAreCataloguedAsFarAsTheyMakeSense) {
    movara::testing::TempFolder folder;
    std::string garbage(1024, '\0');
    garbage.replace(0, 5, "Bend\x01");
    // The name carries an embedded NUL and the description is NULs after "Bend\x01"; the NUL in
    // the name comes back as a space, the trailing NULs are dropped and the control byte is kept.
    folder.write("program/STRTCH01.dat", exerciseFile(std::string("Na\0me", 5), garbage, -5));
    // An out-of-range play time is read as 0, not clamped to the maximum, and a file with no
    // animation bytes is still catalogued.
    folder.write("program/STRTCH02.dat", exerciseFile("Forever", padded("x", 1024), 2000000000, QByteArray()));
    // A file of exactly head size filled with pattern bytes is still listed; only its play time is
    // rejected.
    folder.write("program/STRTCH03.dat", patternBytes(kStretchHeadSize));

    const StretchCatalogue catalogue = LoadStretchList(folder.programDir());
    ASSERT_EQ(catalogue.NumStretchesOnDisk(), 3);
    EXPECT_EQ(catalogue.entry(1).DisplayName, "Na me");
    EXPECT_EQ(catalogue.entry(1).Description, "Bend\x01");
    EXPECT_EQ(catalogue.entry(1).PlaySeconds, 0);
    EXPECT_EQ(catalogue.entry(2).PlaySeconds, 0);
    EXPECT_EQ(catalogue.entry(3).PlaySeconds, 0);  // stored bytes C4 CB D2 D9: below 0
}

// A trailer is a bar, three five-digit numbers and a flag, ending the field; "|000120003000005Y"
// reads as pause points 12 and 30, pause 5 seconds, standing.
TEST(StretchDescription, TrailerAndFinalY) {
    struct Case {
        const char* name;
        std::string field;
        StretchSettings settings;
        std::string text;
    };
    const std::string trailerOnly = padded("Lift your arms", 1007) + "|000120003000005Y";
    const Case cases[] = {
        {"full trailer", trailerOnly, {12, 30, 5, true}, "Lift your arms"},
        {"trailer, sitting", padded("Sit", 1007) + "|000000000000000 ", {0, 0, 0, false}, "Sit"},
        {"final Y without trailer", padded("Stand up", 1023) + "Y", {0, 0, 0, true}, "Stand up"},
        {"no settings", padded("Plain", 1024), {0, 0, 0, false}, "Plain"},
        {"earlier bar hides the trailer",
         padded("a|b", 1007) + "|000120003000005Y",
         {0, 0, 0, true},
         padded("a|b", 1007) + "|000120003000005"},
        {"garbage and signs in numbers", padded("G", 1007) + "|  12x-0004+0007 ", {12, 0, 7, false}, "G"},
        {"pause seconds clamped", padded("L", 1007) + "|000010000099999Y", {1, 0, kMaxPauseSeconds, true}, "L"},
        {"short field", "Y", {0, 0, 0, true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StretchDescription parsed = SplitDescription(c.field);
        EXPECT_EQ(parsed.settings.pausePoint1, c.settings.pausePoint1);
        EXPECT_EQ(parsed.settings.pausePoint2, c.settings.pausePoint2);
        EXPECT_EQ(parsed.settings.pauseSeconds, c.settings.pauseSeconds);
        EXPECT_EQ(parsed.settings.standing, c.settings.standing);
        EXPECT_EQ(parsed.text, c.text);
    }
}

// Compose pads the text so the trailer ends the field; text holding a bar or longer than 1007
// characters (1024 minus the 17-character trailer) is refused.
TEST(StretchDescription, ComposeWritesWhatSplitReads) {
    const StretchSettings settings{12, 30, 5, true};
    const std::optional<std::string> field = ComposeDescription("Lift your arms", settings, kDescriptionFieldSize);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->size(), 1024u);
    EXPECT_EQ(field->substr(1007), "|000120003000005Y");
    EXPECT_EQ(SplitDescription(*field).text, "Lift your arms");

    EXPECT_FALSE(ComposeDescription("a|b", settings, kDescriptionFieldSize));
    EXPECT_FALSE(ComposeDescription(std::string(1008, 'x'), settings, kDescriptionFieldSize));
    EXPECT_TRUE(ComposeDescription(std::string(1007, 'x'), settings, kDescriptionFieldSize));
}

// The trailer's pause of 5 is the default; a stored value replaces it only from 1 to 600, so 700,
// 0 and no value all keep 5, and stretch number 0 never asks.
TEST(ParseStretchInfo, PauseOverrideIsTakenOnlyFrom1To600Seconds) {
    const std::string field = padded("Hold", 1007) + "|000120003000005Y";
    struct Case {
        int n;
        std::optional<int> stored;
        int expected;
    };
    const Case cases[] = {{12, 700, 5}, {12, 8, 8}, {12, 600, 600}, {12, 0, 5}, {12, std::nullopt, 5}, {0, 8, 5}};
    for (const Case& c : cases) {
        // -1 in the trace stands for no stored value.
        SCOPED_TRACE(testing::Message() << "n " << c.n << " stored " << c.stored.value_or(-1));
        int askedFor = -1;
        StretchEntry entry;
        ParseStretchInfo(c.n, field, entry, [&](int n) {
            askedFor = n;
            return c.stored;
        });
        EXPECT_EQ(entry.PauseSeconds, c.expected);
        EXPECT_EQ(entry.DefaultPauseSeconds, 5);
        EXPECT_EQ(askedFor, c.n > 0 ? c.n : -1);
    }

    int asked = 0;
    StretchEntry withoutHolds;
    // With both pause points zero the exercise has no holds, so the override callback is never
    // called and the trailer's pause is used.
    ParseStretchInfo(4, padded("No holds", 1007) + "|000000000000005 ", withoutHolds, [&](int) {
        ++asked;
        return 8;
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(withoutHolds.PauseSeconds, 5);
}

// Only the [pauseani] section is read: the Vuzuzev12 key under [Tracker] is ignored, 700 for
// number 3 is out of range, and 14 has no key, so only number 12 gets 8.
TEST(LoadStretchList, TakesPauseLengthsFromTheSettingsFile) {
    movara::testing::TempFolder folder;
    const std::string holds = padded("Hold", 1007) + "|000120003000005Y";
    for (const char* name : {"program/STRTCH03.dat", "program/STRTCH12.dat", "program/STRTCH14.dat"})
        folder.write(name, exerciseFile("Held", holds, 20));
    const QString ini =
        folder.write("config/Vuzuzev.INI", "[Tracker]\r\nVuzuzev12=9\r\n[pauseani]\r\nvuzuzev3=700\r\nVuzuzev12=8\r\n");
    const std::unique_ptr<movara::platform::ProfileFile> settings = movara::platform::OpenProfileFile(ini);

    const StretchCatalogue catalogue = LoadStretchList(folder.programDir(), PauseAniOverride(*settings));
    ASSERT_EQ(catalogue.NumStretchesOnDisk(), 3);
    EXPECT_EQ(catalogue.entry(1).PauseSeconds, 5);
    EXPECT_EQ(catalogue.entry(2).PauseSeconds, 8);
    EXPECT_EQ(catalogue.entry(3).PauseSeconds, 5);
    EXPECT_EQ(catalogue.entry(2).DefaultPauseSeconds, 5);
}

// Each call writes a new .avi file holding exactly the bytes after the head; the size, not a
// multiple of 4096, checks that a partial last block is copied.
TEST(ExtractAnimation, CopiesEverythingAfterTheHeadToAFreshFile) {
    movara::testing::TempFolder folder;
    const QByteArray animation = patternBytes(3 * 4096 + 123);
    const QString exercise = folder.write("program/STRTCH01.dat", exerciseFile("N", padded("D", 1024), 10, animation));

    const QString first = ExtractAnimation(exercise);
    const QString second = ExtractAnimation(exercise);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith(".avi"));
    QFile extracted(first);
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), animation);

    // Counting the temp folder before and after shows that a failed extraction from a missing or
    // too-short file leaves no partial file.
    const int before = QDir(folder.tempDir()).count();
    EXPECT_TRUE(ExtractAnimation(folder.programDir() + "/STRTCH02.dat").isEmpty());
    EXPECT_TRUE(ExtractAnimation(folder.write("program/STRTCH03.dat", "short")).isEmpty());
    EXPECT_EQ(QDir(folder.tempDir()).count(), before);
}

TEST(StretchFile, WrittenFileReadsBack) {
    movara::testing::TempFolder folder;
    const QByteArray animation = patternBytes(5000);
    const QString avi = folder.write("in.avi", animation);
    const QString target = folder.programDir() + "/STRTCH42.dat";
    // The name is written into a 64-byte field; ReadStretchHead returns it padded with spaces,
    // unlike the catalogue, which trims it.
    ASSERT_TRUE(WriteStretchFile(target, {"Eye rest", padded("Look far away", 1024), 30}, avi));

    const std::optional<StretchHead> head = ReadStretchHead(target);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->name, padded("Eye rest", 64));
    EXPECT_EQ(head->playSeconds, 30);
    const QString copy = folder.path() + "/out.avi";
    ASSERT_TRUE(CopyAnimation(target, copy));
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), animation);

    // A missing source animation makes the write fail and leaves no exercise file behind.
    EXPECT_FALSE(
        WriteStretchFile(folder.programDir() + "/STRTCH43.dat", {"x", "y", 1}, folder.path() + "/missing.avi"));
    EXPECT_FALSE(QFile::exists(folder.programDir() + "/STRTCH43.dat"));
    EXPECT_EQ(StretchFileName(7), "STRTCH07.dat");
    struct Case {
        const char* name;
        int number;
    };
    // A number needs exactly two digits from 01 to 99 and is matched in any letter case; anything
    // else gives 0.
    for (const Case& c : {Case{"STRTCH07.dat", 7}, Case{"strtch07.DAT", 7}, Case{"STRTCH99.dat", 99},
                          Case{"STRTCH7.dat", 0}, Case{"STRTCH00.dat", 0}, Case{"wrist.dat", 0}})
        EXPECT_EQ(StretchNumberOfFileName(c.name), c.number) << c.name;
}
