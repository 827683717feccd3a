#pragma once
#include "platform/Clock.h"

namespace movara::platform {

// A clock that stands still until the test moves it. Advancing moves the time of day and
// the monotonic reading alike; set() moves only the time of day, as a user setting the
// clock would.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    QDateTime now() const override {
        return now_;
    }
    double monotonicSeconds() const override {
        return static_cast<double>(monotonicMs_) / 1000.0;
    }

    void set(const QDateTime& when) {
        now_ = when;
    }
    void advanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        monotonicMs_ += ms;
    }
    void advanceSeconds(double seconds) {
        advanceMs(static_cast<qint64>(seconds * 1000.0));
    }

private:
    QDateTime now_;
    qint64 monotonicMs_ = 0;
};

}  // namespace movara::platform
