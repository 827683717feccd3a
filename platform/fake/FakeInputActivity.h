#pragma once
#include "platform/InputActivity.h"

namespace movara::platform {

// Input as the test scripts it: a user at the desk gives input at every sample, a tap
// gives input at the next sample only.
class FakeInputActivity final : public InputActivity {
public:
    Sample inputSincePreviousSample() override {
        if (!canTell)
            return Sample::CannotTell;
        const bool input = started_ && (userAtDesk || tapped);
        started_ = true;
        tapped = false;
        return input ? Sample::Input : Sample::NoInput;
    }

    bool userAtDesk = false;
    bool tapped = false;
    bool canTell = true;

private:
    bool started_ = false;
};

}  // namespace movara::platform
