#pragma once
#include <memory>

namespace movara::platform {

// Whether another program asks the desktop to keep the session from going idle, as a
// video player does while it plays a film: the user is then watching, not away, though
// nobody touches the keyboard or the mouse.
class IdleInhibitors {
public:
    virtual ~IdleInhibitors() = default;
    // Asks the desktop now; false when no desktop service answers. The answer may take a
    // moment to come, so ask when a decision needs it, not at every activity sample.
    virtual bool held() = 0;
};

// The desktop's own, asked over the session bus. Needs a QCoreApplication.
std::unique_ptr<IdleInhibitors> CreateIdleInhibitors();

}  // namespace movara::platform
