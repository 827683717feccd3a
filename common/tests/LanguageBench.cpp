// Loading must stay linear in the file's size: compare the 10,000-line figure with the
// 1,000-line one (at most 12 times). ApplyLanguage runs on a window of 100 controls.
#include "common/LanguageFileCodec.h"
#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"

#include <benchmark/benchmark.h>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace movara;

namespace {

// A realistic mix: control captions with tooltips over many windows, repeated
// controls, and message texts.
QByteArray languageBody(int lines) {
    // Lines cycle through four kinds by i % 4 over 50 windows. The label lines repeat the same
    // window and label pair every 200 lines, the least common multiple of 50 and 8, so long bodies
    // also exercise merging.
    QByteArray body;
    for (int i = 0; i < lines; ++i) {
        const QByteArray form = "frmWindow" + QByteArray::number(i % 50);
        switch (i % 4) {
            case 0:
                // Checkbox indices i / 4 never repeat, so each of these lines adds its own entry.
                body += form + ",chkHour(" + QByteArray::number(i / 4) + "),Half hour " + QByteArray::number(i) +
                        "\\rsecond line\r\n";
                break;
            case 1:
                body +=
                    form + ",cmdButton" + QByteArray::number(i / 4) + ".tooltip,Tip " + QByteArray::number(i) + "\r\n";
                break;
            case 2:
                // Messages have an empty control field and a comma inside the text.
                body += "Message" + QByteArray::number(i) + ",,A message text, with a comma\r\n";
                break;
            default:
                body +=
                    form + ",lblLabel" + QByteArray::number(i % 8) + ",Label text " + QByteArray::number(i) + "\r\n";
        }
    }
    return body;
}

void LoadLanguageFile(benchmark::State& state) {
    QTemporaryDir folder;
    QFile file(folder.filePath("VUZUZEV.LNG"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(EncipherLanguageFile(languageBody(static_cast<int>(state.range(0))))) < 0) {
        state.SkipWithError("cannot write the language file");
        return;
    }
    file.close();
    LangTable table;
    // Only loading is timed: the file is written once above. Because the table is reused, each
    // load replaces its contents.
    for (auto _ : state) {
        LoadLanguage(table, folder.path(), "VUZUZEV.LNG");
        benchmark::DoNotOptimize(table.count());
    }
    // Feeds the line count to the linear complexity fit requested at registration.
    state.SetComplexityN(state.range(0));
    state.counters["entries"] = static_cast<double>(table.count());
}
BENCHMARK(LoadLanguageFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void ApplyLanguageTo100Controls(benchmark::State& state) {
    QWidget window;
    window.setObjectName("frmBench");
    QByteArray body;
    // Even indices are buttons and odd ones checkboxes, each with a caption line and a tooltip
    // line. With the window caption, the table has 201 lines.
    for (int i = 0; i < 100; ++i) {
        const QByteArray name = (i % 2 ? "chkOption" : "cmdButton") + QByteArray::number(i);
        QWidget* control = i % 2 ? static_cast<QWidget*>(new QCheckBox(&window)) : new QPushButton(&window);
        control->setObjectName(QString::fromLatin1(name));
        body += "frmBench," + name + ",Caption of control " + QByteArray::number(i) + "\r\n";
        body += "frmBench," + name + ".tooltip,Tooltip " + QByteArray::number(i) + "\r\n";
    }
    body += "frmBench,frmBench,Benchmark window\r\n";
    auto* lblAuto = new QLabel(&window);
    lblAuto->setObjectName("lblAuto");
    LangTable table;
    table.parse(std::string_view(body.constData(), static_cast<size_t>(body.size())));
    // Passing lblAuto makes each run also measure and fit option widths.
    for (auto _ : state)
        ApplyLanguage(table, window, lblAuto);
}
BENCHMARK(ApplyLanguageTo100Controls)->Unit(benchmark::kMicrosecond);

}  // namespace
