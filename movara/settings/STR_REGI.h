#pragma once
// Registry calls as the settings use them: keys below HKEY_CURRENT_USER opened by path,
// typed reads with defaults, and writes. Writes through a key reach the store when the
// key is closed, all together in one replacement of the store.
#include "platform/RegistryStore.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace movara {

// Result codes kept in LastRegError, with the registry's own numbers.
inline constexpr int32_t kRegSuccess = 0;
inline constexpr int32_t kRegFileNotFound = 2;
inline constexpr int32_t kRegAccessDenied = 5;
inline constexpr int32_t kRegInvalidHandle = 6;

// The longest string value read; longer ones are cut.
inline constexpr int kRegStringLength = 255;

class Registry;

// An open key, or no key (false) when opening failed. Closing it, or its end, stores
// what was written through it.
class RegKey {
public:
    RegKey() = default;
    RegKey(RegKey&& other) noexcept;
    RegKey& operator=(RegKey&& other) noexcept;
    ~RegKey();

    explicit operator bool() const {
        return store_ != nullptr;
    }

private:
    friend class Registry;
    bool commit();

    platform::RegistryStore* store_ = nullptr;
    QString path_;
    platform::RegistryValues values_;   // as read when opened, with the writes since
    platform::RegistryValues changes_;  // written since opened
};

class Registry {
public:
    explicit Registry(platform::RegistryStore& store) : store_(store) {}

    int32_t LastRegError = kRegSuccess;

    // True when the key (or a key below it) exists.
    bool RegKeyExists(const QString& path);
    RegKey RegOpenKeyFull(const QString& path);
    // Opens the key, creating it first when it is missing.
    RegKey RegCreateKeyPath(const QString& path);
    // Stores what was written through the key and closes it.
    void RegCloseKey(RegKey& key);

    // A string value of at least one character, trimmed and cut to kRegStringLength;
    // otherwise (missing, another type, empty) the default.
    QString RegGetString(const RegKey& key, const QString& name, const QString& defaultValue);
    // The bytes of a binary value of 2 to 1024 bytes; otherwise empty.
    QByteArray RegGetBinary(const RegKey& key, const QString& name);
    int32_t RegGetDword(const RegKey& key, const QString& name, int32_t defaultValue);
    // A DWORD value: true when not 0; otherwise the default.
    bool RegGetBool(const RegKey& key, const QString& name, bool defaultValue);

    void RegSetString(RegKey& key, const QString& name, const QString& text);
    void RegSetBinary(RegKey& key, const QString& name, const QByteArray& bytes);
    void RegSetDword(RegKey& key, const QString& name, int32_t value);
    void RegSetBool(RegKey& key, const QString& name, bool value);

private:
    const platform::RegistryValue* find(const RegKey& key, const QString& name);
    void set(RegKey& key, const QString& name, const platform::RegistryValue& value);

    platform::RegistryStore& store_;
};

}  // namespace movara
