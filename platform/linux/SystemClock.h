#pragma once
#include "platform/Clock.h"

namespace movara::platform {

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    double monotonicSeconds() const override;
};

}  // namespace movara::platform
