// Start-up load and a whole save of a full store: 256 stretches, 128 message images,
// 64 sounds and 43 profile records.
#include "movara/settings/DistributionProfile.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsStore.h"
#include "platform/linux/RegistryFile.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <numeric>
#include <vector>

using namespace movara;

namespace {

// One byte is enough for the loader to find the file, which closes when it leaves scope.
void touch(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// Fills the store to its limits once, outside the timed loops: every splash image and sound file,
// a full enciphered profile, and a full sequence. The first load imports these, and the save
// afterwards leaves a filled registry for the load benchmark to read.
class FullStore {
public:
    // folder_ and store_ are declared before storage, so both exist by the time storage's Registry
    // is built from store_.
    FullStore()
        : store_(folder_.path() + "/registry.reg"),
          storage{Registry(store_), folder_.path() + "/program", folder_.path() + "/Vuzuzev.INI", folder_.path()},
          installed(99) {
        // Stretch numbers 1 to 99 count as installed.
        std::iota(installed.begin(), installed.end(), uint16_t{1});
        QDir().mkpath(storage.programDirectory + "/Sounds");
        for (int n = 1; n <= kMaxSplashSequence; ++n)
            touch(storage.programDirectory + QStringLiteral("/SPLASH%1.DAT").arg(n));
        for (int n = 1; n <= kMaxSoundFiles; ++n)
            touch(storage.programDirectory + QStringLiteral("/Sounds/sound%1.wav").arg(n));
        QByteArray profile;
        for (int n = 0; n < kStoredStretchInfo; ++n)
            profile += QByteArray::fromStdString(CipherProfileRecord(std::string(kStretchInfoSize, 'a' + n % 26)));
        QFile file(storage.programDirectory + "/VUZUZEV.DAT");
        file.open(QIODevice::WriteOnly);
        file.write(profile);
        file.close();

        LoadAllSettings(settings, storage, installed);
        // n % 99 + 1 keeps every entry between 1 and 99, inside the installed stretches.
        for (int n = 0; n < kMaxSequence; ++n)
            settings.Sequence[n] = static_cast<int16_t>(n % 99 + 1);
        settings.SequenceCount = kMaxSequence;
        SaveSettings(settings, storage);
    }

private:
    QTemporaryDir folder_;
    platform::RegistryFile store_;

public:
    SettingsStorage storage;
    std::vector<uint16_t> installed;
    Settings settings;
};

void BM_LoadAllSettings(benchmark::State& state) {
    FullStore full;
    for (auto _ : state) {
        // A fresh Settings on each pass, so each pass times a whole start-up load.
        Settings settings;
        LoadAllSettings(settings, full.storage, full.installed);
        // Keeps the optimiser from dropping the load as unused.
        benchmark::DoNotOptimize(settings.SequenceCount);
    }
}
BENCHMARK(BM_LoadAllSettings)->Unit(benchmark::kMillisecond);

void BM_SaveSettings(benchmark::State& state) {
    FullStore full;
    // The same settings are saved on each pass, so each pass times a whole rewrite of a store that
    // already holds them.
    for (auto _ : state)
        SaveSettings(full.settings, full.storage);
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
