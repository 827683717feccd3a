#pragma once
#include <QDateTime>
#include <cstdint>
#include <memory>

namespace movara::platform {

// The one source of time. Everything that depends on time asks a Clock handed to it,
// so that tests can run a whole day of breaks with a clock they advance themselves.
class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time now.
    virtual QDateTime now() const = 0;
    // Seconds from a fixed but arbitrary origin, never going back: for waits that no rule
    // ties to the time of day, so that neither midnight nor a clock set by hand moves them.
    virtual double monotonicSeconds() const = 0;

    // Seconds since local midnight, with fractions.
    double secondsSinceMidnight() const;
    // Day number of today (see Date2Num).
    int32_t dayNumber() const;
    // Whole seconds since local midnight, 0 … 86399.
    int32_t timeNumber() const;

    // The seconds from one reading of secondsSinceMidnight() to a later one. A later
    // reading below the earlier one means that midnight came between them, so that a
    // stretch or a hold running across midnight lasts its normal time (86390.0 to 5.0 is
    // 15 seconds).
    static double SecondsBetween(double earlier, double later);
};

// The platform's clock.
std::unique_ptr<Clock> CreateSystemClock();

}  // namespace movara::platform
