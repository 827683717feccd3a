/*
 * Tests of the CSV export. ExportReport reads a tracker file and writes one line per record to a
 * target file, then reports a status, a line count and an error text. ExportLineWriter formats a
 * single record and quotes only the fields that need it. Each test builds its tracker in a
 * TempFolder with TrackerBytes and Answer. Action texts come from a small LangTable, so the
 * expected lines can be written out in full.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"
#include "tallyrep/report/ExportReport.h"
#include "tallyrep/tests/TrackerFixture.h"
#include "testing/TempFolder.h"

using namespace movara;
using namespace movara::tallyrep;
using movara::tallyrep::testing::Answer;
using movara::tallyrep::testing::TrackerBytes;

namespace {

// Codes whose key is present get its text, a code with no text gives empty text (code 2 below),
// and codes outside the named range fall back to the "na" text (codes 9 and -3).
ActionTexts englishTexts() {
    LangTable table;
    table.addLine("na", "", "Unknown");
    table.addLine("stretchnow", "", "Vuzuzev Now");
    table.addLine("stretchinfive", "", "Vuzuzev In Five");
    table.addLine("cancelstretch", "", "Cancel this Vuzuzev");
    return ActionTexts(table);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // An unreadable file yields a marker text, so a missing output fails the comparison visibly
    // instead of looking like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Day numbers of March 2026 (computed when used: the day numbering is set up at start).
int16_t mar(int day) {
    return static_cast<int16_t>(DayNumberOf(QDate(2026, 3, day)));
}

}  // namespace

TEST(ExportReport, WritesOneLinePerRecordWithoutHeaderEndedByCrLf) {
    movara::testing::TempFolder folder;
    const QString tracker =
        folder.write("t.STT", TrackerBytes({Answer(mar(5), 0, 1), Answer(mar(5), 13 * 3600 + 5 * 60 + 9, 6),
                                            Answer(mar(5) + 301, 86399, 4, "bob", "lab")}));
    const QString out = folder.path() + "/out.csv";
    // An empty range means no date restriction.
    const ExportResult result = ExportReport(tracker, out, {}, englishTexts());
    ASSERT_EQ(result.status, ExportStatus::Exported);
    EXPECT_EQ(result.lines, 3);
    // Each line holds the month-day-year date, time, code, text, user and machine, with no header
    // line, and each ends in CR LF.
    EXPECT_EQ(readAll(out).toStdString(), std::string("03-05-2026,00:00:00,1,Vuzuzev Now,ann,desk-7\r\n"
                                                      "03-05-2026,13:05:09,6,Cancel this Vuzuzev,ann,desk-7\r\n"
                                                      "12-31-2026,23:59:59,4,Vuzuzev In Five,bob,lab\r\n"));
}

TEST(ExportReport, QuotesOnlyFieldsThatNeedIt) {
    struct Case {
        const char* user;
        int16_t action;
        const char* line;
    };
    // A comma forces quotes, and inner quotes are doubled. A newline is quoted but kept as it is.
    const Case cases[] = {
        {"ann", 2, "03-05-2026,10:00:00,2,,ann,pc\r\n"},
        {"Smith, Ann", 9, "03-05-2026,10:00:00,9,Unknown,\"Smith, Ann\",pc\r\n"},
        {"say \"hi\"", 1, "03-05-2026,10:00:00,1,Vuzuzev Now,\"say \"\"hi\"\"\",pc\r\n"},
        {"two\nlines", -3, "03-05-2026,10:00:00,-3,Unknown,\"two\nlines\",pc\r\n"},
    };
    const ActionTexts texts = englishTexts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        std::string line;
        // 36000 seconds is 10:00:00. A fresh string is used for each case because append adds to
        // what the string already holds.
        ExportLineWriter(texts).append(line, Answer(mar(5), 36000, c.action, c.user, "pc"));
        EXPECT_EQ(line, c.line);
    }
}

TEST(ExportReport, SaysSoWhenTheTargetCannotBeWritten) {
    movara::testing::TempFolder folder;
    const QString tracker = folder.write("t.STT", TrackerBytes({Answer(mar(5), 0, 1)}));
    // The parent folders do not exist, so the target cannot be opened, and the result must carry a
    // non-empty error text.
    const ExportResult result = ExportReport(tracker, folder.path() + "/no/such/folder/out.csv", {}, englishTexts());
    EXPECT_EQ(result.status, ExportStatus::CannotWriteTarget);
    EXPECT_FALSE(result.error.isEmpty());
}
