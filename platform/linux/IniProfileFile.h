#pragma once
// Profile files read and written with SimpleIni.
#define SI_NO_CONVERSION
#include "platform/ProfileFile.h"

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
    CSimpleIniCaseA ini_;
};

}  // namespace movara::platform
