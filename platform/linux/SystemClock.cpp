/*
 * Gives local time as a QDateTime with a fixed UTC offset. The zone offset is cached per UTC
 * minute in one packed atomic. Monotonic seconds come from steady_clock.
 */
#include "platform/linux/SystemClock.h"

#include <chrono>

namespace movara::platform {

namespace {

constexpr int64_t kMsPerMinute = 60'000;
// Offsets lie within a day either way; stored shifted to stay positive.
constexpr int64_t kOffsetBias = 1 << 17;
constexpr int64_t kOffsetBits = 18;

// The minute sits above 18 low bits that hold offset + 131072, so offsets from -131072 to 131071
// seconds fit. Example: minute 2 with offset 7200 packs to (2 << 18) | 138272 = 662560. Decoding
// masks out 138272 and subtracts the bias to get 7200 back.
int64_t Pack(int64_t minute, int offsetSeconds) {
    return (minute << kOffsetBits) | (offsetSeconds + kOffsetBias);
}

}  // namespace

QDateTime SystemClock::now() const {
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    const int64_t minute = utcMs / kMsPerMinute;
    int64_t packed = minuteAndOffset_.load(std::memory_order_relaxed);
    // A negative value is the initial -1, meaning no lookup has been made yet.
    if (packed < 0 || packed >> kOffsetBits != minute) {
        const int offset = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
        packed = Pack(minute, offset);
        minuteAndOffset_.store(packed, std::memory_order_relaxed);
    }
    const int offsetSeconds = static_cast<int>((packed & ((int64_t{1} << kOffsetBits) - 1)) - kOffsetBias);
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::OffsetFromUTC, offsetSeconds);
}

double SystemClock::monotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Clock> CreateSystemClock() {
    return std::make_unique<SystemClock>();
}

}  // namespace movara::platform
