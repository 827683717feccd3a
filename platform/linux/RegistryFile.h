#pragma once
// The current user's registry kept in one text file (registry.reg in the settings folder).
#include "platform/RegistryStore.h"

#include <QString>

namespace movara::platform {

// Every change replaces the file whole (a new file renamed over the old one) while a lock
// keeps other processes from changing it in between. A file that cannot be parsed is kept
// aside as registry.reg.damaged (…-2, …-3: never overwritten) and the store starts empty.
class RegistryFile final : public RegistryStore {
public:
    explicit RegistryFile(QString path);

    RegistryKeys read() override;
    bool update(const std::function<void(RegistryKeys&)>& change) override;

private:
    enum class Loaded { Keys, Unreadable };
    // Call with the lock held: moving a damaged file aside must happen only once.
    Loaded load(RegistryKeys& keys) const;
    void moveAside() const;

    QString path_;
};

}  // namespace movara::platform
