#pragma once
// Profile files read and written with SimpleIni.
#include "platform/ProfileFile.h"

// 8-bit text as it stands, and the library's templates compiled here (the Debian
// package keeps them behind SI_IMPLEMENTATION).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace movara::platform {

class IniProfileFile final : public ProfileFile {
public:
    explicit IniProfileFile(QString path);
    int readInt(const QString& section, const QString& key, int defaultValue) const override;
    QString readString(const QString& section, const QString& key, const QString& defaultValue,
                       int bufferSize) const override;
    bool writeString(const QString& section, const QString& key, const QString& value) override;

private:
    // The raw value, or nothing when the key is missing.
    const char* rawValue(const QString& section, const QString& key) const;

    QString path_;
    CSimpleIniA ini_;  // section and key names without regard to letter case
};

}  // namespace movara::platform
