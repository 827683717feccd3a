#pragma once
// A settings storage in a fresh folder: the registry file, the settings file and the
// program folder, all below one temporary folder.
#include <cstdint>
#include <vector>

#include "movara/settings/Settings.h"
#include "movara/settings/SettingsStorage.h"
#include "platform/linux/RegistryFile.h"
#include "testing/TempFolder.h"

namespace movara::testing {

class SettingsFixture {
public:
    SettingsFixture();

    QString registryPath() const {
        return folder.configDir() + "/registry.reg";
    }
    // The values of a key as stored in the registry file now.
    platform::RegistryValues storedKey(const QString& path = QStringLiteral("Software\\Quenlo\\Movara"));
    void writeIni(const QByteArray& text) const {
        folder.write("config/Vuzuzev.INI", text);
    }
    // The distribution profile with these records (index → text), enciphered.
    void writeProfile(int recordCount, const std::vector<std::pair<int, std::string>>& records) const;

    // A fresh record loaded as at start-up.
    Settings load(const std::vector<uint16_t>& installed = {1, 2, 3});

    TempFolder folder;
    platform::RegistryFile store;
    SettingsStorage storage;
};

}  // namespace movara::testing
