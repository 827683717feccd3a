#pragma once
#include <atomic>
#include <cstdint>

#include "platform/Clock.h"

namespace movara::platform {

class SystemClock final : public Clock {
public:
    // Local time. The zone's offset from UTC is looked up once a minute: the lookup asks
    // the file system for the zone each time, and the reminder asks for the time every
    // second while it waits. Offsets change only on whole minutes, so the minute's first
    // reading catches every change of summer time or zone.
    QDateTime now() const override;
    double monotonicSeconds() const override;

private:
    // The UTC minute the offset was looked up in, and the offset, packed so that readers
    // on any thread see both together.
    mutable std::atomic<int64_t> minuteAndOffset_{-1};
};

}  // namespace movara::platform
