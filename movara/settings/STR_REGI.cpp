/*
 * Models registry keys over a platform::RegistryStore that holds a map of key paths to values.
 * Opening a key copies a snapshot of its values into a RegKey. Reads go to that snapshot, and
 * writes go both into it and into a list of changes. Closing the key, moving another key over it
 * or destroying it commits the changes in one store update and leaves the key false. Every
 * Registry call records its outcome in LastRegError.
 */
#include "movara/settings/STR_REGI.h"

#include <utility>
#include "movara/settings/STR_MISC.h"

namespace movara {

namespace {

constexpr qsizetype kMinBinaryLength = 2;
constexpr qsizetype kMaxBinaryLength = 1024;

using platform::RegistryKeys;
using platform::RegistryType;
using platform::RegistryValue;

// A key exists as itself or as the parent of a stored key, as in the registry.
bool containsKey(const RegistryKeys& keys, const QString& path) {
    // With only "Software\A\B" stored, "Software\A" exists. The added backslash keeps
    // "Software\Ab" from counting.
    if (keys.count(path))
        return true;
    const QString prefix = path + QLatin1Char('\\');
    for (const auto& [stored, values] : keys)
        if (stored.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

// The moved-from key is left without a store, so its destructor commits nothing.
RegKey::RegKey(RegKey&& other) noexcept
    : store_(std::exchange(other.store_, nullptr)),
      path_(std::move(other.path_)),
      values_(std::move(other.values_)),
      changes_(std::move(other.changes_)) {}

RegKey& RegKey::operator=(RegKey&& other) noexcept {
    if (this != &other) {
        // This key's own unstored writes are committed before they are overwritten.
        commit();
        store_ = std::exchange(other.store_, nullptr);
        path_ = std::move(other.path_);
        values_ = std::move(other.values_);
        changes_ = std::move(other.changes_);
    }
    return *this;
}

RegKey::~RegKey() {
    commit();
}

bool RegKey::commit() {
    // A key that is closed or was never opened has nothing to store, and counts as stored.
    if (!store_)
        return true;
    bool stored = true;
    if (!changes_.empty()) {
        // All changes go into the key's entry in one update; a key that exists only as a parent
        // gains its own entry here.
        stored = store_->update([this](RegistryKeys& keys) {
            platform::RegistryValues& values = keys[path_];
            for (const auto& [name, value] : changes_)
                values[name] = value;
        });
    }
    // After this the key is false, so a second close reports kRegInvalidHandle.
    store_ = nullptr;
    values_.clear();
    changes_.clear();
    return stored;
}

bool Registry::RegKeyExists(const QString& path) {
    const bool exists = containsKey(store_.read(), path);
    LastRegError = exists ? kRegSuccess : kRegFileNotFound;
    return exists;
}

RegKey Registry::RegOpenKeyFull(const QString& path) {
    RegistryKeys keys = store_.read();
    RegKey key;
    if (!containsKey(keys, path)) {
        LastRegError = kRegFileNotFound;
        return key;
    }
    key.store_ = &store_;
    key.path_ = path;
    // A key that exists only as a parent opens with no values.
    if (auto found = keys.find(path); found != keys.end())
        key.values_ = std::move(found->second);
    LastRegError = kRegSuccess;
    return key;
}

RegKey Registry::RegCreateKeyPath(const QString& path) {
    if (!containsKey(store_.read(), path)) {
        // Created now, as the registry would, even if nothing is ever written to it.
        if (!store_.update([&path](RegistryKeys& keys) { keys[path]; })) {
            LastRegError = kRegAccessDenied;
            return {};
        }
    }
    return RegOpenKeyFull(path);
}

void Registry::RegCloseKey(RegKey& key) {
    if (!key) {
        LastRegError = kRegInvalidHandle;
        return;
    }
    LastRegError = key.commit() ? kRegSuccess : kRegAccessDenied;
}

const RegistryValue* Registry::find(const RegKey& key, const QString& name) {
    if (!key) {
        LastRegError = kRegInvalidHandle;
        return nullptr;
    }
    const auto found = key.values_.find(name);
    LastRegError = found == key.values_.end() ? kRegFileNotFound : kRegSuccess;
    return found == key.values_.end() ? nullptr : &found->second;
}

void Registry::set(RegKey& key, const QString& name, const RegistryValue& value) {
    if (!key) {
        LastRegError = kRegInvalidHandle;
        return;
    }
    // Writing to values_ lets later reads through this key see the value; changes_ holds what
    // commit stores.
    key.values_[name] = value;
    key.changes_[name] = value;
    LastRegError = kRegSuccess;
}

QString Registry::RegGetString(const RegKey& key, const QString& name, const QString& defaultValue) {
    const RegistryValue* value = find(key, name);
    if (!value || value->type != RegistryType::String || value->text.isEmpty())
        return defaultValue;
    // The text is cut to 255 characters before it is trimmed, so leading blanks count toward the
    // 255.
    return CleanString(value->text.left(kRegStringLength));
}

QByteArray Registry::RegGetBinary(const RegKey& key, const QString& name) {
    const RegistryValue* value = find(key, name);
    // A value of 1 byte or of 1025 bytes reads as empty.
    if (!value || value->type != RegistryType::Binary || value->bytes.size() < kMinBinaryLength ||
        value->bytes.size() > kMaxBinaryLength)
        return {};
    return value->bytes;
}

int32_t Registry::RegGetDword(const RegKey& key, const QString& name, int32_t defaultValue) {
    const RegistryValue* value = find(key, name);
    if (!value || value->type != RegistryType::Dword)
        return defaultValue;
    // The stored 32 bits are reinterpreted, so 0xFFFFFFFF reads as −1, the reverse of RegSetDword.
    return static_cast<int32_t>(value->dword);
}

bool Registry::RegGetBool(const RegKey& key, const QString& name, bool defaultValue) {
    const RegistryValue* value = find(key, name);
    // Only a DWORD counts; a string "1" gives the default.
    if (!value || value->type != RegistryType::Dword)
        return defaultValue;
    return value->dword != 0;
}

void Registry::RegSetString(RegKey& key, const QString& name, const QString& text) {
    set(key, name, RegistryValue::fromString(text));
}

void Registry::RegSetBinary(RegKey& key, const QString& name, const QByteArray& bytes) {
    set(key, name, RegistryValue::fromBinary(bytes));
}

void Registry::RegSetDword(RegKey& key, const QString& name, int32_t value) {
    set(key, name, RegistryValue::fromDword(static_cast<uint32_t>(value)));
}

void Registry::RegSetBool(RegKey& key, const QString& name, bool value) {
    RegSetDword(key, name, value ? 1 : 0);
}

}  // namespace movara
