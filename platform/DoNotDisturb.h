#pragma once
#include <memory>

namespace movara::platform {

// The desktop's "do not disturb": the user asked not to be interrupted by notifications.
class DoNotDisturb {
public:
    virtual ~DoNotDisturb() = default;
    // True while it is on; a desktop that does not tell counts as off.
    virtual bool on() = 0;
};

std::unique_ptr<DoNotDisturb> CreateDoNotDisturb();

}  // namespace movara::platform
