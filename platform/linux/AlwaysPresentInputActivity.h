#pragma once
#include "platform/InputActivity.h"

namespace movara::platform {

// For a desktop that tells nobody of its input: the watch hears "cannot tell" and counts
// the user as present, so that no break is passed over.
class AlwaysPresentInputActivity final : public InputActivity {
public:
    Sample inputSincePreviousSample() override {
        return Sample::CannotTell;
    }
};

}  // namespace movara::platform
