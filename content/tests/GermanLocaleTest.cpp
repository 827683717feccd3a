// Run with a German locale (see CMakeLists.txt): both programs find the shipped German
// texts in the program folder the build made, the way they do when they start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableView>

#include "common/LanguageChoice.h"
#include "common/STR_LANG.h"
#include "movara/settings/frmQuit.h"
#include "tallyrep/report/ReportFiles.h"
#include "tallyrep/tests/FakeReportDialogs.h"
#include "tallyrep/ui/frmMain.h"

using namespace movara;

// Loads the reminder's language file from the folder named by MOVARA_PROGRAM_DIR. The German
// locale must resolve to "de", and frmQuit must carry the German title, check box text and cancel
// caption. The last check reads a text straight from the table.
TEST(GermanLocale, TheReminderShowsGermanTexts) {
    const QString programFolder = qEnvironmentVariable("MOVARA_PROGRAM_DIR");
    LangTable language;
    EXPECT_EQ(LoadPreferredLanguage(language, programFolder, QString::fromLatin1(kReminderLanguageFile)), "de");
    frmQuit window({language, programFolder});
    EXPECT_EQ(window.windowTitle(), "Movara beenden");
    EXPECT_EQ(window.findChild<QCheckBox*>("chkDontShowAgain")->text(), "Nicht mehr fragen");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdCancel")->text(), "Abbrechen");
    // The ampersand marks the access key, so it belongs to the expected text.
    EXPECT_EQ(GetLangText(language, "QuitMovara"), "Movara &beenden");
}

TEST(GermanLocale, TheReportShowsGermanTexts) {
    LangTable language;
    EXPECT_EQ(tallyrep::LoadReportLanguage(language), "de");
    tallyrep::testing::FakeReportDialogs dialogs;
    // The report window gets fake dialogs and a file path that does not exist, so only its texts
    // are checked, down to the list's first column header.
    tallyrep::frmMain window(language, dialogs, QStringLiteral("/nonexistent/VUZUZEV.STT"));
    EXPECT_EQ(window.windowTitle(), "Pausenbericht");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdOpen")->text(), "Ö&ffnen");
    const QAbstractItemModel* list = window.findChild<QTableView*>("lstReport")->model();
    EXPECT_EQ(list->headerData(0, Qt::Horizontal).toString(), "Datum");
}
