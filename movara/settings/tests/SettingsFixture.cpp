/*
 * Builds the fixture's registry file and settings storage below its temporary folder, and gives
 * tests ways to read a stored key, write an enciphered profile and load settings as at start-up.
 */
#include "movara/settings/tests/SettingsFixture.h"

#include "movara/settings/DistributionProfile.h"
#include "movara/settings/SettingsStore.h"

namespace movara::testing {

// Relies on the header declaring folder, store and storage in that order, since each is built from
// the one before.
SettingsFixture::SettingsFixture()
    : store(folder.configDir() + "/registry.reg"),
      storage{Registry(store), folder.programDir(), folder.configDir() + "/Vuzuzev.INI", folder.dataDir()} {}

platform::RegistryValues SettingsFixture::storedKey(const QString& path) {
    const platform::RegistryKeys keys = store.read();
    const auto found = keys.find(path);
    // A key missing from the file reads as no values instead of failing.
    return found == keys.end() ? platform::RegistryValues() : found->second;
}

void SettingsFixture::writeProfile(int recordCount, const std::vector<std::pair<int, std::string>>& records) const {
    // Each record starts as kStretchInfoSize spaces, and each given text overwrites it from the
    // start: {13, "20"} makes record 13 read 20 followed by spaces. Every index has to be below
    // recordCount.
    std::vector<std::string> plain(static_cast<size_t>(recordCount), std::string(kStretchInfoSize, ' '));
    for (const auto& [index, text] : records)
        plain[static_cast<size_t>(index)].replace(0, text.size(), text);
    QByteArray file;
    for (const std::string& record : plain)
        file += QByteArray::fromStdString(CipherProfileRecord(record));
    folder.write("program/VUZUZEV.DAT", file);
}

Settings SettingsFixture::load(const std::vector<uint16_t>& installed) {
    Settings settings;
    LoadAllSettings(settings, storage, installed);
    return settings;
}

}  // namespace movara::testing
