#pragma once
// The report's main window: the listed records, the count of each answer, the range,
// and the buttons Open, New Date, Export and Close.
#include "tallyrep/report/ActionTexts.h"
#include "tallyrep/report/ReportRange.h"

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QTableView;

namespace movara {
class LangTable;
}

namespace movara::tallyrep {

class AnswerChart;
class ReportDialogs;
class ReportModel;

class frmMain final : public QWidget {
    Q_OBJECT
public:
    frmMain(const LangTable& language, ReportDialogs& dialogs, QString trackerPath, QWidget* parent = nullptr);

    // Lists the records of the tracker that the range keeps, with their counts and the
    // range label. A tracker that cannot be opened leaves an empty list without counts and says so.
    void LoadReport(const QString& trackerPath, ReportRange range);
    // Writes the records the range keeps to the target and tells how it went.
    void ExportReport(const QString& trackerPath, const QString& targetPath, ReportRange range);
    // The chosen file (mode 1 open, 2 save), or empty text.
    QString AskFileName(int mode);
    const QString& GetAction(int16_t nAction) const {
        return texts_.GetAction(nAction);
    }

    const QString& trackerPath() const {
        return trackerPath_;
    }
    ReportRange reportRange() const {
        return range_;
    }

private:
    void cmdOpen_Click();
    void cmdDate_Click();
    void cmdExport_Click();
    void cmdClose_Click();

    // lblDate: the range listed, or why nothing is.
    void showRange(const QString& range);
    void showCounts(const std::array<QString, 5>& texts);
    QString text(const char* key) const;

    const LangTable& language_;
    ReportDialogs& dialogs_;
    ActionTexts texts_;
    QString trackerPath_;
    ReportRange range_;
    ReportModel* model_ = nullptr;
    QTableView* lstReport_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QLabel* lblTail_ = nullptr;
    AnswerChart* chtAnswers_ = nullptr;
    std::array<QLabel*, 5> countLabels_{};
};

}  // namespace movara::tallyrep
