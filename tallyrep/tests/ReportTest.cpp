/*
 * Tests of LoadTracker and ActionTexts. LoadTracker turns a tracker file into a ReportTable of
 * rows and per-code counts, limited to a ReportRange, and reports any trailing bytes that do not
 * form a whole record. The tests cover range bounds, empty and cut files, and counts above the
 * 16-bit limit. They also check that loading or exporting never creates, rewrites or touches the
 * tracker. The last test fixes how ActionTexts maps codes to language texts, including negative
 * codes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"
#include "tallyrep/report/ActionTexts.h"
#include "tallyrep/report/ExportReport.h"
#include "tallyrep/report/ReportTable.h"
#include "tallyrep/tests/TrackerFixture.h"
#include "testing/TempFolder.h"

using namespace movara;
using namespace movara::tallyrep;
using movara::tallyrep::testing::Answer;
using movara::tallyrep::testing::TrackerBytes;

namespace {

// Day numbers of March 2026 (computed when used: the day numbering is set up at start).
int16_t mar(int day) {
    return static_cast<int16_t>(DayNumberOf(QDate(2026, 3, day)));
}

// Collects the listed day numbers in row order, so that each case compares the kept days as one
// vector.
std::vector<int16_t> daysOf(const ReportTable& table) {
    std::vector<int16_t> days;
    for (const ReportRow& row : table.rows())
        days.push_back(row.DayNumber);
    return days;
}

}  // namespace

TEST(LoadTracker, KeepsTheDaysOfTheRange) {
    movara::testing::TempFolder folder;
    // The records for day 0 and day -5 must never be listed, whatever range is used.
    const QString path =
        folder.write("t.STT", TrackerBytes({Answer(mar(4), 100, 1), Answer(0, 200, 1), Answer(mar(5), 300, 3),
                                            Answer(mar(6), 400, 4), Answer(-5, 500, 1)}));
    struct Case {
        const char* what;
        ReportRange range;
        std::vector<int16_t> days;
    };
    // A range of {0, 0} means no restriction. From after To selects nothing, and a lower bound of
    // 1 still leaves out day 0.
    const Case cases[] = {
        {"no restriction skips day numbers below 1", {0, 0}, {mar(4), mar(5), mar(6)}},
        {"From = To lists that day", {mar(5), mar(5)}, {mar(5)}},
        {"both bounds included", {mar(4), mar(5)}, {mar(4), mar(5)}},
        {"From after To keeps nothing", {mar(6), mar(4)}, {}},
        {"a range down to day 1 never takes day 0", {1, mar(4)}, {mar(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult result = LoadTracker(path, c.range);
        ASSERT_EQ(result.status, LoadStatus::Loaded);
        EXPECT_EQ(daysOf(result.table), c.days);
    }
}

TEST(LoadTracker, EmptyFileListsNothingAndCountsZero) {
    movara::testing::TempFolder folder;
    const LoadResult result = LoadTracker(folder.write("empty.STT", {}), {});
    ASSERT_EQ(result.status, LoadStatus::Loaded);
    EXPECT_TRUE(result.table.rows().empty());
    // Every count slot must be zero, not just the ones that have labels.
    for (int code = 0; code < ActionCounts::kCodes; ++code)
        EXPECT_EQ(result.table.counts().of(code), 0);
    EXPECT_EQ(result.trailingBytes, 0);
}

TEST(LoadTracker, CountsEveryCodeExactlyBeyondSixteenBits) {
    movara::testing::TempFolder folder;
    QByteArray bytes;
    // Repeating one encoded record 40000 times pushes the count of code 1 above 32767, the largest
    // signed 16-bit value, so a narrow counter would wrap.
    const QByteArray one = TrackerBytes({Answer(mar(5), 100, 1)});
    for (int i = 0; i < 40000; ++i)
        bytes += one;
    // Code -1 is still listed as a row, giving 40003 rows in all.
    bytes += TrackerBytes({Answer(mar(5), 1, 9), Answer(mar(5), 2, 2), Answer(mar(5), 3, -1)});
    const LoadResult result = LoadTracker(folder.write("big.STT", bytes), {});
    EXPECT_EQ(result.table.rows().size(), 40003u);
    EXPECT_EQ(result.table.counts().of(1), 40000);
    EXPECT_EQ(result.table.counts().of(2), 1);  // listed, but no count label shows it
    EXPECT_EQ(result.table.counts().of(9), 1);
}

TEST(LoadTracker, GivesTheWholeRecordsOfACutFileAndCountsTheTail) {
    movara::testing::TempFolder folder;
    const QByteArray whole = TrackerBytes({Answer(mar(4), 100, 1, "ann"), Answer(mar(5), 200, 6, "bob")});
    // The 100 bytes taken from the start of a second copy form an incomplete record. Only the two
    // whole records are listed, and the cut bytes are reported as trailingBytes.
    const LoadResult result = LoadTracker(folder.write("cut.STT", whole + whole.left(100)), {});
    ASSERT_EQ(result.table.rows().size(), 2u);
    EXPECT_EQ(result.table.name(result.table.rows()[1].User), "bob");
    EXPECT_EQ(result.table.rows()[1].Action, 6);
    EXPECT_EQ(result.trailingBytes, 100);
}

TEST(LoadTracker, NeverCreatesOrChangesTheTracker) {
    movara::testing::TempFolder folder;
    const QString missing = folder.path() + "/missing.STT";
    EXPECT_EQ(LoadTracker(missing, {}).status, LoadStatus::CannotOpen);
    // A missing tracker is reported as CannotOpenTracker before any output file appears.
    EXPECT_EQ(ExportReport(missing, folder.path() + "/out.csv", {}, ActionTexts()).status,
              ExportStatus::CannotOpenTracker);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(QFile::exists(folder.path() + "/out.csv"));

    const QByteArray bytes = TrackerBytes({Answer(mar(5), 100, 1)});
    const QString readOnly = folder.write("ro.STT", bytes);
    // With the file set to owner-read only, loading and exporting still succeed. The checks below
    // confirm that neither the bytes nor the modification time changed.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const QDateTime modified = QFileInfo(readOnly).lastModified();
    EXPECT_EQ(LoadTracker(readOnly, {}).table.rows().size(), 1u);
    EXPECT_EQ(ExportReport(readOnly, folder.path() + "/out.csv", {}, ActionTexts()).status, ExportStatus::Exported);
    QFile file(readOnly);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QFileInfo(readOnly).lastModified(), modified);
}

TEST(ActionTexts, NamesCodesZeroToSevenAndGivesTheNaTextForTheRest) {
    LangTable table;
    table.addLine("na", "", "Unknown");
    table.addLine("stretchnow", "", "Now");
    table.addLine("cancelstretch", "", "Cancel");
    const ActionTexts texts(table);
    // Keys present in the table give their text for the codes that use them.
    EXPECT_EQ(texts.GetAction(1), "Now");
    EXPECT_EQ(texts.GetAction(6), "Cancel");
    EXPECT_EQ(texts.GetAction(2), "");  // a code without a text
    EXPECT_EQ(texts.GetAction(5), "");
    // Code 9 lies outside the named codes, so it takes the "na" text.
    EXPECT_EQ(texts.GetAction(9), "Unknown");
    EXPECT_EQ(texts.GetAction(-1), "Unknown");  // compared unsigned
}
