#pragma once
#include "platform/IdleInhibitors.h"

namespace movara::platform {

// An inhibitor the test holds and releases; counts the questions, so that a test can
// see that nobody asks at every sample.
class FakeIdleInhibitors final : public IdleInhibitors {
public:
    bool held() override {
        ++questions;
        return holding;
    }

    bool holding = false;
    int questions = 0;
};

}  // namespace movara::platform
