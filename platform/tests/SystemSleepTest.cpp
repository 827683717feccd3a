// The system's announcements of sleep from a login manager of the test's own, on a bus of
// its own given as the system bus (the test runs under dbus-run-session, with
// DBUS_SYSTEM_BUS_ADDRESS naming that bus).
#include <gtest/gtest.h>

#include "platform/SystemSleep.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <QTest>
#include <QThread>

namespace movara::platform {
namespace {

// As much of the login manager as the program relies on: the PrepareForSleep signal.
// Lives in a thread of its own, as a separate program would.
class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
signals:
    void PrepareForSleep(bool start);
};

class SystemSleepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::systemBus().isConnected()) << "run with a system bus of the test's own";
    }
    void startWatch() {
        watch_ =
            WatchSystemSleep([this] { seen_ << QStringLiteral("sleep"); }, [this] { seen_ << QStringLiteral("wake"); });
    }
    void TearDown() override {
        watch_.reset();
        if (!manager_)
            return;
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        bus_.unregisterService(QStringLiteral("org.freedesktop.login1"));
        manager_->deleteLater();
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(bus_.name());
    }

    void startLoginManager() {
        manager_ = new FakeLoginManager;
        bus_ = QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("fake-login1"));
        ASSERT_TRUE(bus_.registerObject(QStringLiteral("/org/freedesktop/login1"), manager_,
                                        QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(bus_.registerService(QStringLiteral("org.freedesktop.login1")));
        manager_->moveToThread(&thread_);
        thread_.start();
    }

    // The login manager announces; the watch hears it through the bus's thread, so the
    // test waits for it there, generously: a sanitizer build on a busy machine may take
    // seconds to pass a signal on.
    void announce(bool start) {
        const qsizetype heard = seen_.size();
        QMetaObject::invokeMethod(
            manager_, [this, start] { emit manager_->PrepareForSleep(start); }, Qt::BlockingQueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen_.size() > heard; }, kPatienceMs));
    }
    static constexpr int kPatienceMs = 30000;

    QStringList seen_;
    std::unique_ptr<SystemSleepWatch> watch_;
    FakeLoginManager* manager_ = nullptr;
    QDBusConnection bus_{QString()};
    QThread thread_;
};

TEST_F(SystemSleepTest, SleepAndWakeAreHeardInOrder) {
    // As on a real system, the login manager runs before the reminder starts.
    startLoginManager();
    startWatch();
    announce(true);
    EXPECT_EQ(seen_, QStringList{"sleep"});
    announce(false);
    EXPECT_EQ(seen_, (QStringList{"sleep", "wake"}));
}

TEST_F(SystemSleepTest, ALoginManagerStartedLaterIsHeard) {
    startWatch();
    QCoreApplication::processEvents();
    startLoginManager();
    announce(true);
    EXPECT_EQ(seen_, QStringList{"sleep"});
}

TEST(SystemSleepWithoutBus, NothingIsAnnounced) {
    bool called = false;
    const auto watch = WatchSystemSleep([&] { called = true; }, [&] { called = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace movara::platform

#include "SystemSleepTest.moc"
