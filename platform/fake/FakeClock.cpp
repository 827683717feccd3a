/*
 * Starts the clock at the given time, with the monotonic reading at zero.
 */
#include "platform/fake/FakeClock.h"

namespace movara::platform {

FakeClock::FakeClock(QDateTime start) : now_(std::move(start)) {}

}  // namespace movara::platform
