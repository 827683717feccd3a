// Helper process for the tests with several processes:
//   append <tracker file> <writer> <count>  appends count records of this writer
//   save <config folder> <program folder>    saves the settings over and over, printing
//                                            the number of each finished save
#include "movara/settings/STR_LOG.h"
#include "movara/settings/SettingsRegistry.h"
#include "platform/linux/RegistryFile.h"

#include <QString>
#include <cstdio>
#include <string>

using namespace movara;

namespace {

int appendRecords(const QString& path, const std::string& writer, int count) {
    for (int i = 0; i < count; ++i) {
        TrackerRecord record;
        record.DayNumber = 20000;
        record.TimeNumber = i;
        record.Action = 1;
        FillUserAndMachine(record, writer, "machine-" + writer);
        AppendTrackerRecord(path, record);
    }
    return 0;
}

[[noreturn]] void saveForever(const QString& configDir, const QString& programDir) {
    platform::RegistryFile store(configDir + "/registry.reg");
    SettingsStorage storage{Registry(store), programDir, configDir + "/Vuzuzev.INI", configDir};
    Settings settings;
    for (int16_t generation = 1;; generation = static_cast<int16_t>(generation % 30000 + 1)) {
        settings.StatFinished = settings.StatCancelled = settings.StatNoAction = generation;
        settings.CountdownLeft = generation;
        settings.Sequence[0] = generation;
        settings.SequenceCount = 1;
        SaveSettings(settings, storage);
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "append" && argc == 5)
        return appendRecords(QString::fromLocal8Bit(argv[2]), argv[3], std::stoi(argv[4]));
    if (mode == "save" && argc == 4)
        saveForever(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: append <file> <writer> <count> | save <config folder> <program folder>\n");
    return 2;
}
