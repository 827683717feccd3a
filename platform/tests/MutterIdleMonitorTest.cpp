// Input told by GNOME's idle monitor, against an idle monitor of the test's own on a
// session bus of its own (the test runs under dbus-run-session).
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QThread>
#include <atomic>

#include "platform/fake/FakeClock.h"
#include "platform/linux/MutterIdleMonitor.h"

namespace movara::platform {
namespace {

using Sample = InputActivity::Sample;

// The monitor's one call the program makes. It lives in a thread of its own, since the
// program waits for its answer.
class IdleMonitorService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    // Atomic because the test thread sets it while the service's thread reads it in GetIdletime.
    std::atomic<qulonglong> idleMs = 0;

public slots:
    qulonglong GetIdletime() {
        return idleMs;
    }
};

class MutterIdleMonitorTest : public ::testing::Test {
protected:
    // Undoes startService only if it ran. The service is deleted through deleteLater, in its own
    // thread; then the thread is stopped before the named connection is dropped.
    void TearDown() override {
        if (!service_)
            return;
        serviceBus_.unregisterObject(kPath);
        serviceBus_.unregisterService(kService);
        service_->deleteLater();
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(serviceBus_.name());
    }

    IdleMonitorService& startService() {
        EXPECT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        service_ = new IdleMonitorService;
        // A connection of its own, named so that TearDown can disconnect it by that name.
        serviceBus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("test-monitor"));
        EXPECT_TRUE(serviceBus_.registerObject(kPath, service_, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(serviceBus_.registerService(kService));
        // Moved to the thread and the thread started after registration, so calls are answered
        // while the test thread blocks waiting for a reply.
        service_->moveToThread(&thread_);
        thread_.start();
        return *service_;
    }

    const QString kService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
    const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
    FakeClock clock_;
    QDBusConnection serviceBus_{QString()};
    QThread thread_;
    IdleMonitorService* service_ = nullptr;
};

// Run with a session bus and without one.
TEST_F(MutterIdleMonitorTest, WithoutTheMonitorNothingCanBeTold) {
    // No service has been started here, so no idle time comes back and the sample can only say
    // CannotTell.
    EXPECT_FALSE(MutterIdleTimeMs().has_value());
    MutterIdleInputActivity input(clock_);
    EXPECT_EQ(input.inputSincePreviousSample(), Sample::CannotTell);
}

TEST_F(MutterIdleMonitorTest, IdleTimeShorterThanTheTimeSinceThePreviousSampleIsInput) {
    IdleMonitorService& service = startService();
    ASSERT_EQ(MutterIdleTimeMs(), 0.0);
    MutterIdleInputActivity input(clock_);
    // An idle time of 1000 ms at the first sample is input from before the watch began, and must
    // not count.
    service.idleMs = 1000;
    EXPECT_EQ(input.inputSincePreviousSample(), Sample::NoInput) << "input before the start";

    struct Step {
        const char* what;
        qulonglong idleMs;
        Sample wanted;
    };
    // The clock moves 5 s per step, which is 5000 ms since the previous sample. Idle 2000 < 5000
    // is input; 7000 is none; 5000 equal to the gap is none, so the comparison is strict; 0 is
    // input; 3,600,000 is none.
    const Step steps[] = {
        {"a tap two seconds ago", 2000, Sample::Input},
        {"nothing since that tap", 7000, Sample::NoInput},
        {"the last input just at the previous sample", 5000, Sample::NoInput},
        {"typing now", 0, Sample::Input},
        {"a long absence", 3'600'000, Sample::NoInput},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        clock_.advanceSeconds(5);
        service.idleMs = step.idleMs;
        EXPECT_EQ(input.inputSincePreviousSample(), step.wanted);
    }
}

}  // namespace
}  // namespace movara::platform

#include "MutterIdleMonitorTest.moc"
