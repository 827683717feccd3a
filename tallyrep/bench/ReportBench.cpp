// A million answers (264 MB): listed with their counts in the window, and exported by
// the command line side by side with `cat` copying the same file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/STR_LANG.h"
#include "common/TrackerRecord.h"
#include "common/UtilityLibrary.h"
#include "tallyrep/ui/ReportDialogs.h"
#include "tallyrep/ui/frmMain.h"

using namespace movara;
using namespace movara::tallyrep;

namespace {

constexpr int kRecords = 1'000'000;

// The tracker of a busy shared machine: a few users, every answer code, over six years.
const QString& bigTracker() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.path() + "/VUZUZEV.STT";
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return QString();
        const int16_t codes[] = {1, 1, 1, 3, 4, 6, 7};
        const int16_t firstDay = static_cast<int16_t>(DayNumberOf(QDate(2020, 1, 1)));
        QByteArray block;
        for (int i = 0; i < kRecords; ++i) {
            TrackerRecord record;
            record.DayNumber = static_cast<int16_t>(firstDay + i / 450);
            record.TimeNumber = 8 * 3600 + (i % 450) * 64;
            record.Action = codes[i % 7];
            FillUserAndMachine(record, "user" + std::to_string(i % 13), "desk-" + std::to_string(i % 5));
            const TrackerRecordBytes bytes = EncodeTrackerRecord(record);
            block.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
            if (block.size() >= (1 << 20)) {
                out.write(block);
                block.clear();
            }
        }
        out.write(block);
        return file;
    }();
    return path;
}

QString programFolder() {
    const QString folder = qEnvironmentVariable("MOVARA_PROGRAM_FOLDER");
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin" : folder;
}

// Seconds a program takes to its end, its output going to a file.
double secondsOf(const QString& program, const QStringList& arguments, const QString& outputFile = QString()) {
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(120000);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

class SilentDialogs final : public ReportDialogs {
public:
    QString askFileName(QWidget*, FileMode, const QString&, const QString&) override {
        return {};
    }
    ReportRange askRange(QWidget*) override {
        return {};
    }
    void inform(QWidget*, const QString&, const QString&) override {}
    void warn(QWidget*, const QString&, const QString&) override {}
};

void ListMillionRecordsWithCounts(benchmark::State& state) {
    const LangTable language;
    SilentDialogs dialogs;
    frmMain window(language, dialogs, bigTracker());
    window.show();
    for (auto _ : state)
        window.LoadReport(bigTracker(), {});
    state.counters["records"] = kRecords;
}
BENCHMARK(ListMillionRecordsWithCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both copies read the same file from the page cache; the export must stay within 3x.
void CommandLineExportBesideCat(benchmark::State& state) {
    QTemporaryDir out;
    const QString tracker = bigTracker();
    secondsOf("cat", {tracker}, out.path() + "/warm.bin");  // the file in the page cache for both
    double cat = 0, exported = 0;
    for (auto _ : state) {
        cat += secondsOf("cat", {tracker}, out.path() + "/copy.bin");
        exported += secondsOf(programFolder() + "/tallyrep", {"--export", out.path() + "/out.csv", tracker});
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["cat_s"] = cat / runs;
    state.counters["export_s"] = exported / runs;
    state.counters["export_per_cat"] = exported / cat;
}
BENCHMARK(CommandLineExportBesideCat)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
