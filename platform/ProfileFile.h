#pragma once
// Profile (INI) files such as Vuzuzev.INI: sections of "key=value" lines. Section and key
// names compare without regard to letter case.
#include <QString>
#include <memory>

namespace movara::platform {

class ProfileFile {
public:
    virtual ~ProfileFile() = default;

    // The number at the start of the value ("45", "-3", "12 minutes"); the default when
    // the key is missing or its value does not start with a number. Values beyond the
    // range of int give its nearest end.
    virtual int readInt(const QString& section, const QString& key, int defaultValue) const = 0;
    // The value without surrounding blanks (and without one pair of surrounding quotes),
    // or the default when the key is missing; cut to bufferSize - 1 characters, the most a
    // buffer of that size holds with its terminating NUL.
    virtual QString readString(const QString& section, const QString& key, const QString& defaultValue,
                               int bufferSize) const = 0;
    // Sets one key, creating its section when needed, and keeps the rest of the file.
    // The file is replaced whole. False when it could not be written.
    virtual bool writeString(const QString& section, const QString& key, const QString& value) = 0;
};

// The file at the path, read now; a missing or unreadable file reads as empty.
std::unique_ptr<ProfileFile> OpenProfileFile(const QString& path);

}  // namespace movara::platform
