#pragma once
// Whether the desktop starts the reminder when the user logs in. The desktop's own entry
// is the truth, not a setting: an entry the user turned off elsewhere reads as off.
#include <QString>

#include <memory>

namespace movara::platform {

class LoginStart {
public:
    virtual ~LoginStart() = default;

    virtual bool isEnabled() const = 0;
    // Each gives false when the entry could not be written or removed, and leaves the
    // entry as it was; errorString() then says why.
    virtual bool enable() = 0;
    virtual bool disable() = 0;
    virtual QString errorString() const = 0;
};

// The entry of the desktop's session for the running program, started with "-STARTUP"
// (needs a QCoreApplication).
std::unique_ptr<LoginStart> CreateLoginStart();

}  // namespace movara::platform
