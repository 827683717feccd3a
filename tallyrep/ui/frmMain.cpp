/*
 * The report's main window: a table view over ReportModel, a range label, five answer counts, a
 * per-day answer chart and a column of buttons. Open and New Date change trackerPath_ or range_
 * and then call LoadReport. LoadReport reads the tracker on a worker thread through
 * runKeepingWindowDrawn and then fills the label, the counts, the chart and the model from the
 * LoadResult. Export hands the same path and range to ExportReport. Every file prompt and message
 * goes through the ReportDialogs reference and every text through the language table, so both must
 * outlive the window.
 */
#include "tallyrep/ui/frmMain.h"

#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/CenterForm.h"
#include "tallyrep/report/AnswersPerDay.h"
#include "tallyrep/report/ExportReport.h"
#include "tallyrep/report/ReportTable.h"
#include "tallyrep/ui/AnswerChart.h"
#include "tallyrep/ui/ReportDialogs.h"
#include "tallyrep/ui/ReportModel.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <type_traits>

namespace movara::tallyrep {

namespace {

// The busy pointer for as long as a load or an export runs, on every way out.
class BusyPointer {
public:
    // Each instance pushes one wait cursor onto Qt's override-cursor stack, and its destructor
    // pops exactly one, so nested uses stay balanced.
    BusyPointer() {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer() {
        QGuiApplication::restoreOverrideCursor();
    }
    // Not copyable, so each push is matched by a single restore.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Runs a long read or write on a worker thread while the window keeps drawing itself.
// Clicks and keys wait until it is done, so no handler runs in the middle of it.
template <typename Work>
auto runKeepingWindowDrawn(Work work) {
    // The work runs on Qt's global thread pool. The lambda is moved into the task, so whatever it
    // captures must stay valid until the task ends.
    auto future = QtConcurrent::run(std::move(work));
    QFutureWatcher<std::invoke_result_t<Work>> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // The future is attached only after finished is connected to quit, so the signal cannot arrive
    // before anyone listens for it.
    watcher.setFuture(future);
    // When the work has already ended, the loop is not entered at all.
    if (!future.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The future is finished here, either checked above or because the loop quit on finished.
    // takeResult moves the value out, so move-only results work too.
    return future.takeResult();
}

// The names of the count beside each counted answer's caption.
constexpr std::array<const char*, 5> kCountNames = {"lblNow", "lblOne", "lblFive", "lblCancel", "lblTimeout"};

// Num2Date's bytes are decoded with the local 8-bit encoding, as the model does for its Date
// column.
QString dateText(int32_t dayNumber) {
    return QString::fromLocal8Bit(Num2Date(dayNumber));
}

}  // namespace

frmMain::frmMain(const LangTable& language, ReportDialogs& dialogs, QString trackerPath, QWidget* parent)
    : QWidget(parent), language_(language), dialogs_(dialogs), texts_(language), trackerPath_(std::move(trackerPath)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Selection Report"));

    // The model and the chart keep references to texts_, the action captions this window owns.
    model_ = new ReportModel(texts_, language, this);
    lstReport_ = new QTableView(this);
    lstReport_->setObjectName(QStringLiteral("lstReport"));
    lstReport_->setModel(model_);
    lstReport_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstReport_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstReport_->setAlternatingRowColors(true);
    lstReport_->verticalHeader()->hide();
    // Fixed row heights keep a million rows as quick to scroll as ten.
    lstReport_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstReport_->horizontalHeader()->setStretchLastSection(true);

    // Placeholder text, replaced once ApplyLanguage or a load has run.
    lblDate_ = new QLabel(QStringLiteral("From Date To Date"), this);
    lblDate_->setObjectName(QStringLiteral("lblDate"));
    lblTail_ = new QLabel(this);
    lblTail_->setObjectName(QStringLiteral("lblTail"));
    lblTail_->setWordWrap(true);
    // Hidden until a load reports trailing bytes after the last whole record.
    lblTail_->hide();

    auto* counts = new QGridLayout;
    // Index i pairs the i-th counted answer with the i-th name in kCountNames and the i-th count
    // label, so those three orders must agree.
    for (std::size_t i = 0; i < kCountedAnswers.size(); ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kCountedAnswers[i].caption), this);
        caption->setObjectName(QString::fromLatin1(kCountedAnswers[i].labelName));
        countLabels_[i] = new QLabel(this);
        countLabels_[i]->setObjectName(QString::fromLatin1(kCountNames[i]));
        countLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The width of a blank and seven digits, so counts up to 9999999 fit without resizing the
        // column as they change.
        countLabels_[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral(" 0000000")));
        counts->addWidget(caption, static_cast<int>(i), 0);
        counts->addWidget(countLabels_[i], static_cast<int>(i), 1);
    }

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const char* name, const char* caption, const char* tip, void (frmMain::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    addButton("cmdOpen", "&Open", "Select the Tracker data file", &frmMain::cmdOpen_Click);
    addButton("cmdDate", "&New Date", "Select reporting time period", &frmMain::cmdDate_Click);
    addButton("cmdExport", "&Export", "Export to a comma delimited file", &frmMain::cmdExport_Click);
    // The stretch pushes Close to the bottom, away from the other three buttons.
    buttons->addStretch();
    addButton("cmdClose", "Close", "Exit the Tracker report module", &frmMain::cmdClose_Click);

    auto* summary = new QVBoxLayout;
    summary->addWidget(lblDate_);
    summary->addLayout(counts);
    summary->addWidget(lblTail_);
    summary->addStretch();

    chtAnswers_ = new AnswerChart(texts_, this);
    chtAnswers_->setObjectName(QStringLiteral("chtAnswers"));
    chtAnswers_->setMinimumHeight(200);

    auto* side = new QHBoxLayout;
    side->addLayout(summary);
    side->addWidget(chtAnswers_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(lstReport_, 1);
    left->addLayout(side);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);

    // The initial size is set before CenterForm, so the window is centred at the size it opens
    // with.
    resize(860, 600);
    ApplyLanguage(language_, *this);
    CenterForm(*this);
}

QString frmMain::text(const char* key) const {
    return GetLangText(language_, QString::fromLatin1(key));
}

// Passing {} writes empty text into all five labels.
void frmMain::showCounts(const std::array<QString, 5>& texts) {
    for (std::size_t i = 0; i < countLabels_.size(); ++i)
        countLabels_[i]->setText(texts[i]);
}

void frmMain::LoadReport(const QString& trackerPath, ReportRange range) {
    // The wait cursor lasts until this method returns, on the failure path as well.
    const BusyPointer busy;
    // The old rows and the tail note go before the read, so a failed load leaves an empty list.
    model_->clear();
    lblTail_->hide();
    // Path and range are captured by value, since the lambda runs on another thread.
    LoadResult result = runKeepingWindowDrawn([trackerPath, range] { return LoadTracker(trackerPath, range); });
    // On any status other than Loaded, the counts and chart are emptied and the same OpenFailed
    // text plus path goes both to lblDate and to a warning.
    if (result.status != LoadStatus::Loaded) {
        showCounts({});
        chtAnswers_->showDays({});
        lblDate_->setText(text("OpenFailed") + QLatin1Char(' ') + trackerPath);
        dialogs_.warn(this, text("Tracker"), text("OpenFailed") + QLatin1Char(' ') + trackerPath);
        return;
    }
    // From 0 means no restriction; cmdDate_Click turns All Dates into this empty range. Otherwise
    // the label reads From, the first date, To, the second date, joined with blanks.
    if (range.From == 0)
        lblDate_->setText(text("NoRestriction"));
    else
        lblDate_->setText(QStringList{text("From"), dateText(range.From), text("To"), dateText(range.To)}.join(' '));

    std::array<QString, 5> counts;
    for (std::size_t i = 0; i < counts.size(); ++i)
        // One blank before the number, where a negative number would have its sign.
        counts[i] = QLatin1Char(' ') + QString::number(result.table.counts().of(kCountedAnswers[i].code));
    // For example, a count of 42 is shown as " 42".
    showCounts(counts);
    if (result.trailingBytes > 0) {
        // The language text's %1 becomes the number of trailing bytes, for example 7.
        lblTail_->setText(text("PartialRecord").arg(result.trailingBytes));
        lblTail_->show();
    }
    // The per-day counts are taken from result.table before it is moved into the model, because
    // after the move it no longer holds the rows.
    chtAnswers_->showDays(AnswersPerDay(result.table));
    model_->setTable(std::move(result.table));
    // Column widths are refitted after the new rows are in place.
    lstReport_->resizeColumnsToContents();
}

void frmMain::ExportReport(const QString& trackerPath, const QString& targetPath, ReportRange range) {
    ExportResult result;
    {
        // The inner block ends the wait cursor before any message box opens.
        const BusyPointer busy;
        // Capturing by reference holds because runKeepingWindowDrawn does not return until the
        // work has ended.
        result = runKeepingWindowDrawn([&] { return tallyrep::ExportReport(trackerPath, targetPath, range, texts_); });
    }
    switch (result.status) {
        case ExportStatus::Exported:
            dialogs_.inform(this, text("FileExport"), text("FileExported"));
            return;
        case ExportStatus::CannotOpenTracker:
            dialogs_.warn(this, text("FileExport"), text("OpenFailed") + QLatin1Char(' ') + trackerPath);
            return;
        // A write failure adds the export's error text on a new line below the target path.
        case ExportStatus::CannotWriteTarget:
            dialogs_.warn(this, text("FileExport"),
                          text("ExportFailed") + QLatin1Char(' ') + targetPath + QStringLiteral("\n") + result.error);
            return;
    }
}

// Any mode other than 1 or 2 gives empty text without asking. The prompt starts in the current
// tracker's folder, with the filter text looked up in the language table.
QString frmMain::AskFileName(int mode) {
    if (mode != 1 && mode != 2)
        return {};
    const bool open = mode == 1;
    return dialogs_.askFileName(this, open ? ReportDialogs::FileMode::Open : ReportDialogs::FileMode::Save,
                                QFileInfo(trackerPath_).absolutePath(), text(open ? "FilterOpen" : "FilterSave"));
}

void frmMain::cmdOpen_Click() {
    const QString chosen = AskFileName(1);
    // Empty text means the prompt was cancelled, and then nothing changes.
    if (chosen.isEmpty())
        return;
    // The path is stored before loading, so New Date and Export use it even when the load fails.
    trackerPath_ = chosen;
    LoadReport(trackerPath_, range_);
}

void frmMain::cmdDate_Click() {
    // The dialog's range replaces range_ at once. From -1 becomes the empty range and loads every
    // day, From 1 or more loads that range, and any other From loads nothing.
    range_ = dialogs_.askRange(this);
    if (range_.From == -1) {
        range_ = {};
        LoadReport(trackerPath_, range_);
    } else if (range_.From >= 1) {
        LoadReport(trackerPath_, range_);
    }
    // Cancel keeps the rows but clears the range, so that the next Open covers every day.
}

void frmMain::cmdExport_Click() {
    const QString target = AskFileName(2);
    // The export gets the tracker path and range, not the rows shown in the list.
    if (!target.isEmpty())
        ExportReport(trackerPath_, target, range_);
}

void frmMain::cmdClose_Click() {
    close();
}

}  // namespace movara::tallyrep
