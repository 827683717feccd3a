// Any bytes as the distribution profile VUZUZEV.DAT: read and applied without harm.
#include "movara/settings/DistributionProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The fuzzing engine calls this once per input and expects 0 back; any std::abort marks the input
// as failing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so one temporary folder serves every run and the same profile path is overwritten on
    // each call.
    static QTemporaryDir folder;
    static const QString path = folder.path() + "/VUZUZEV.DAT";
    QFile file(path);
    // A profile that cannot be written would leave nothing to test, so this aborts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    movara::Settings settings;
    const int records = movara::ReadDistributionProfile(path, settings);
    // One record per whole 64 bytes, capped at kMaxProfileRecords: 200 bytes must give 3 records,
    // and a partial trailing record is not counted.
    if (records != static_cast<int>(std::min<size_t>(size / 64, movara::kMaxProfileRecords)))
        std::abort();
    movara::ApplyDistributionProfile(settings, true);
    // Whatever the bytes held, the applied interval may not fall below the minimum, and the first
    // message time may not be zero.
    if (settings.Interval < settings.MinimumInterval || settings.MessageSeconds[0] == 0)
        std::abort();
    return 0;
}
