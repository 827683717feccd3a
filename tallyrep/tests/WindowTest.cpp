/*
 * Window tests for frmMain and frmHistory. Controls are found by object name and clicked with
 * QTest. FakeReportDialogs supplies file names and ranges ahead of time and records every message
 * shown, so no modal dialog blocks. FakeClock fixes "today" for frmHistory. The Window fixture
 * writes a five-record tracker and opens frmMain on it. The tests then check the listed rows,
 * count labels, accessible names, the chart series, export results, and that the command-line
 * export gives the same file as the window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QXYSeries>

#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"
#include "platform/fake/FakeClock.h"
#include "tallyrep/tests/FakeReportDialogs.h"
#include "tallyrep/tests/TrackerFixture.h"
#include "tallyrep/ui/frmHistory.h"
#include "tallyrep/ui/frmMain.h"
#include "testing/AccessibleControls.h"
#include "testing/RunProgram.h"
#include "testing/TempFolder.h"

using namespace movara;
using namespace movara::tallyrep;
using movara::tallyrep::testing::Answer;
using movara::tallyrep::testing::FakeReportDialogs;
using movara::tallyrep::testing::TrackerBytes;

namespace {

int16_t mar(int day) {
    return static_cast<int16_t>(DayNumberOf(QDate(2026, 3, day)));
}

// These are the only texts the windows under test get. "%1" in partialrecord is replaced by the
// number of trailing bytes, so 10 bytes gives "10 bytes left out.".
LangTable english() {
    LangTable table;
    const std::pair<const char*, const char*> messages[] = {
        {"norestriction", "All dates"},
        {"from", "From"},
        {"to", "to"},
        {"na", "Unknown"},
        {"stretchnow", "Now"},
        {"cancelstretch", "Cancel"},
        {"fileexported", "Exported."},
        {"openfailed", "No:"},
        {"exportfailed", "Not exported:"},
        {"partialrecord", "%1 bytes left out."},
    };
    for (const auto& [key, text] : messages)
        table.addLine(key, "", text);
    return table;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Members are initialised in declaration order, so the folder exists before the tracker is written
// into it, and the form is built only after language, dialogs and tracker exist.
struct Window {
    movara::testing::TempFolder folder;
    LangTable language = english();
    FakeReportDialogs dialogs;
    QString tracker =
        folder.write("t.STT", TrackerBytes({Answer(mar(3), 100, 1), Answer(mar(4), 200, 6, "Smith, Ann"),
                                            Answer(mar(4), 300, 9), Answer(mar(5), 400, 2), Answer(0, 500, 1)}));
    frmMain form{language, dialogs, tracker};

    QString label(const char* name) const {
        return form.findChild<QLabel*>(name)->text();
    }
    int rows() const {
        return form.findChild<QTableView*>("lstReport")->model()->rowCount();
    }
    QString cell(int row, int column) const {
        const QAbstractItemModel* model = form.findChild<QTableView*>("lstReport")->model();
        return model->data(model->index(row, column)).toString();
    }
    void click(const char* button) {
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    }
};

}  // namespace

TEST(frmMain, ListsCountsAndNamesTheRange) {
    Window w;
    w.form.LoadReport(w.tracker, {});
    EXPECT_EQ(w.rows(), 4);  // day number 0 is never listed
    EXPECT_EQ(w.label("lblDate"), "All dates");
    // The count labels carry a leading space. The day-0 record is not counted, so code 1 shows 1.
    EXPECT_EQ(w.label("lblNow"), " 1");
    EXPECT_EQ(w.label("lblCancel"), " 1");
    EXPECT_EQ(w.label("lblTimeout"), " 0");
    // Row 1 is the March 4 record with code 6. The table shows the user's comma unquoted, because
    // quoting belongs only to the export.
    EXPECT_EQ(w.cell(1, 3), "Smith, Ann");
    EXPECT_EQ(w.cell(2, 2), "Unknown");  // code 9
    EXPECT_EQ(w.cell(3, 2), "");         // code 2
    EXPECT_FALSE(w.form.findChild<QLabel*>("lblTail")->isVisibleTo(&w.form));

    // The range answer is queued before the click. cmdDate consumes it and reloads the list to
    // March 4 only, which has two rows.
    w.dialogs.ranges = {{mar(4), mar(4)}};
    w.click("cmdDate");
    EXPECT_EQ(w.rows(), 2);
    // The label joins the "from" and "to" texts with both bounds as given by Num2Date.
    EXPECT_EQ(w.label("lblDate"),
              "From " + QString::fromLocal8Bit(Num2Date(mar(4))) + " to " + QString::fromLocal8Bit(Num2Date(mar(4))));
}

TEST(frmMain, AScreenReaderNamesEveryControlAndTheListByItsRange) {
    Window w;
    w.form.LoadReport(w.tracker, {});
    w.form.show();
    // UnnamedControls lists controls without an accessible name, so empty text means every control
    // is named.
    EXPECT_EQ(movara::testing::UnnamedControls(w.form).toStdString(), "");
    const auto listName = [&] {
        return QAccessible::queryAccessibleInterface(w.form.findChild<QTableView*>("lstReport"))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(listName(), "All dates");
    w.dialogs.ranges = {{mar(4), mar(4)}};
    w.click("cmdDate");
    // After a new range, the list's accessible name follows lblDate.
    EXPECT_EQ(listName(), w.label("lblDate"));

    // The clock is fixed so that frmHistory opens on a known month.
    const platform::FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    frmHistory criteria(w.language, clock);
    criteria.show();
    EXPECT_EQ(movara::testing::UnnamedControls(criteria).toStdString(), "");
}

TEST(frmMain, EmptyFileShowsZeroCountsAndACutFileSaysSo) {
    Window w;
    w.form.LoadReport(w.folder.write("empty.STT", {}), {});
    EXPECT_EQ(w.rows(), 0);
    EXPECT_EQ(w.label("lblNow"), " 0");
    EXPECT_EQ(w.label("lblDate"), "All dates");

    // The copy holds the tracker's five records plus 10 stray bytes. The four listed rows stay the
    // same, and the tail label appears with the count.
    w.form.LoadReport(w.folder.write("cut.STT", readAll(w.tracker) + "0123456789"), {});
    EXPECT_EQ(w.rows(), 4);
    EXPECT_TRUE(w.form.findChild<QLabel*>("lblTail")->isVisibleTo(&w.form));
    EXPECT_EQ(w.label("lblTail"), "10 bytes left out.");
}

TEST(frmMain, TrackerThatCannotBeOpenedSaysSoAndLeavesNoStaleCounts) {
    Window w;
    w.form.LoadReport(w.tracker, {});
    const QString missing = w.folder.path() + "/missing.STT";
    // Opening the missing file clears the rows. lblNow becomes empty rather than " 0", which shows
    // no tracker is loaded instead of showing zero answers. A warning naming the path is shown,
    // and the file is not created.
    w.dialogs.fileNames = {missing};
    w.click("cmdOpen");
    EXPECT_EQ(w.rows(), 0);
    EXPECT_EQ(w.label("lblNow"), "");
    ASSERT_EQ(w.dialogs.warned.size(), 1);
    EXPECT_TRUE(w.dialogs.warned[0].contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(frmMain, CancelInTheRangeWindowKeepsTheRowsAndTheNextOpenListsAllDates) {
    Window w;
    // The second queued answer is a default ReportRange, which is {0, 0}, the value askRange
    // returns after Cancel.
    w.dialogs.ranges = {{mar(3), mar(3)}, {}};
    w.click("cmdDate");
    EXPECT_EQ(w.rows(), 1);
    w.click("cmdDate");  // Cancel
    EXPECT_EQ(w.rows(), 1);
    // Cancel keeps the listed rows but leaves the stored range at From 0. The next open therefore
    // lists all four rows rather than only March 3.
    EXPECT_EQ(w.form.reportRange().From, 0);
    w.dialogs.fileNames = {w.tracker};
    w.click("cmdOpen");
    EXPECT_EQ(w.rows(), 4);

    // From -1 is the All Dates answer.
    w.dialogs.ranges = {{-1, 0}};  // All Dates
    w.click("cmdDate");
    EXPECT_EQ(w.rows(), 4);
    EXPECT_EQ(w.label("lblDate"), "All dates");
}

TEST(frmMain, ExportSaysWhetherTheFileWasWritten) {
    Window w;
    // The three file names are consumed one per export: a writable target, a target in a folder
    // that does not exist, and empty text standing for Cancel.
    w.dialogs.fileNames = {w.folder.path() + "/out.csv", w.folder.path() + "/no/such/folder/out.csv", ""};
    w.click("cmdExport");
    EXPECT_EQ(w.dialogs.informed, QStringList{"Exported."});
    // Four CR LF endings match the four listed records, since the day-0 record is left out of the
    // export as well.
    EXPECT_EQ(readAll(w.folder.path() + "/out.csv").count("\r\n"), 4);

    w.click("cmdExport");
    // The failed export adds no information message, only a warning that begins with the
    // exportfailed text.
    EXPECT_EQ(w.dialogs.informed.size(), 1);
    ASSERT_EQ(w.dialogs.warned.size(), 1);
    EXPECT_TRUE(w.dialogs.warned[0].startsWith("Not exported:"));

    w.click("cmdExport");  // Cancel in the file dialog
    // A cancelled export shows no message of either kind.
    EXPECT_EQ(w.dialogs.informed.size(), 1);
    EXPECT_EQ(w.dialogs.warned.size(), 1);
}

TEST(frmMain, CommandLineExportMatchesTheWindowsExport) {
    Window w;
    // The language file is copied from the folder named by MOVARA_PROGRAM_FOLDER, so that the
    // window uses the same texts as the shipped file, and its exported action texts can match byte
    // for byte.
    QDir().mkpath(w.folder.programDir());
    QFile::copy(qEnvironmentVariable("MOVARA_PROGRAM_FOLDER") + "/TRACK.LNG", w.folder.programDir() + "/TRACK.LNG");
    LangTable shipped;
    LoadLanguage(shipped, w.folder.programDir(), "TRACK.LNG");
    frmMain form(shipped, w.dialogs, w.tracker);
    const QString byWindow = w.folder.path() + "/window.csv";
    const QString byProgram = w.folder.path() + "/program.csv";
    w.dialogs.ranges = {{mar(4), mar(5)}};
    w.dialogs.fileNames = {byWindow};
    QTest::mouseClick(form.findChild<QPushButton*>("cmdDate"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>("cmdExport"), Qt::LeftButton);

    const movara::testing::ProgramRun run =
        movara::testing::RunProgram(qEnvironmentVariable("MOVARA_PROGRAM_FOLDER") + "/tallyrep",
                                    {"--export", byProgram, "--from", "2026-03-04", "--to", "2026-03-05", w.tracker});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(readAll(byProgram).count("\r\n"), 3);
    EXPECT_EQ(readAll(byProgram), readAll(byWindow));
}

TEST(frmHistory, OffersTheCurrentMonthToItsRealLastDay) {
    struct Case {
        QDate today;
        QDate last;
    };
    const LangTable language;
    // The cases are a leap-year February ending on the 29th, a common February ending on the 28th,
    // a today that is already the month's last day, and December at the end of the year.
    for (const Case& c : {Case{{2028, 2, 10}, {2028, 2, 29}}, Case{{2026, 2, 1}, {2026, 2, 28}},
                          Case{{2026, 4, 30}, {2026, 4, 30}}, Case{{2026, 12, 31}, {2026, 12, 31}}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        platform::FakeClock clock(QDateTime(c.today, QTime(9, 0)));
        frmHistory window(language, clock);
        EXPECT_EQ(window.findChild<QDateEdit*>("calDate")->date(), QDate(c.today.year(), c.today.month(), 1));
        EXPECT_EQ(window.findChild<QDateEdit*>("calDate(1)")->date(), c.last);
    }
}

TEST(frmHistory, ButtonsLeaveTheRange) {
    const LangTable language;
    platform::FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    struct Case {
        const char* button;
        ReportRange range;
    };
    // OK returns the shown month from its first to its last day, cmdNoDate returns {-1, 0} and
    // cmdCancel returns {0, 0}. Each button also hides the window.
    for (const Case& c : {Case{"cmdOK", {DayNumberOf(QDate(2026, 3, 1)), DayNumberOf(QDate(2026, 3, 31))}},
                          Case{"cmdNoDate", {-1, 0}}, Case{"cmdCancel", {0, 0}}}) {
        SCOPED_TRACE(c.button);
        frmHistory window(language, clock);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(c.button), Qt::LeftButton);
        EXPECT_EQ(window.range().From, c.range.From);
        EXPECT_EQ(window.range().To, c.range.To);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(QtFileFilter, TakesTheLanguageFilesFormAndMatchesEitherCase) {
    // The parenthesised part of the name is rebuilt from the patterns. Each pattern appears in
    // both cases, and "*.*" becomes "*".
    EXPECT_EQ(QtFileFilter("Tracker files (*.stt)|*.stt|All files (*.*)|*.*"),
              "Tracker files (*.stt *.STT);;All files (*)");
}

TEST(frmMain, ChartsEachKindOfAnswerPerListedDay) {
    Window w;
    w.form.LoadReport(w.tracker, {});
    const auto* chart = w.form.findChild<QChartView*>("chtAnswers");
    ASSERT_NE(chart, nullptr);
    const QList<QAbstractSeries*> series = chart->chart()->series();
    // The chart must have five series. The first takes its name from the language text of its
    // code.
    ASSERT_EQ(series.size(), 5);
    EXPECT_EQ(series[0]->name(), "Now");
    const auto* now = qobject_cast<QXYSeries*>(series[0]);
    const auto* cancel = qobject_cast<QXYSeries*>(series[3]);
    // There is one point per listed day: March 3, 4 and 5. The cancel series has 1 at index 1,
    // March 4.
    ASSERT_EQ(now->count(), 3);  // March 3, 4 and 5
    EXPECT_EQ(now->at(0).y(), 1);
    EXPECT_EQ(cancel->at(1).y(), 1);

    // A failed load leaves the chart without any series.
    w.form.LoadReport(w.folder.path() + "/missing.STT", {});
    EXPECT_TRUE(chart->chart()->series().isEmpty());
}
