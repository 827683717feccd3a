#pragma once
#include "platform/LoginStart.h"

namespace movara::platform {

// Remembers whether the program starts at log-in; refuses every change when the test
// says so, as a folder that cannot be written does.
class FakeLoginStart final : public LoginStart {
public:
    bool isEnabled() const override {
        return enabled;
    }
    bool enable() override {
        return change(true);
    }
    bool disable() override {
        return change(false);
    }
    QString errorString() const override {
        return refuses ? QStringLiteral("the entry cannot be written") : QString();
    }

    bool enabled = false;
    bool refuses = false;

private:
    bool change(bool on) {
        if (refuses)
            return false;
        enabled = on;
        return true;
    }
};

}  // namespace movara::platform
