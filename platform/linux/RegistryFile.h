#pragma once
// The current user's registry kept in one text file (registry.reg in the settings folder).
#include <QString>

#include "platform/RegistryStore.h"

namespace movara::platform {

// Every change replaces the file whole (a new file renamed over the old one) while a lock
// keeps other processes from changing it in between. Lines of the file that do not read
// are left out, each reported once on stderr; before a change rewrites such a file, the
// file as it was is copied to registry.reg.damaged (…-2, …-3: never overwritten).
class RegistryFile final : public RegistryStore {
public:
    explicit RegistryFile(QString path);

    RegistryKeys read() override;
    bool update(const std::function<void(RegistryKeys&)>& change) override;
    std::vector<UnreadableLine> unreadableLines() const override {
        return unreadable_;
    }

private:
    enum class Loaded { Keys, KeysWithLinesLeftOut, Unreadable };
    // Call with the lock held.
    Loaded load(RegistryKeys& keys);
    void report(const std::vector<UnreadableLine>& lines);
    // A copy of the file beside it, under a name not used yet; false when none was made.
    bool keepCopy() const;

    QString path_;
    std::vector<UnreadableLine> unreadable_;
};

}  // namespace movara::platform
