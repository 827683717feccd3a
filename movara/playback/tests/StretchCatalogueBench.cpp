// Building the catalogue reads only the heads of the exercise files; with all 99 present
// it must take well under 20 ms, however large the animations are.
#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchFile.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

using namespace movara::playback;

namespace {

// Writes every stretch number from 1 to kHighestStretchNumber with a valid head and a trailer that
// has holds, then times only the catalogue load; the argument is the size of each animation body.
void LoadStretchListOf99Files(benchmark::State& state) {
    QTemporaryDir folder;
    const QByteArray animation(static_cast<qsizetype>(state.range(0)), 'a');
    for (int n = 1; n <= kHighestStretchNumber; ++n) {
        std::string description = "Stretch number " + std::to_string(n);
        // Padding to the field size minus 17 makes the 17-character trailer end exactly at the end
        // of the description field.
        description.resize(kDescriptionFieldSize - 17, ' ');
        description += "|000120003000005Y";
        const std::string head = EncodeStretchHead({"Exercise " + std::to_string(n), description, 30});
        QFile file(folder.filePath(StretchFileName(n)));
        if (!file.open(QIODevice::WriteOnly) || file.write(head.data(), static_cast<qint64>(head.size())) < 0 ||
            file.write(animation) < 0) {
            state.SkipWithError("cannot write the exercise files");
            return;
        }
    }
    for (auto _ : state) {
        // The override returns 8 for every number, so the pause lookup runs without reading a
        // settings file.
        const StretchCatalogue catalogue = LoadStretchList(folder.path(), [](int) { return 8; });
        benchmark::DoNotOptimize(catalogue.NumStretchesOnDisk());
    }
}
// Comparing the 4 KiB and 1 MiB runs shows whether the load time depends on the animation size.
BENCHMARK(LoadStretchListOf99Files)->Arg(4096)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
