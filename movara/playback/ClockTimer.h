#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

namespace movara::platform {
class Clock;
}

namespace movara::playback {

// A one-shot wait measured on the clock. The timer only wakes the check, so a wake that
// comes early or late neither shortens nor lengthens the wait, and a wait longer than
// one timer interval is simply woken again.
class ClockTimer final : public QObject {
public:
    ClockTimer(const platform::Clock& clock, std::function<void()> elapsed, QObject* parent);

    void start(double seconds);
    void stop();
    bool isActive() const {
        return active_;
    }
    // The timer's handler: runs `elapsed` once the wait is over, otherwise waits for the rest.
    void check();

private:
    void wakeAtEnd();

    const platform::Clock& clock_;
    std::function<void()> elapsed_;
    QTimer timer_;
    bool active_ = false;
    double end_ = 0;  // the clock's monotonic seconds
};

}  // namespace movara::playback
