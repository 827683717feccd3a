#pragma once
#include <memory>

#include "platform/Clock.h"

namespace movara::platform {

// Whether the user touched the keyboard or the mouse between two samples, so that the
// reminder can tell a user at the desk from one who is away.
class InputActivity {
public:
    enum class Sample {
        NoInput,
        Input,       // a key or a mouse button pressed or held, or the pointer moved
        CannotTell,  // the desktop does not say (no display, no idle time on it)
    };

    virtual ~InputActivity() = default;
    // Input since the previous call. The first call starts the watch and reports NoInput
    // (or CannotTell), so that input from before the start does not count.
    virtual Sample inputSincePreviousSample() = 0;
};

// The desktop's own (the X server named by DISPLAY); the clock measures the time between
// samples and outlives the watch.
std::unique_ptr<InputActivity> CreateInputActivity(const Clock& clock);

}  // namespace movara::platform
