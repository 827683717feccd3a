#pragma once
#include "platform/Clock.h"

namespace movara::platform {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    QDateTime now() const override { return now_; }

    void set(const QDateTime& when) { now_ = when; }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }
    void advanceSeconds(double seconds) { advanceMs(static_cast<qint64>(seconds * 1000.0)); }

private:
    QDateTime now_;
};

}  // namespace movara::platform
