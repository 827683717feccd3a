/*
 * Asks GNOME's idle monitor for its idle time with a blocking call bounded by a timeout, and turns
 * that time into input or no input since the previous sample. The first sample that gets an answer
 * only sets the starting time.
 */
#include "platform/linux/MutterIdleMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace movara::platform {

namespace {

// A monitor that hangs must not hold up the activity timer for long.
constexpr int kAnswerTimeoutMs = 500;

}  // namespace

std::optional<double> MutterIdleTimeMs() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    bool number = false;
    const qulonglong idleMs = reply.arguments().constFirst().toULongLong(&number);
    if (!number)
        return std::nullopt;
    return static_cast<double>(idleMs);
}

MutterIdleInputActivity::MutterIdleInputActivity(const Clock& clock) : clock_(clock) {}

InputActivity::Sample MutterIdleInputActivity::inputSincePreviousSample() {
    const std::optional<double> idleMs = MutterIdleTimeMs();
    const double now = clock_.monotonicSeconds();
    // A call that fails leaves the previous sample time as it was, so the next interval spans the
    // gap.
    if (!idleMs)
        return Sample::CannotTell;
    const double sinceSampleMs = (now - previousSampleAt_) * 1000.0;
    const bool first = !started_;
    started_ = true;
    previousSampleAt_ = now;
    // With no earlier sample there is no interval to compare the idle time against.
    if (first)
        return Sample::NoInput;
    // Samples 2 s apart give 2000 ms; an idle time of 300 ms means the last input came 0.3 s ago,
    // inside the interval, so the result is Input.
    return *idleMs < sinceSampleMs ? Sample::Input : Sample::NoInput;
}

}  // namespace movara::platform
