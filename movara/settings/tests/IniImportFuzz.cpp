// Any bytes as Vuzuzev.INI for a first-run import: the settings stay within their bounds.
#include "movara/settings/SettingsIniImport.h"
#include "platform/linux/RegistryFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so that every fuzzer run reuses one temporary folder and overwrites the same file.
    static QTemporaryDir folder;
    static const QString iniPath = folder.path() + "/Vuzuzev.INI";
    QFile ini(iniPath);
    // Truncate drops any bytes a longer earlier input left behind. If the file cannot be written
    // the run aborts rather than testing nothing.
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    ini.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    ini.close();

    // The registry file is opened afresh on each run, in the same folder as the input.
    movara::platform::RegistryFile store(folder.path() + "/registry.reg");
    const movara::SettingsStorage storage{movara::Registry(store), folder.path(), iniPath, folder.path()};
    movara::Settings settings;
    const uint16_t installed[] = {1, 2, 5};
    movara::LoadSettingsFromIni(settings, storage, installed);
    // Aborting is the fuzzer's failure signal. Whatever the bytes, both sequence counts must lie
    // between 0 and their maxima, and the log file name may hold at most 255 characters.
    if (settings.SequenceCount < 0 || settings.SequenceCount > movara::kMaxSequence ||
        settings.SplashSequenceCount < 0 || settings.SplashSequenceCount > movara::kMaxSplashSequence ||
        settings.LogFile.size() > 255)
        std::abort();
    return 0;
}
