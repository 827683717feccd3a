#pragma once
// The current user's registry: keys below HKEY_CURRENT_USER holding named values of
// three types, and values of the registry's other types kept as they came. Key paths ("Software\Quenlo\Movara") and
// value names compare without regard to letter case, as in the registry.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace movara::platform {

// Other: a type the program does not use (expandable or multiple strings, 64-bit
// numbers, …), kept with its type number so that it is written back unchanged.
enum class RegistryType { String, Dword, Binary, Other };

struct RegistryValue {
    RegistryType type = RegistryType::String;
    QString text;            // String
    uint32_t dword = 0;      // Dword
    QByteArray bytes;        // Binary, Other
    uint32_t otherType = 0;  // Other: the registry's type number

    static RegistryValue fromString(const QString& text) {
        return {RegistryType::String, text, 0, {}};
    }
    static RegistryValue fromDword(uint32_t value) {
        return {RegistryType::Dword, {}, value, {}};
    }
    static RegistryValue fromBinary(const QByteArray& bytes) {
        return {RegistryType::Binary, {}, 0, bytes};
    }
    static RegistryValue fromOther(uint32_t type, const QByteArray& bytes) {
        return {RegistryType::Other, {}, 0, bytes, type};
    }
    bool operator==(const RegistryValue&) const = default;
};

// A line of the stored text that could not be read and was left out.
struct UnreadableLine {
    QString file;
    int number = 0;  // counted from 1
    QString text;    // as written, without its line break
    bool operator==(const UnreadableLine&) const = default;
};

// Case-insensitive, with runs of digits compared by value, so that "Sequence2" comes
// before "Sequence10" when a person reads the stored file.
struct RegistryNameLess {
    bool operator()(const QString& left, const QString& right) const;
};

using RegistryValues = std::map<QString, RegistryValue, RegistryNameLess>;
using RegistryKeys = std::map<QString, RegistryValues, RegistryNameLess>;

class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // Everything stored; a store that cannot be read reads as empty.
    virtual RegistryKeys read() = 0;
    // Reads the store afresh, lets change() edit it and replaces the store whole, so that
    // a crash or a full disk leaves either the old or the new contents. False when
    // nothing could be stored.
    virtual bool update(const std::function<void(RegistryKeys&)>& change) = 0;
    // The lines left out of the store's text since the program started, each once, in the
    // order found; for telling the user.
    virtual std::vector<UnreadableLine> unreadableLines() const = 0;
};

// The current user's store.
std::unique_ptr<RegistryStore> OpenUserRegistry();

}  // namespace movara::platform
